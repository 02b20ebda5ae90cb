// What the four pages show and do with their controls in a real wizard: the text area over its
// placeholder and its keys, the welcome text, the role page's radio buttons, the journal text
// by role, the path fields' trimming, and a screenshot of each page.
#include "PageBench.h"
#include "framework/Wnd.h"
#include "pages/RoleChoice.h"
#include "res/resource.h"
#include "support/MessagePump.h"
#include "support/Screenshot.h"
#include "support/SystemColours.h"
#include <gtest/gtest.h>
#include <richedit.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

// Goes through each kind of page and compares the rich edit control that the page creates itself
// with the static placeholder from the template.
TEST(PageText, LiesExactlyOverThePlaceholder) {
    for (const PageKind& kind : Pages()) {
        SCOPED_TRACE(kind.name);
        auto page = kind.make(true);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        HWND text = host.Item(kind.textId);
        ASSERT_NE(text, nullptr);
        char cls[32] = {};
        GetClassNameA(text, cls, sizeof cls);
        // The class of the 2.0 rich edit control in its ANSI form; the library that registers it
        // must have been loaded before the page makes the control.
        EXPECT_STREQ(cls, "RichEdit20A");
        RECT textRect = {}, placeholderRect = {};
        GetWindowRect(text, &textRect);
        GetWindowRect(host.Item(kind.placeholderId), &placeholderRect);
        // Both rectangles come from GetWindowRect and so are in screen coordinates; they can be
        // compared without mapping them to the page.
        EXPECT_TRUE(EqualRect(&textRect, &placeholderRect))
            << "text " << textRect.left << "," << textRect.top << "-" << textRect.right << ","
            << textRect.bottom << " placeholder " << placeholderRect.left << ","
            << placeholderRect.top << "-" << placeholderRect.right << "," << placeholderRect.bottom;
        EXPECT_TRUE(IsWindowVisible(text));
        EXPECT_FALSE(IsWindowVisible(host.Item(kind.placeholderId)));
        // Masked and compared with both bits, so that one of the two styles alone does not pass.
        EXPECT_EQ(GetWindowLongPtrA(text, GWL_STYLE) & (ES_READONLY | ES_MULTILINE),
                  ES_READONLY | ES_MULTILINE);
    }
}

std::string TextAreaText(HWND text) {
    return fw::GetWindowTextOf(text);
}

// A modal wizard around one page that counts Next and Cancel instead of acting on them, and
// presses keys inside the page's text area once it runs.
class CKeyWizard : public wizard::CWizardDlg {
public:
    void OnOK() override { ++m_nOks; }
    void OnCancel() override { ++m_nCancels; }
    int m_nOks = 0;
    int m_nCancels = 0;
    int m_nTextId = 0;
    WPARAM m_nKey = 0;
    bool m_bFocused = false;
    bool m_bPageShown = false;

protected:
    BOOL OnInitDialog() override {
        const BOOL result = wizard::CWizardDlg::OnInitDialog();
        PostMessageA(m_hWnd, kPress, 0, 0);
        return result;
    }
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
        if (msg == kPress) {
            SetFocus(GetPage(0)->GetDlgItem(m_nTextId));
            HWND focus = GetFocus();
            m_bFocused = focus == GetPage(0)->GetDlgItem(m_nTextId);
            // As the keyboard does: the keys go through the wizard's dialog manager.
            PostMessageA(focus, WM_KEYDOWN, m_nKey, 1);
            PostMessageA(focus, WM_CHAR, m_nKey, 1);
            PostMessageA(focus, WM_KEYUP, m_nKey, 0xC0000001);
            PostMessageA(m_hWnd, kLook, 0, 0);
            return true;
        }
        if (msg == kLook) {
            // What the keys set off may post more (the text area answers Escape with a close
            // request to its page): look only once nothing else is waiting.
            MSG waiting;
            if (PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE) && ++m_nLooks < 100) {
                PostMessageA(m_hWnd, kLook, 0, 0);
                return true;
            }
            m_bPageShown = IsWindowVisible(GetPage(0)->GetSafeHwnd()) != FALSE;
            EndDialog(IDABORT);
            return true;
        }
        return wizard::CWizardDlg::OnMessage(msg, wp, lp, result);
    }

