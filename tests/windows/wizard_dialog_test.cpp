// The generic wizard on template 101 with small test pages: page creation and layout, Back
// and OK at every position, the finished state, entries kept while a page is hidden, the
// teardown of the page windows, modeless and in a modal run, a second run of the same object,
// and Escape and Enter inside a page's text area.
#include "framework/RichEdit.h"
#include "framework/WinApp.h"
#include "wizard/WizardDlg.h"
#include "TestResources.h"
#include "res/resource.h"
#include "support/MessagePump.h"
#include <gtest/gtest.h>
#include <array>
#include <functional>

namespace {

using testing_support::PumpUntil;

// An application object for the framework, and the instance class that template 101 names.
fw::CWinApp g_app;
const bool g_registered =
    fw::RegisterDialogClass(GetModuleHandleA(nullptr), INSTANCE_CLASS_NAME, nullptr);

const char kNext[] = "&Next >>";
// The timer of a modal run's script.
constexpr UINT_PTR kScriptTimer = 1;
const char kEnd[] = "&End";

// A page with one edit field whose text it takes at every exchange.
class CTestPage : public fw::CDialog {
public:
    CTestPage() : fw::CDialog(0) {}
    BOOL OnInitDialog() override {
        ++m_nCreated;
        return fw::CDialog::OnInitDialog();
    }
    void DoDataExchange(fw::CDataExchange* pDX) override {
        fw::DDX_Text(pDX, IDC_TEST_PAGE_EDIT, m_strEntry);
    }
    void Type(const std::string& text) const { SetDlgItemText(IDC_TEST_PAGE_EDIT, text); }
    std::string Shown() const { return GetDlgItemText(IDC_TEST_PAGE_EDIT); }

    std::string m_strEntry;
    int m_nCreated = 0;
};

// The wizard with a log of the pages it was asked to show, of its own timer's messages and,
// for a modal run, steps that a timer plays one by one.
class CTestWizard : public wizard::CWizardDlg {
public:
    void ActivatePage(int index) override {
        m_activated.push_back(index);
        wizard::CWizardDlg::ActivatePage(index);
    }
    BOOL OnInitDialog() override {
        BOOL result = wizard::CWizardDlg::OnInitDialog();
        if (!m_script.empty())
            SetTimer(m_hWnd, kScriptTimer, 30, nullptr);
        return result;
    }
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
        if (msg == WM_TIMER && wp != kScriptTimer) {
            ++m_nWizardTimerMessages;
            m_nWizardTimer = wp;
        }
        if (msg != WM_TIMER || wp != kScriptTimer || m_script.empty())
            return wizard::CWizardDlg::OnMessage(msg, wp, lp, result);
        // A script that did not end the run must not hang the test program.
        if (m_nStep < m_script.size())
            m_script[m_nStep](*this);
        else if (m_nStep > m_script.size() + 100)
            EndDialog(-2);
        ++m_nStep;
        result = 0;
        return true;
    }

    std::vector<int> m_activated;
    std::vector<std::function<void(CTestWizard&)>> m_script;
    size_t m_nStep = 0;
    // The wizard's own timer messages, and the id the last one came with.
    int m_nWizardTimerMessages = 0;
    UINT_PTR m_nWizardTimer = 0;
};

enum class Act { Init, Next, Back };

// What the user sees of the wizard after one action.
struct Step {
    Act act;
    int current;
    int shown; // index of the one visible page, -1 for none
    bool backEnabled;
    const char* ok;
};

// The index of the one visible page, -1 for none.
int ShownPage(const CTestWizard& wizard) {
    int shown = -1;
    for (int i = 0; i < wizard.GetPageCount(); ++i) {
        fw::CDialog* page = wizard.GetPage(i);
        if (page != nullptr && page->GetSafeHwnd() != nullptr &&
            IsWindowVisible(page->GetSafeHwnd())) {
            EXPECT_EQ(shown, -1) << "two pages shown at once";
            shown = i;
        }
    }
    return shown;
}

