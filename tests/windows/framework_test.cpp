// The framework layer: data exchange in both directions, dispatch to the class's handler and
// its direct answers, modeless dialogs, the owning handles, and the one fatal path: a handler
// cut short ends every modal loop, and the application hears of it once.
#include "TestResources.h"
#include "framework/Dialog.h"
#include "framework/Handle.h"
#include "framework/StringTable.h"
#include "framework/SystemLibrary.h"
#include "framework/RunGuard.h"
#include "framework/WinApp.h"
#include "support/TestApp.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// A dialog whose exchange moves an edit text and two radio indices.
class ExchangeDialog : public fw::CDialog {
public:
    ExchangeDialog() : fw::CDialog(IDD_TEST_EXCHANGE) {}
    void DoDataExchange(fw::CDataExchange* pDX) override {
        fw::DDX_Text(pDX, IDC_TEST_EXCHANGE_EDIT, m_strText);
        fw::DDX_Radio(pDX, IDC_TEST_RADIO_A1, m_nA);
        fw::DDX_Radio(pDX, IDC_TEST_RADIO_B1, m_nB);
        fw::DDX_Control(pDX, IDC_TEST_EXCHANGE_EDIT, m_edit);
    }
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
        if (msg == WM_APP) {
            ++m_nAppMessages;
            result = 42;
            return true;
        }
        return fw::CDialog::OnMessage(msg, wp, lp, result);
    }
    std::string m_strText = "N:\\Fax";
    int m_nA = 1;
    int m_nB = -1;
    int m_nAppMessages = 0;
    fw::CWnd m_edit;
};

bool Checked(HWND dlg, int id) {
    return IsDlgButtonChecked(dlg, id) == BST_CHECKED;
}

TEST(DataExchange, ShowsMembersInControlsAndTakesThemBack) {
    ExchangeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_EXCHANGE));
    // Shown by the dialog's initialisation.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_TEST_EXCHANGE_EDIT), "N:\\Fax");
    EXPECT_FALSE(Checked(dlg.m_hWnd, IDC_TEST_RADIO_A1));
    EXPECT_TRUE(Checked(dlg.m_hWnd, IDC_TEST_RADIO_A2));
    EXPECT_FALSE(Checked(dlg.m_hWnd, IDC_TEST_RADIO_B1));
    EXPECT_FALSE(Checked(dlg.m_hWnd, IDC_TEST_RADIO_B2));
    EXPECT_EQ(dlg.m_edit.m_hWnd, dlg.GetDlgItem(IDC_TEST_EXCHANGE_EDIT));

    // The user types and picks; the groups are told apart by the group style.
    dlg.SetDlgItemText(IDC_TEST_EXCHANGE_EDIT, "  X:\\Daten  ");
    CheckRadioButton(dlg.m_hWnd, IDC_TEST_RADIO_A1, IDC_TEST_RADIO_A3, IDC_TEST_RADIO_A3);
    CheckRadioButton(dlg.m_hWnd, IDC_TEST_RADIO_B1, IDC_TEST_RADIO_B2, IDC_TEST_RADIO_B1);
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_strText, "  X:\\Daten  ");
    EXPECT_EQ(dlg.m_nA, 2);
    EXPECT_EQ(dlg.m_nB, 0);

    EXPECT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_FALSE(dlg.UpdateData(TRUE)); // no window, nothing to take
}

TEST(DataExchange, NoCheckedButtonGivesMinusOne) {
    ExchangeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_EXCHANGE));
    dlg.UpdateData(TRUE);
    EXPECT_EQ(dlg.m_nB, -1);
    dlg.DestroyWindow();
}

TEST(Dispatch, MessagesReachTheClassHandlerWithItsAnswer) {
    ExchangeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_EXCHANGE));
    EXPECT_EQ(SendMessageA(dlg.m_hWnd, WM_APP, 0, 0), 42);
    EXPECT_EQ(dlg.m_nAppMessages, 1);
    dlg.DestroyWindow();
}