private:
    static constexpr UINT kPress = WM_APP + 1;
    static constexpr UINT kLook = WM_APP + 2;
    int m_nLooks = 0;
};

// The text area cannot be edited: Enter in it is Next, as anywhere on the page, and Escape is
// Cancel; the page stays up either way.
TEST(PageText, EnterInsideIsNextAndEscapeIsCancel) {
    struct Case {
        const char* name;
        WPARAM key;
        int oks;
        int cancels;
    };
    const Case cases[] = {{"Enter", VK_RETURN, 1, 0}, {"Escape", VK_ESCAPE, 0, 1}};
    for (const PageKind& kind : Pages()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            auto page = kind.make(true);
            CKeyWizard wizard;
            wizard.AddPage(page.get(), kind.templateId);
            wizard.m_nTextId = kind.textId;
            wizard.m_nKey = c.key;
            EXPECT_EQ(wizard.DoModal(), IDABORT);
            ASSERT_TRUE(wizard.m_bFocused);
            EXPECT_TRUE(wizard.m_bPageShown) << "the page ended itself";
            EXPECT_EQ(wizard.m_nOks, c.oks);
            EXPECT_EQ(wizard.m_nCancels, c.cancels);
        }
    }
}

TEST(WelcomePage, ShowsItsHeadingAndAClickSelectsNothingAndChangesNothing) {
    pages::CWelcomePage page(g_welcomePicture, g_systemContrast);
    Host host(page, IDD_PAGE_WELCOME);
    ASSERT_TRUE(host.Created());
    HWND text = host.Item(IDC_WELCOME_TEXT);
    const std::string shown = TextAreaText(text);
    EXPECT_EQ(shown.find("Willkommen beim KAPLO! LAN Vezodevizen"), 0u) << shown;
    EXPECT_NE(shown.find("Weiter"), std::string::npos);

    SendMessageA(text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
    SendMessageA(text, WM_LBUTTONUP, 0, MAKELPARAM(40, 40));
    PumpQueued();
    EXPECT_EQ(GetFocus(), text);
    CHARRANGE sel = {-2, -2};
    SendMessageA(text, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&sel));
    EXPECT_EQ(sel.cpMin, sel.cpMax);
    SendMessageA(text, WM_CHAR, 'x', 0);
    EXPECT_EQ(TextAreaText(text), shown);
}