void ExpectWizardState(const CTestWizard& wizard, const Step& s, const std::string& where) {
    EXPECT_EQ(wizard.GetCurrentIndex(), s.current) << where;
    EXPECT_EQ(ShownPage(wizard), s.shown) << where;
    EXPECT_EQ(IsWindowEnabled(wizard.GetDlgItem(IDC_WIZARD_BACK)) != FALSE, s.backEnabled) << where;
    EXPECT_EQ(wizard.GetDlgItemText(IDOK), s.ok) << where;
    EXPECT_TRUE(IsWindowVisible(wizard.m_hWnd)) << where << ": the wizard closed itself";
}

// Whether the system still runs the wizard's timer of the id: only a running timer can be
// stopped, and a stopped one sends nothing more.
bool TimerRuns(const CTestWizard& wizard, UINT_PTR id) {
    return id != 0 && KillTimer(wizard.m_hWnd, id) != FALSE;
}

void Press(const fw::CWnd& wizard, int id) {
    wizard.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(wizard.GetDlgItem(id)));
}

// Test pages in a modeless wizard, driven by the commands its buttons send.
class Bench {
public:
    ~Bench() {
        wizard.DestroyPages();
        wizard.DestroyWindow();
    }
    bool Open(int pageCount) {
        for (int i = 0; i < pageCount; ++i)
            wizard.AddPage(&pages[static_cast<size_t>(i)], IDD_TEST_PAGE_1 + i);
        return wizard.Create(IDD_WIZARD) != FALSE;
    }
    void Do(Act act) {
        if (act == Act::Next)
            Press(wizard, IDOK);
        else if (act == Act::Back)
            Press(wizard, IDC_WIZARD_BACK);
    }
    void ExpectState(const Step& s, const std::string& where) const {
        ExpectWizardState(wizard, s, where);
    }

    std::array<CTestPage, 3> pages;
    CTestWizard wizard; // after the pages: its window takes theirs with it
};

struct Scenario {
    const char* name;
    int pages;
    std::vector<Step> steps;
};

const Scenario kScenarios[] = {
    {"three pages",
     3,
     {
         {Act::Init, 0, 0, false, kNext},
         {Act::Back, 0, 0, false, kNext}, // Back on the first page changes nothing
         {Act::Next, 1, 1, true, kNext},
         {Act::Next, 2, 2, true, kEnd},
         {Act::Back, 1, 1, true, kNext},
         {Act::Back, 0, 0, false, kNext},
         {Act::Next, 1, 1, true, kNext},
         {Act::Next, 2, 2, true, kEnd},
         {Act::Next, 3, 2, true, kEnd}, // finished: the last page stays up, the dialog open
         {Act::Next, 3, 2, true, kEnd},
         {Act::Back, 2, 2, true, kEnd}, // back from finished is back on the last page
         {Act::Back, 1, 1, true, kNext},
     }},
    {"two pages",
     2,
     {
         {Act::Init, 0, 0, false, kNext},
         {Act::Next, 1, 1, true, kEnd},
         {Act::Back, 0, 0, false, kNext},
         {Act::Next, 1, 1, true, kEnd},
         {Act::Next, 2, 1, true, kEnd},
     }},
    {"one page",
     1,
     {
         {Act::Init, 0, 0, false, kEnd},
         {Act::Back, 0, 0, false, kEnd},
         {Act::Next, 1, 0, false, kEnd},
     }},
    {"no pages",
     0,
     {
         {Act::Init, -1, -1, false, kEnd},
         {Act::Next, 0, -1, false, kEnd},
     }},
};

