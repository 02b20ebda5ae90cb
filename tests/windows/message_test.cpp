// Message boxes by string id: fixed title, owner rule, the four flag combinations and the
// pressed button, answered from a second thread as a user would.
#include "app/LanAssistApp.h"
#include "framework/StringTable.h"
#include "framework/Wnd.h"
#include "res/resource.h"
#include "support/MessageBoxDriver.h"
#include <gtest/gtest.h>

using testing_support::MessageBoxDriver;
using testing_support::SeenBox;

namespace {

struct Combination {
    UINT id;
    UINT flags;
    bool ok, yes, no, cancel;
    LPCSTR icon;
    int press;
    int expected;
};

const Combination kCombinations[] = {
    // refusal of an entry: stop icon, OK only
    {IDS_JOURNAL_NOT_FOUND, MB_ICONERROR, true, false, false, false, IDI_HAND, IDOK, IDOK},
    // question before a correction: Yes and No
    {IDS_JOURNAL_IS_FILE, MB_YESNO | MB_ICONQUESTION, false, true, true, false, IDI_QUESTION, IDYES,
     IDYES},
    {IDS_BOOK_IS_DIRECTORY, MB_YESNO | MB_ICONQUESTION, false, true, true, false, IDI_QUESTION,
     IDNO, IDNO},
    // the save question: Cancel must come back as such, also from the close box
    {IDS_ASK_SAVE, MB_YESNOCANCEL | MB_ICONQUESTION, false, true, true, true, IDI_QUESTION,
     IDCANCEL, IDCANCEL},
    {IDS_ASK_SAVE, MB_YESNOCANCEL | MB_ICONQUESTION, false, true, true, true, IDI_QUESTION,
     testing_support::kClose, IDCANCEL},
    // start-up refusal: exclamation icon, OK only
    {IDS_ERR_NO_INSTALLATION, MB_ICONEXCLAMATION, true, false, false, false, IDI_EXCLAMATION, IDOK,
     IDOK},
};

TEST(ShowMessage, ShowsEachCombinationAndReturnsThePressedButton) {
    app::CLanAssistApp app;
    for (const Combination& c : kCombinations) {
        MessageBoxDriver driver(c.press);
        int result = app.ShowMessage(c.id, c.flags);
        SeenBox seen = driver.Wait();
        ASSERT_TRUE(seen.found) << "no box for " << c.id;
        EXPECT_EQ(result, c.expected) << c.id;
        EXPECT_EQ(seen.title, fw::LoadStr(IDS_APP_TITLE));
        EXPECT_EQ(seen.text, fw::LoadStr(c.id));
        EXPECT_EQ(seen.hasOk, c.ok) << c.id;
        EXPECT_EQ(seen.hasYes, c.yes) << c.id;
        EXPECT_EQ(seen.hasNo, c.no) << c.id;
        EXPECT_EQ(seen.hasCancel, c.cancel) << c.id;
        EXPECT_EQ(seen.icon, LoadIconA(nullptr, c.icon)) << c.id;
    }
}

TEST(ShowMessage, HasNoOwnerBeforeTheMainWindowAndTheMainWindowAfter) {
    app::CLanAssistApp app;
    {
        MessageBoxDriver driver(IDOK);
        app.ShowMessage(IDS_ERR_NO_INSTALLATION, MB_ICONEXCLAMATION);
        EXPECT_EQ(driver.Wait().owner, nullptr);
    }
    fw::CWnd main;
    main.m_hWnd = CreateWindowExA(0, "STATIC", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                  100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(main.m_hWnd, nullptr);
    app.m_pMainWnd = &main;
    {
        MessageBoxDriver driver(IDOK);
        app.ShowMessage(IDS_JOURNAL_NOT_FOUND, MB_ICONERROR);
        EXPECT_EQ(driver.Wait().owner, main.m_hWnd);
    }
    // Over another modal window of the main window's (a picker, the About box) the box belongs
    // to that one, so that neither it nor the wizard takes input while the box is up.
    HWND popup = CreateWindowExA(0, "STATIC", "popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0,
                                 200, 100, main.m_hWnd, nullptr, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    SetActiveWindow(popup);
    ASSERT_EQ(GetLastActivePopup(main.m_hWnd), popup);
    {
        MessageBoxDriver driver(IDOK);
        app.ShowMessage(IDS_JOURNAL_NOT_FOUND, MB_ICONERROR);
        EXPECT_EQ(driver.Wait().owner, popup);
    }
    DestroyWindow(popup);
    app.m_pMainWnd = nullptr;
    DestroyWindow(main.m_hWnd);
}

TEST(ShowMessage, AnIdWithoutEntryShowsAnEmptyText) {
    app::CLanAssistApp app;
    MessageBoxDriver driver(IDOK);
    EXPECT_EQ(app.ShowMessage(4711, MB_ICONERROR), IDOK);
    SeenBox seen = driver.Wait();
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(seen.text, "");
    EXPECT_EQ(seen.title, fw::LoadStr(IDS_APP_TITLE));
}

} // namespace