// The role page's radio buttons after each click, as the choice without a window has it.
TEST(RolePage, RadioButtonsFollowTheClicksAsTheChoiceDoes) {
    enum Click { Client, Server, One, Both };
    struct Case {
        const char* what;
        int role, channels;
        std::vector<Click> clicks;
        int finalChannels; // on the page after the last click
    } cases[] = {
        {"client with both channels, then server: both again", 0, 1, {Server}, 1},
        {"server with one, client twice, server: one again", 1, 0, {Client, Client, Server}, 0},
        {"server with one, both, client, server: both again", 1, 0, {Both, Client, Server}, 1},
        {"server with both, one", 1, 1, {One}, 0},
        {"client with one, stays client", 0, 0, {}, -1},
        {"server with one, client", 1, 0, {Client}, -1},
    };
    const int ids[] = {IDC_ROLE_CLIENT, IDC_ROLE_SERVER, IDC_CHANNELS_ONE, IDC_CHANNELS_BOTH};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pages::CRolePage page(g_faxPicture, c.role, c.channels, g_systemContrast);
        Host host(page, IDD_PAGE_ROLE);
        ASSERT_TRUE(host.Created());
        pages::RoleChoice model(c.role, c.channels);
        model.FinishInit();
        auto expectShown = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(page.GetRole(), model.Role());
            EXPECT_EQ(page.GetChannels(), model.Channels());
            EXPECT_EQ(page.UsesBothChannels(), model.Channels() == 1);
            EXPECT_EQ(page.GetRoleAtStart(), c.role);
            EXPECT_EQ(page.GetChannelsAtStart(), c.channels);
            const int checked[] = {model.Role() == 0, model.Role() == 1, model.Channels() == 0,
                                   model.Channels() == 1};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(SendMessageA(host.Item(ids[i]), BM_GETCHECK, 0, 0),
                          checked[i] ? BST_CHECKED : BST_UNCHECKED)
                    << "button " << ids[i];
            const BOOL enabled = model.Role() == 1;
            EXPECT_EQ(IsWindowEnabled(host.Item(IDC_CHANNELS_ONE)), enabled);
            EXPECT_EQ(IsWindowEnabled(host.Item(IDC_CHANNELS_BOTH)), enabled);
        };
        expectShown("after initialisation");
        for (Click click : c.clicks) {
            SendMessageA(host.Item(ids[click]), BM_CLICK, 0, 0);
            PumpQueued();
            switch (click) {
            case Client:
                model.ClickClient();
                break;
            case Server:
                model.ClickServer();
                break;
            default:
                model.Read(model.Role(), click == One ? 0 : 1);
                break;
            }
            expectShown("after a click");
        }
        EXPECT_EQ(page.GetChannels(), c.finalChannels);
        // What the page takes from its controls when the wizard leaves it.
        EXPECT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(page.GetChannels(), c.finalChannels);
    }
}

TEST(JournalPage, ShowsTheServerTextThenOnlyTheClientText) {
    pages::CJournalPage page(g_faxPicture, kComCtl6, g_messages, g_codePage, g_systemContrast);
    Host host(page, IDD_PAGE_JOURNAL);
    ASSERT_TRUE(host.Created());
    HWND text = host.Item(IDC_JOURNAL_TEXT);
    EXPECT_EQ(TextAreaText(text), "") << "no document before the role is known";
    page.ShowRoleText(true);
    const std::string server = TextAreaText(text);
    EXPECT_EQ(server.find("Verzeichnis f\xFCr das KAPLO! Faxjournals"), 0u) << server;
    EXPECT_NE(server.find("Dieser PC ist als KAPLO!fax Server eingerichtet"), std::string::npos);
    page.ShowRoleText(false);
    const std::string client = TextAreaText(text);
    EXPECT_EQ(client.find("W\xE4hlen Sie das Verzeichnis f\xFCr das KAPLO! Faxjournals"), 0u)
        << client;
    EXPECT_EQ(client.find("Server eingerichtet"), std::string::npos) << client;
    EXPECT_NE(client.find("Fax-Client eingerichtet"), std::string::npos);
    page.ShowRoleText(true);
    EXPECT_EQ(TextAreaText(text), server);
}