TEST(Wizard, CaptionsAndButtonStatesFollowThePosition) {
    for (const Scenario& scenario : kScenarios) {
        Bench bench;
        ASSERT_TRUE(bench.Open(scenario.pages)) << scenario.name;
        for (size_t i = 0; i < scenario.steps.size(); ++i) {
            const Step& step = scenario.steps[i];
            bench.Do(step.act);
            bench.ExpectState(step, std::string(scenario.name) + ", step " + std::to_string(i));
        }
    }
}

TEST(Wizard, NavigationGoesThroughTheVirtualActivatePage) {
    Bench bench;
    ASSERT_TRUE(bench.Open(3));
    bench.Do(Act::Next);
    bench.Do(Act::Back);
    EXPECT_EQ(bench.wizard.m_activated, (std::vector<int>{0, 1, 0}));
}

TEST(Wizard, CreatesTheFirstPageAtOnceTheNextOnceDrawnAllHiddenOverThePageArea) {
    Bench bench;
    ASSERT_TRUE(bench.Open(3));
    const CTestWizard& wizard = bench.wizard;
    EXPECT_EQ(wizard.GetWindowText(), "Wizard");
    EXPECT_EQ(wizard.GetDlgItemText(IDC_WIZARD_BACK), "<< &Back");
    EXPECT_EQ(wizard.GetDlgItemText(IDCANCEL), "&Cancel");
    EXPECT_NE(bench.pages[0].GetSafeHwnd(), nullptr);
    EXPECT_EQ(bench.pages[1].GetSafeHwnd(), nullptr) << "made before the wizard was drawn";
    EXPECT_EQ(bench.pages[2].GetSafeHwnd(), nullptr) << "made before the wizard was drawn";
    ASSERT_TRUE(PumpUntil([&] { return bench.pages[1].GetSafeHwnd() != nullptr; }))
        << "the next page, once the wizard was drawn";
    EXPECT_EQ(bench.pages[2].GetSafeHwnd(), nullptr) << "made before the page ahead of it showed";
    // One message made the page, and nothing is left to come.
    EXPECT_EQ(bench.wizard.m_nWizardTimerMessages, 1);
    EXPECT_TRUE(bench.wizard.m_nWizardTimer != 0);
    EXPECT_FALSE(TimerRuns(bench.wizard, bench.wizard.m_nWizardTimer))
        << "the page timer was not stopped";
    // The last page is made once the page ahead of it shows; back on the first, all are made.
    bench.Do(Act::Next);
    ASSERT_TRUE(PumpUntil([&] { return bench.pages[2].GetSafeHwnd() != nullptr; }));
    bench.Do(Act::Back);
    RECT area;
    GetWindowRect(wizard.GetDlgItem(IDC_WIZARD_FRAME), &area);
    for (int i = 0; i < 3; ++i) {
        HWND page = bench.pages[static_cast<size_t>(i)].GetSafeHwnd();
        ASSERT_NE(page, nullptr) << i;
        EXPECT_EQ(GetParent(page), wizard.m_hWnd) << i;
        EXPECT_TRUE(GetWindowLongPtrA(page, GWL_STYLE) & WS_CHILD) << i;
        EXPECT_EQ(IsWindowVisible(page) != FALSE, i == 0) << i;
        RECT r;
        GetWindowRect(page, &r);
        EXPECT_TRUE(EqualRect(&r, &area))
            << i << ": " << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    }
    EXPECT_EQ(wizard.GetPage(-1), nullptr);
    EXPECT_EQ(wizard.GetPage(3), nullptr);
}

