// The common-controls version: decoding, the cache, and what the real library answers.
#include "app/ComCtlVersion.h"
#include "app/InstanceApp.h"
#include "pages/BrowseImage.h"
#include <commctrl.h>
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include <gtest/gtest.h>

namespace {

// A library's DllGetVersion that answers as the test sets, counting its calls.
struct FakeQuery {
    static HRESULT s_result;
    static DWORD s_major, s_minor;
    static int s_calls;
    static HRESULT CALLBACK Answer(DLLVERSIONINFO* info) {
        ++s_calls;
        if (info->cbSize != 20 || info->dwMajorVersion != 0 || info->dwMinorVersion != 0)
            return E_INVALIDARG; // the record must come in with size 20 and zeros
        info->dwMajorVersion = s_major;
        info->dwMinorVersion = s_minor;
        return s_result;
    }
};
HRESULT FakeQuery::s_result = S_OK;
DWORD FakeQuery::s_major = 0;
DWORD FakeQuery::s_minor = 0;
int FakeQuery::s_calls = 0;

struct Case {
    bool queried; // the library is loaded and exports its query
    HRESULT hr;
    DWORD major, minor;
    DWORD expected;
    bool sixOrAbove; // the browse button takes image lists
};

TEST(ComCtlVersion, DecodesTheLibraryAnswer) {
    const Case cases[] = {
        {true, S_OK, 5, 81, 0x00050051, false},
        {true, S_OK, 6, 0, 0x00060000, true},
        {true, S_OK, 6, 10, 0x0006000A, true},
        // only the low 16 bits of each part count
        {true, S_OK, 0x10006, 0x20001, 0x00060001, true},
        {true, E_FAIL, 6, 0, app::kComCtlVersionUnknown, true},
        // no export, or library not loaded: unknown, which counts as 6 or above
        {false, S_OK, 5, 81, app::kComCtlVersionUnknown, true},
    };
    for (const Case& c : cases) {
        FakeQuery::s_result = c.hr;
        FakeQuery::s_major = c.major;
        FakeQuery::s_minor = c.minor;
        app::ComCtlVersionCache cache;
        DWORD version = cache.Get(c.queried ? &FakeQuery::Answer : nullptr);
        EXPECT_EQ(version, c.expected) << c.major << "." << c.minor;
        EXPECT_EQ(pages::ChooseBrowseImage(version, USER_DEFAULT_SCREEN_DPI).useImageList,
                  c.sixOrAbove)
            << c.major << "." << c.minor;
    }
    FakeQuery::s_result = S_OK;
}

TEST(ComCtlVersion, CachesADeterminedVersionAndAsksAgainForAnUnknownOne) {
    const app::DllGetVersionFn query = &FakeQuery::Answer;
    app::ComCtlVersionCache cache;
    FakeQuery::s_calls = 0;
    FakeQuery::s_result = E_FAIL;
    EXPECT_EQ(cache.Get(query), app::kComCtlVersionUnknown);
    EXPECT_EQ(cache.Get(query), app::kComCtlVersionUnknown);
    EXPECT_EQ(FakeQuery::s_calls, 2);

    FakeQuery::s_result = S_OK;
    FakeQuery::s_major = 6;
    FakeQuery::s_minor = 0;
    EXPECT_EQ(cache.Get(query), 0x00060000u);
    FakeQuery::s_major = 5;
    EXPECT_EQ(cache.Get(query), 0x00060000u);
    EXPECT_EQ(FakeQuery::s_calls, 3);
}

TEST(ComCtlVersion, TheRealLibraryAnswers) {
    InitCommonControls(); // the program imports the library; this test program must too
    app::CInstanceApp app("ComCtlProbe");
    ASSERT_TRUE(app.InitInstance());
    if (testing_support::IsWine()) // Wine's library says 5.81 even with the manifest
        EXPECT_EQ(app.m_dwComCtlVersion, 0x00050051u);
    else
        EXPECT_GE(HIWORD(app.m_dwComCtlVersion), 5u);
    EXPECT_EQ(app.GetComCtlVersion(), app.m_dwComCtlVersion);
}

} // namespace