TEST(PathPages, StoreAndShowThePathWithoutSurroundingWhiteSpace) {
    struct Case {
        const char* what;
        const char* set;   // through the setter, nullptr: none
        const char* typed; // into the field, nullptr: none
        std::string stored, shown;
    } cases[] = {
        {"set with blanks, tab and line feed", "  N:\\Fax \t\n", nullptr, "N:\\Fax", "N:\\Fax"},
        {"typed with blanks", nullptr, "   N:\\Adr  ", "N:\\Adr", "N:\\Adr"},
        {"typed blanks only", nullptr, " \t ", "", ""},
        {"inner blanks stay", "N:\\Mein Fax ", nullptr, "N:\\Mein Fax", "N:\\Mein Fax"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pages::CJournalPage journal(g_faxPicture, kComCtl6, g_messages, g_codePage,
                                    g_systemContrast);
        pages::CAddressBookPage book(g_addressBookPicture, kComCtl581, g_messages, g_codePage,
                                     g_files, g_systemContrast);
        Host journalHost(journal, IDD_PAGE_JOURNAL);
        Host bookHost(book, IDD_PAGE_ADDRESSBOOK);
        ASSERT_TRUE(journalHost.Created() && bookHost.Created());
        if (c.set != nullptr) {
            journal.SetDir(c.set);
            book.SetFile(c.set);
        }
        if (c.typed != nullptr) {
            SetWindowTextA(journalHost.Item(IDC_JOURNAL_DIR), c.typed);
            SetWindowTextA(bookHost.Item(IDC_ADDRESSBOOK_FILE), c.typed);
            EXPECT_TRUE(journal.UpdateData(TRUE));
            EXPECT_TRUE(book.UpdateData(TRUE));
        }
        EXPECT_EQ(journal.GetDir(), c.stored);
        EXPECT_EQ(book.GetFile(), c.stored);
        journal.UpdateData(FALSE);
        book.UpdateData(FALSE);
        EXPECT_EQ(fw::GetWindowTextOf(journalHost.Item(IDC_JOURNAL_DIR)), c.shown);
        EXPECT_EQ(fw::GetWindowTextOf(bookHost.Item(IDC_ADDRESSBOOK_FILE)), c.shown);
    }
}

TEST(PageScreenshots, EachPageInTheWizardWindow) {
    struct Shot {
        const char* name;
        std::function<std::unique_ptr<fw::CDialog>()> make;
        UINT templateId;
    } shots[] = {
        {"page_welcome",
         [] { return std::make_unique<pages::CWelcomePage>(g_welcomePicture, g_systemContrast); },
         IDD_PAGE_WELCOME},
        {"page_role_client",
         [] { return std::make_unique<pages::CRolePage>(g_faxPicture, 0, 1, g_systemContrast); },
         IDD_PAGE_ROLE},
        {"page_role_server",
         [] { return std::make_unique<pages::CRolePage>(g_faxPicture, 1, 1, g_systemContrast); },
         IDD_PAGE_ROLE},
        {"page_journal",
         [] {
             auto page = std::make_unique<pages::CJournalPage>(g_faxPicture, kComCtl6, g_messages,
                                                               g_codePage, g_systemContrast);
             page->SetDir("N:\\Fax");
             return page;
         },
         IDD_PAGE_JOURNAL},
        {"page_addressbook",
         [] {
             auto page = std::make_unique<pages::CAddressBookPage>(g_addressBookPicture, kComCtl581,
                                                                   g_messages, g_codePage, g_files,
                                                                   g_systemContrast);
             page->SetFile(kExistingBook);
             return page;
         },
         IDD_PAGE_ADDRESSBOOK},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        auto page = shot.make();
        Host host(*page, shot.templateId);
        ASSERT_TRUE(host.Created());
        if (auto* journal = dynamic_cast<pages::CJournalPage*>(page.get()))
            journal->ShowRoleText(true);
        EXPECT_TRUE(testing_support::SaveScreenshot(host.Wizard(), shot.name));
    }
    // Each page as a user of a dark high-contrast scheme sees it.
    const testing_support::SystemColours dark(testing_support::DarkScheme());
    testing_support::TestContrast contrast;
    contrast.on = true;
    for (const PageKind& kind : Pages()) {
        std::string name = std::string("page_") + kind.name + "_dark";
        std::replace(name.begin(), name.end(), ' ', '_');
        SCOPED_TRACE(name);
        auto page = MakeContrastPage(kind.templateId, contrast);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        if (auto* journal = dynamic_cast<pages::CJournalPage*>(page.get()))
            journal->ShowRoleText(true);
        EXPECT_TRUE(testing_support::SaveScreenshot(host.Wizard(), name));
    }
}

} // namespace