// A Next before a page's turn makes it on the spot; the pages made later in turn skip it, and
// none is made twice or after the page windows have ended.
TEST(Wizard, EachPageWindowIsMadeOnceWhetherAskedForFirstOrInTurn) {
    Bench bench;
    ASSERT_TRUE(bench.Open(3));
    bench.Do(Act::Next);
    bench.ExpectState({Act::Next, 1, 1, true, kNext}, "page 1 before its turn");
    EXPECT_EQ(bench.pages[2].GetSafeHwnd(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return bench.pages[2].GetSafeHwnd() != nullptr; }));
    const UINT_PTR pageTimer = bench.wizard.m_nWizardTimer;
    ASSERT_NE(pageTimer, 0u);
    EXPECT_FALSE(TimerRuns(bench.wizard, pageTimer)) << "the page timer was not stopped";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(bench.pages[i].GetSafeHwnd(), nullptr) << i;
        EXPECT_EQ(bench.pages[i].m_nCreated, 1) << i;
    }
    bench.ExpectState({Act::Next, 1, 1, true, kNext}, "after the others were made");

    Bench ended;
    ASSERT_TRUE(ended.Open(3));
    ended.wizard.DestroyPages();
    EXPECT_FALSE(TimerRuns(ended.wizard, pageTimer)) << "the page timer outlived the pages";
    EXPECT_EQ(ended.wizard.m_nWizardTimerMessages, 0);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(ended.pages[i].GetSafeHwnd(), nullptr) << i;
}

TEST(Wizard, APageWithoutObjectOrWindowIsSkippedAndDoesNotHoldTheWizard) {
    Bench bench;
    bench.wizard.AddPage(&bench.pages[0], IDD_TEST_PAGE_1);
    bench.wizard.AddPage(nullptr, IDD_TEST_PAGE_2);
    bench.wizard.AddPage(&bench.pages[1], IDD_TEST_PAGE_MISSING);
    bench.wizard.AddPage(&bench.pages[2], IDD_TEST_PAGE_3);
    ASSERT_TRUE(bench.wizard.Create(IDD_WIZARD));
    EXPECT_EQ(bench.pages[1].GetSafeHwnd(), nullptr);
    const Step steps[] = {
        {Act::Next, 1, -1, true, kNext}, {Act::Next, 2, -1, true, kNext},
        {Act::Next, 3, 3, true, kEnd},   {Act::Next, 4, 3, true, kEnd},
        {Act::Back, 3, 3, true, kEnd},   {Act::Back, 2, -1, true, kNext},
        {Act::Back, 1, -1, true, kNext}, {Act::Back, 0, 0, false, kNext},
    };
    for (const Step& step : steps) {
        bench.Do(step.act);
        bench.ExpectState(step, "to " + std::to_string(step.current));
    }
    bench.wizard.DestroyPages();
    EXPECT_EQ(bench.pages[0].GetSafeHwnd(), nullptr);
}

TEST(Wizard, FinishingTakesTheEntriesOfEveryPage) {
    Bench bench;
    ASSERT_TRUE(bench.Open(3));
    const char* const entries[] = {"eins",
                                   "M\xFC"
                                   "ller",
                                   "N:\\Fax\\Journal"};
    ASSERT_TRUE(PumpUntil([&] { return bench.pages[1].GetSafeHwnd() != nullptr; }));
    bench.pages[0].Type(entries[0]);
    bench.pages[1].Type(entries[1]);
    bench.Do(Act::Next);
    ASSERT_TRUE(PumpUntil([&] { return bench.pages[2].GetSafeHwnd() != nullptr; }));
    bench.pages[2].Type(entries[2]);
    bench.Do(Act::Next);
    bench.pages[0].Type("neu");
    bench.Do(Act::Next);
    bench.ExpectState({Act::Next, 3, 2, true, kEnd}, "finished");
    EXPECT_EQ(bench.pages[0].m_strEntry, "neu");
    EXPECT_EQ(bench.pages[1].m_strEntry, entries[1]);
    EXPECT_EQ(bench.pages[2].m_strEntry, entries[2]);
}