TEST(Dispatch, ADestroyedObjectNeverSeesLaterMessages) {
    HWND hwnd = nullptr;
    {
        ExchangeDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_TEST_EXCHANGE));
        hwnd = dlg.m_hWnd;
    }
    // The object's destructor ended the window with it.
    EXPECT_FALSE(IsWindow(hwnd));
}

// A child page that colours its controls and its background with brushes of its own.
class ColouringPage : public fw::CDialog {
public:
    ColouringPage() : fw::CDialog(IDD_TEST_PAGE_1) {}
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
        if (msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORDLG) {
            result = m_nAnswer;
            return true;
        }
        return fw::CDialog::OnMessage(msg, wp, lp, result);
    }
    LRESULT m_nAnswer = 0;
};

TEST(Dispatch, ControlColourAnswersReachTheSenderWhole) {
    ExchangeDialog host;
    ASSERT_TRUE(host.Create(IDD_TEST_EXCHANGE));
    ColouringPage page;
    ASSERT_TRUE(page.Create(IDD_TEST_PAGE_1, &host));
    HWND label = GetWindow(page.m_hWnd, GW_CHILD);
    ASSERT_NE(label, nullptr);
    fw::OwnedBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
    ASSERT_TRUE(brush);
    HDC dc = GetDC(page.m_hWnd);
    struct Case {
        UINT msg;
        HWND control;
        LRESULT answer;
    };
    const Case cases[] = {
        {WM_CTLCOLORSTATIC, label, reinterpret_cast<LRESULT>(brush.Get())},
        {WM_CTLCOLORDLG, page.m_hWnd, reinterpret_cast<LRESULT>(brush.Get())},
        // only the dialog procedure's return value carries all 64 bits; a value passed
        // through DWLP_MSGRESULT would arrive as TRUE
        {WM_CTLCOLORSTATIC, label, static_cast<LRESULT>(UINT64_C(0x123456789ABCDEF0))},
        {WM_CTLCOLORDLG, page.m_hWnd, static_cast<LRESULT>(UINT64_C(0xFEDCBA9876543210))},
    };
    for (const Case& c : cases) {
        page.m_nAnswer = c.answer;
        const LRESULT got = SendMessageA(page.m_hWnd, c.msg, reinterpret_cast<WPARAM>(dc),
                                         reinterpret_cast<LPARAM>(c.control));
        EXPECT_EQ(static_cast<std::uint64_t>(got), static_cast<std::uint64_t>(c.answer))
            << std::hex << "message 0x" << c.msg;
    }
    ReleaseDC(page.m_hWnd, dc);
    page.DestroyWindow();
    host.DestroyWindow();
}

