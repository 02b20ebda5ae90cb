// The common-controls version: decoding, the cache, and what the real library answers.
#include "app/ComCtlVersion.h"
#include "app/InstanceApp.h"
#include "pages/BrowseImage.h"
#include <commctrl.h>
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include <gtest/gtest.h>

namespace {

struct FakeSource : app::ComCtlVersionSource {
    bool loaded = true;
    bool exported = true;
    static HRESULT s_result;
    static DWORD s_major, s_minor;
    static int s_calls;
    static HRESULT CALLBACK Fake(DLLVERSIONINFO* info) {
        ++s_calls;
        if (info->cbSize != 20 || info->dwMajorVersion != 0 || info->dwMinorVersion != 0)
            return E_INVALIDARG; // the record must come in with size 20 and zeros
        info->dwMajorVersion = s_major;
        info->dwMinorVersion = s_minor;
        return s_result;
    }
    bool IsLoaded() const override { return loaded; }
    app::DllGetVersionFn GetDllGetVersion() const override { return exported ? &Fake : nullptr; }
};
HRESULT FakeSource::s_result = S_OK;
DWORD FakeSource::s_major = 0;
DWORD FakeSource::s_minor = 0;
int FakeSource::s_calls = 0;

struct Case {
    bool loaded, exported;
    HRESULT hr;
    DWORD major, minor;
    DWORD expected;
    bool sixOrAbove; // the browse button takes image lists
};

TEST(ComCtlVersion, DecodesTheLibraryAnswer) {
    const Case cases[] = {
        {true, true, S_OK, 5, 81, 0x00050051, false},
        {true, true, S_OK, 6, 0, 0x00060000, true},
        {true, true, S_OK, 6, 10, 0x0006000A, true},
        // only the low 16 bits of each part count
        {true, true, S_OK, 0x10006, 0x20001, 0x00060001, true},
        {true, true, E_FAIL, 6, 0, app::kComCtlVersionUnknown, true},
        // no export, or library not loaded: unknown, which counts as 6 or above
        {true, false, S_OK, 5, 81, app::kComCtlVersionUnknown, true},
        {false, true, S_OK, 5, 81, app::kComCtlVersionUnknown, true},
    };
    for (const Case& c : cases) {
        FakeSource source;
        source.loaded = c.loaded;
        source.exported = c.exported;
        FakeSource::s_result = c.hr;
        FakeSource::s_major = c.major;
        FakeSource::s_minor = c.minor;
        app::ComCtlVersionCache cache;
        DWORD version = cache.Get(source);
        EXPECT_EQ(version, c.expected) << c.major << "." << c.minor;
        EXPECT_EQ(pages::ChooseBrowseImage(version, USER_DEFAULT_SCREEN_DPI).useImageList,
                  c.sixOrAbove)
            << c.major << "." << c.minor;
    }
    FakeSource::s_result = S_OK;
}

TEST(ComCtlVersion, CachesADeterminedVersionAndAsksAgainForAnUnknownOne) {
    FakeSource source;
    app::ComCtlVersionCache cache;
    FakeSource::s_calls = 0;
    FakeSource::s_result = E_FAIL;
    EXPECT_EQ(cache.Get(source), app::kComCtlVersionUnknown);
    EXPECT_EQ(cache.Get(source), app::kComCtlVersionUnknown);
    EXPECT_EQ(FakeSource::s_calls, 2);

    FakeSource::s_result = S_OK;
    FakeSource::s_major = 6;
    FakeSource::s_minor = 0;
    EXPECT_EQ(cache.Get(source), 0x00060000u);
    FakeSource::s_major = 5;
    EXPECT_EQ(cache.Get(source), 0x00060000u);
    EXPECT_EQ(FakeSource::s_calls, 3);
}

TEST(ComCtlVersion, TheRealLibraryAnswers) {
    InitCommonControls(); // the program imports the library; this test program must too
    CInstanceApp app("ComCtlProbe");
    ASSERT_TRUE(app.InitInstance());
    if (testing_support::IsWine()) // Wine's library says 5.81 even with the manifest
        EXPECT_EQ(app.m_dwComCtlVersion, 0x00050051u);
    else
        EXPECT_GE(HIWORD(app.m_dwComCtlVersion), 5u);
    EXPECT_EQ(app.GetComCtlVersion(), app.m_dwComCtlVersion);
}

} // namespace