TEST(Wizard, APageShowsItsEntriesAgainWhenTheUserComesBack) {
    Bench bench;
    ASSERT_TRUE(bench.Open(3));
    bench.pages[0].Type("M\xFC"
                        "ller");
    bench.Do(Act::Next);
    bench.pages[1].Type("  N:\\Fax  ");
    bench.Do(Act::Back);
    EXPECT_EQ(bench.pages[0].Shown(), "M\xFC"
                                      "ller");
    EXPECT_EQ(bench.pages[0].m_strEntry, "M\xFC"
                                         "ller");
    bench.Do(Act::Next);
    EXPECT_EQ(bench.pages[1].Shown(), "  N:\\Fax  ");
    EXPECT_EQ(bench.pages[1].m_strEntry, "  N:\\Fax  ");
}

TEST(Wizard, DestroyPagesEndsThePageWindowsOnceAndLeavesTheWizard) {
    Bench bench;
    ASSERT_TRUE(bench.Open(3));
    HWND windows[3];
    for (size_t i = 0; i < 3; ++i)
        windows[i] = bench.pages[i].GetSafeHwnd();
    bench.wizard.DestroyPages();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(IsWindow(windows[i])) << i;
        EXPECT_EQ(bench.pages[i].GetSafeHwnd(), nullptr) << i;
    }
    bench.wizard.DestroyPages();
    EXPECT_TRUE(IsWindow(bench.wizard.m_hWnd));
    EXPECT_EQ(bench.wizard.GetPageCount(), 3);
}

// The real modal run, driven by keys as a user would: Enter moves on and finishes without
// closing, Escape cancels, which ends the page windows and the run.
TEST(Wizard, InTheModalRunEnterMovesOnAndEscapeCancels) {
    std::array<CTestPage, 2> pages;
    CTestWizard wizard;
    wizard.AddPage(&pages[0], IDD_TEST_PAGE_1);
    wizard.AddPage(&pages[1], IDD_TEST_PAGE_2);
    std::vector<int> seen;
    bool visibleWhenFinished = false;
    auto key = [](CTestWizard& w, WPARAM vk) {
        HWND target = GetFocus();
        if (target == nullptr || (target != w.m_hWnd && !IsChild(w.m_hWnd, target)))
            target = w.GetDlgItem(IDOK);
        PostMessageA(target, WM_KEYDOWN, vk, 1);
        PostMessageA(target, WM_KEYUP, vk, 0xC0000001);
    };
    wizard.m_script = {
        [&](CTestWizard& w) {
            seen.push_back(w.GetCurrentIndex());
            key(w, VK_RETURN);
        },
        [&](CTestWizard& w) {
            seen.push_back(w.GetCurrentIndex());
            key(w, VK_RETURN);
        },
        [&](CTestWizard& w) {
            seen.push_back(w.GetCurrentIndex());
            visibleWhenFinished = IsWindowVisible(w.m_hWnd) != FALSE;
            key(w, VK_ESCAPE);
        },
    };
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(visibleWhenFinished);
    EXPECT_EQ(pages[0].GetSafeHwnd(), nullptr);
    EXPECT_EQ(pages[1].GetSafeHwnd(), nullptr);
    wizard.DestroyPages(); // as the start-up does after the run
    EXPECT_EQ(pages[0].GetSafeHwnd(), nullptr);
}

// Where one modal run laid its pages, read inside the run.
struct Layout {
    RECT frame = {};
    std::vector<RECT> pages;
};

// Read once every page has shown, so that each has its window whenever the wizard's timer comes.
Layout ReadLayout(const CTestWizard& wizard) {
    Layout layout;
    GetWindowRect(wizard.GetDlgItem(IDC_WIZARD_FRAME), &layout.frame);
    for (int i = 0; i < wizard.GetPageCount(); ++i) {
        RECT r = {};
        GetWindowRect(wizard.GetPage(i)->GetSafeHwnd(), &r);
        layout.pages.push_back(r);
    }
    return layout;
}