TEST(OwnedHandles, ReleaseExactlyOnceAndMoveOwnership) {
    fw::OwnedBrush brush(CreateSolidBrush(RGB(251, 253, 255)));
    ASSERT_TRUE(brush);
    HBRUSH raw = brush.Get();
    fw::OwnedBrush moved(std::move(brush));
    EXPECT_FALSE(brush);
    EXPECT_EQ(moved.Get(), raw);
    moved.Reset();
    EXPECT_FALSE(moved);
    LOGBRUSH info;
    EXPECT_EQ(GetObjectA(raw, sizeof(info), &info), 0); // deleted

    fw::OwnedImageList images(ImageList_Create(16, 15, ILC_COLOR24 | ILC_MASK, 1, 0));
    EXPECT_TRUE(images);
    fw::OwnedModule module(LoadLibraryA("shell32.dll"));
    EXPECT_TRUE(module);

    // A file that could not be opened is INVALID_HANDLE_VALUE, which nobody may close.
    fw::OwnedFile missing(
        CreateFileA("Z:\\no\\such\\file", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(missing);
    char path[MAX_PATH] = {};
    ASSERT_NE(GetModuleFileNameA(nullptr, path, MAX_PATH), 0u);
    fw::OwnedFile file(
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(file);
    HANDLE opened = file.Get();
    file.Reset();
    EXPECT_FALSE(file);
    DWORD flags = 0;
    EXPECT_FALSE(GetHandleInformation(opened, &flags)); // closed
}

// The folder of this test program, with its trailing backslash.
std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

TEST(SystemLibrary, ComesFromTheSystemFolderNeverFromBesideTheProgram) {
    char system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(system, MAX_PATH);
    ASSERT_GT(length, 0u);
    fw::OwnedModule richEdit = fw::LoadSystemLibrary("riched20.dll");
    ASSERT_TRUE(richEdit);
    char loaded[MAX_PATH] = {};
    GetModuleFileNameA(richEdit.Get(), loaded, MAX_PATH);
    EXPECT_EQ(CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, loaded,
                             static_cast<int>(length), system, static_cast<int>(length)),
              CSTR_EQUAL)
        << loaded << " is not in " << system;

    // A library planted beside the program is found by its bare name, but never loaded as a
    // system library.
    const std::string planted = ProgramFolder() + "lanassist_planted.dll";
    ASSERT_TRUE(
        CopyFileA((std::string(system) + "\\riched20.dll").c_str(), planted.c_str(), FALSE));
    {
        fw::OwnedModule byName(LoadLibraryA("lanassist_planted.dll"));
        if (!byName)
            GTEST_LOG_(INFO) << "this system does not load the planted copy by its bare name";
        EXPECT_FALSE(fw::LoadSystemLibrary("lanassist_planted.dll"));
    }
    DeleteFileA(planted.c_str());
}

TEST(SystemLibrary, AKeptLibraryIsLoadedOnceAndHandsOutItsFunctions) {
    HMODULE first = fw::KeptSystemLibrary("comdlg32.dll");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fw::KeptSystemLibrary("comdlg32.dll"), first);
    EXPECT_EQ(GetModuleHandleA("comdlg32.dll"), first);
    const auto open =
        fw::SystemFunction<decltype(&GetOpenFileNameA)>("comdlg32.dll", "GetOpenFileNameA");
    EXPECT_EQ(reinterpret_cast<void*>(open),
              reinterpret_cast<void*>(GetProcAddress(first, "GetOpenFileNameA")));
    EXPECT_EQ(fw::SystemFunction<FARPROC>("comdlg32.dll", "NoSuchFunction"), nullptr);
    EXPECT_EQ(fw::KeptSystemLibrary("lanassist_missing.dll"), nullptr);
    EXPECT_EQ(fw::SystemFunction<FARPROC>("lanassist_missing.dll", "GetOpenFileNameA"), nullptr);
}

// The result a dialog gets when the watchdog has to end it: its loop did not end by itself.
constexpr INT_PTR kStuck = -7;

// Ends every dialog still open after a generous time, so that a loop that fails to end
// fails the test instead of hanging the program. Its timer is the thread's own: it runs
// also when the dialogs no longer hand messages to their handlers.
class Watchdog {
public:
    Watchdog() { m_nTimer = SetTimer(nullptr, 0, 20000, &Watchdog::Fire); }
    ~Watchdog() {
        KillTimer(nullptr, m_nTimer);
        s_open.clear();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    static void Opened(HWND hwnd) { s_open.push_back(hwnd); }

private:
    static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD) {
        for (HWND hwnd : s_open)
            if (IsWindow(hwnd))
                EndDialog(hwnd, kStuck);
    }
    static std::vector<HWND> s_open;
    UINT_PTR m_nTimer = 0;
};
std::vector<HWND> Watchdog::s_open;

// A modal dialog that, once open, runs a command whose handler fails: it queues one more
// command, then opens the inner dialog if it has one, else throws.
class FailingDialog : public fw::CDialog {
public:
    FailingDialog(std::function<void()> thrower, FailingDialog* inner)
        : fw::CDialog(IDD_TEST_EXCHANGE), m_thrower(std::move(thrower)), m_pInner(inner) {}
    BOOL OnInitDialog() override {
        ++m_nOpened;
        Watchdog::Opened(m_hWnd);
        PostMessageA(m_hWnd, WM_COMMAND, IDC_TEST_FAIL, 0);
        return fw::CDialog::OnInitDialog();
    }
    bool OnCommand(WORD id, WORD code, HWND control) override {
        if (id == IDC_TEST_LATER) {
            m_bLaterRan = true;
            return true;
        }
        if (id != IDC_TEST_FAIL)
            return fw::CDialog::OnCommand(id, code, control);
        PostMessageA(m_hWnd, WM_COMMAND, IDC_TEST_LATER, 0);
        if (m_pInner != nullptr)
            m_nInnerResult = m_pInner->DoModal();
        else
            m_thrower();
        m_bHandlerEnded = true;
        return true;
    }

    std::function<void()> m_thrower;
    FailingDialog* m_pInner;
    int m_nOpened = 0;
    bool m_bHandlerEnded = false;
    bool m_bLaterRan = false;
    INT_PTR m_nInnerResult = 0;
};

using testing_support::TestApp;

bool QuitPending() {
    MSG quit;
    return PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

TEST(FatalPath, AHandlerCutShortEndsEveryModalLoopAndTellsTheApplicationOnce) {
    struct Case {
        const char* name;
        std::function<void()> thrower;
        bool nested;
    };
    const Case cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, false},
        {"out of memory in a dialog inside a dialog", [] { throw std::bad_alloc(); }, true},
        // none should exist; if one does, it ends the run the same way
        {"another standard exception", [] { throw std::runtime_error("x"); }, false},
        {"not a standard exception", [] { throw 42; }, true},
    };
    for (const Case& c : cases) {
        Watchdog watchdog;
        FailingDialog inner(c.thrower, nullptr);
        FailingDialog outer(c.thrower, c.nested ? &inner : nullptr);
        FailingDialog& failing = c.nested ? inner : outer;
        FailingDialog afterwards(c.thrower, nullptr);
        INT_PTR outerResult = 0;
        INT_PTR afterResult = 0;
        TestApp app([&] {
            outerResult = outer.DoModal();
            afterResult = afterwards.DoModal();
        });
        EXPECT_EQ(fw::RunApplication(GetModuleHandleA(nullptr)), EXIT_FAILURE) << c.name;
        EXPECT_EQ(app.m_nFatalCalls, 1) << c.name;
        EXPECT_FALSE(app.m_bQuitInHook) << c.name << ": the quit message would end the hook's box";
        EXPECT_FALSE(QuitPending()) << c.name;
        EXPECT_EQ(outerResult, -1) << c.name;
        if (c.nested) {
            EXPECT_EQ(outer.m_nInnerResult, -1) << c.name;
            EXPECT_EQ(inner.m_nOpened, 1) << c.name;
        }
        EXPECT_EQ(failing.m_nOpened, 1) << c.name;
        EXPECT_FALSE(failing.m_bHandlerEnded) << c.name << ": the handler went on after the throw";
        EXPECT_FALSE(failing.m_bLaterRan) << c.name << ": a handler ran after the failure";
        EXPECT_EQ(afterResult, -1) << c.name;
        EXPECT_EQ(afterwards.m_nOpened, 0) << c.name << ": a dialog opened after the failure";
        EXPECT_EQ(outer.m_hWnd, nullptr) << c.name;
    }
}

TEST(FatalPath, AThrowInTheStartUpFailsTheRunAndTheNextRunStartsClean) {
    {
        TestApp app([] { throw std::bad_alloc(); });
        EXPECT_EQ(fw::RunApplication(GetModuleHandleA(nullptr)), EXIT_FAILURE);
        EXPECT_EQ(app.m_nFatalCalls, 1);
        EXPECT_FALSE(app.m_bQuitInHook);
    }
    EXPECT_FALSE(QuitPending());
    EXPECT_FALSE(fw::RunFailed());
    // Its dialogs open and answer, and the hook stays silent.
    LRESULT answer = 0;
    TestApp app([&] {
        ExchangeDialog dlg;
        if (dlg.Create(IDD_TEST_EXCHANGE))
            answer = SendMessageA(dlg.m_hWnd, WM_APP, 0, 0);
    });
    EXPECT_EQ(fw::RunApplication(GetModuleHandleA(nullptr)), 0);
    EXPECT_EQ(app.m_nFatalCalls, 0);
    EXPECT_EQ(answer, 42);
}

} // namespace