std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// The wizard's views of its controls end with its window, so a second run of the same object
// finds its own page area; and it opens on the first page whatever page the first run left.
TEST(Wizard, ASecondModalRunOfTheSameObjectWorksLikeTheFirst) {
    std::array<CTestPage, 3> pages;
    CTestWizard wizard;
    for (size_t i = 0; i < pages.size(); ++i)
        wizard.AddPage(&pages[i], IDD_TEST_PAGE_1 + static_cast<int>(i));
    Layout runs[2];
    for (int run = 0; run < 2; ++run) {
        const std::string where = "run " + std::to_string(run + 1);
        wizard.m_nStep = 0;
        wizard.m_script = {
            [&](CTestWizard& w) {
                ExpectWizardState(w, {Act::Init, 0, 0, false, kNext}, where);
                Press(w, IDOK);
            },
            [&](CTestWizard& w) { Press(w, IDOK); },
            [&](CTestWizard& w) {
                runs[run] = ReadLayout(w);
                Press(w, IDCANCEL);
            },
        };
        EXPECT_EQ(wizard.DoModal(), IDCANCEL) << where;
    }
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(runs[run].pages.size(), 3u) << "run " << run + 1;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(EqualRect(&runs[run].pages[i], &runs[run].frame))
                << "run " << run + 1 << ", page " << i << " at " << Text(runs[run].pages[i])
                << ", frame at " << Text(runs[run].frame);
    }
    EXPECT_TRUE(EqualRect(&runs[0].frame, &runs[1].frame))
        << Text(runs[0].frame) << " then " << Text(runs[1].frame);
}

// A wizard that only counts OK and Cancel, so that the run goes on after either.
class CCountingWizard : public CTestWizard {
public:
    void OnOK() override { ++m_nOks; }
    void OnCancel() override { ++m_nCancels; }
    int m_nOks = 0;
    int m_nCancels = 0;
};

// Keys pressed inside the read-only multi-line text area of a page reach the page first;
// the page must neither end itself nor keep the wizard's commands.
TEST(Wizard, EscapeAndEnterInAPagesTextAreaLeaveThePageUp) {
    ASSERT_TRUE(fw::InitRichEdit());
    struct Case {
        const char* name;
        WPARAM key;
        int cancels;
        int oks;
    };
    const Case cases[] = {
        // the rich edit posts WM_CLOSE to the page, whose dialog manager makes it IDCANCEL
        {"Escape", VK_ESCAPE, 1, 0},
        // the rich edit asks the page for its default button, and a page has none
        {"Enter", VK_RETURN, 0, 0},
    };
    for (const Case& c : cases) {
        std::array<CTestPage, 2> pages;
        CCountingWizard wizard;
        wizard.AddPage(&pages[0], IDD_TEST_PAGE_TEXT);
        wizard.AddPage(&pages[1], IDD_TEST_PAGE_2);
        HWND text = nullptr;
        bool focused = false;
        bool pageShown = false;
        int current = -1;
        wizard.m_script = {
            [&](CTestWizard&) {
                text = pages[0].GetDlgItem(IDC_TEST_PAGE_TEXT);
                SetFocus(text);
                focused = text != nullptr && GetFocus() == text;
            },
            [&](CTestWizard&) {
                HWND target = GetFocus();
                PostMessageA(target, WM_KEYDOWN, c.key, 1);
                PostMessageA(target, WM_CHAR, c.key, 1);
                PostMessageA(target, WM_KEYUP, c.key, 0xC0000001);
            },
            [&](CTestWizard& w) {
                pageShown = IsWindowVisible(pages[0].GetSafeHwnd()) != FALSE;
                current = w.GetCurrentIndex();
                w.EndDialog(IDABORT);
            },
        };
        EXPECT_EQ(wizard.DoModal(), IDABORT) << c.name;
        ASSERT_TRUE(focused) << c.name;
        EXPECT_TRUE(pageShown) << c.name << ": the page ended itself";
        EXPECT_EQ(current, 0) << c.name;
        EXPECT_EQ(wizard.m_nCancels, c.cancels) << c.name;
        EXPECT_EQ(wizard.m_nOks, c.oks) << c.name;
    }
}

} // namespace
