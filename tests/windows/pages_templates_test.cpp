// Templates 102 to 105 as written and as the system builds them: each a hidden control-parent
// child of page size, and its controls in tab order with their ids, classes, texts, style words,
// transparency and rectangles.
#include "framework/Resource.h"
#include "framework/Wnd.h"
#include "res/resource.h"
#include "support/DialogTemplate.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using testing_support::TemplateControl;

const TemplateControl kWelcomeControls[] = {
    {IDC_WELCOME_PLACEHOLDER, "Static", "", 0x40000007, false, 70, 83, 297, 133},
};

const TemplateControl kAddressBookControls[] = {
    {IDC_ADDRESSBOOK_PLACEHOLDER, "Static", "", 0x40000009, false, 70, 82, 297, 70},
    {IDC_ADDRESSBOOK_GROUP, "Button", "Name der KAPLO! LAN Adressbuch-Datenbank :", 0x50000007,
     true, 79, 162, 280, 28},
    {IDC_ADDRESSBOOK_FILE, "Edit", "", 0x50810080, true, 84, 173, 252, 13},
    {IDC_ADDRESSBOOK_BROWSE, "Button", "", 0x50010F80, false, 336, 172, 19, 14},
};

const TemplateControl kRoleControls[] = {
    {IDC_ROLE_PLACEHOLDER, "Static", "", 0x40000009, false, 70, 82, 297, 74},
    // two blanks at the end of the label
    {IDC_ROLE_GROUP, "Button", "Dieser Rechner ist ein ...  ", 0x50020007, true, 79, 161, 280, 61},
    // the role group starts here and the channel group at 1028: each a group of two
    {IDC_ROLE_CLIENT, "Button", "Client", 0x50030109, false, 113, 172, 34, 10},
    {IDC_ROLE_SERVER, "Button", "Server", 0x50010109, false, 113, 183, 39, 10},
    // the channel labels start with a blank
    {IDC_CHANNELS_ONE, "Button", " nur einen B-Kanal nutzen", 0x50030109, false, 129, 196, 204, 10},
    {IDC_CHANNELS_BOTH, "Button",
     " beide B-Kan\xE4"
     "le nutzen",
     0x50010109, false, 129, 207, 197, 10},
};

const TemplateControl kJournalControls[] = {
    {IDC_JOURNAL_PLACEHOLDER, "Static", "", 0x40000009, false, 70, 82, 297, 77},
    // a blank before the label, unlike the address book page's
    {IDC_JOURNAL_GROUP, "Button", " Verzeichnis des KAPLO! LAN Fax-Journales :", 0x50000007, true,
     79, 162, 280, 28},
    {IDC_JOURNAL_DIR, "Edit", "", 0x50810080, true, 84, 173, 252, 13},
    {IDC_JOURNAL_BROWSE, "Button", "", 0x50010F80, false, 336, 172, 19, 14},
};

// The words of a DIALOGEX template as the resource holds them, before the dialog manager adds
// or converts any bits.
struct Words {
    int id;
    DWORD style;
    DWORD exStyle;
};

struct TemplateWords {
    DWORD style = 0;
    DWORD exStyle = 0;
    std::vector<Words> items;
};

class TemplateReader {
public:
    explicit TemplateReader(const BYTE* data) : m_pBase(data), m_pAt(data) {}
    WORD Word() { return Take<WORD>(); }
    DWORD Dword() { return Take<DWORD>(); }
    // A name or an ordinal (0xFFFF and a word), or a plain string: both end where they end.
    void SkipNameOrOrdinal() {
        if (Peek() == 0xFFFF) {
            m_pAt += 2 * sizeof(WORD);
            return;
        }
        SkipString();
    }
    void SkipString() {
        while (Word() != 0) {
        }
    }
    void Skip(size_t bytes) { m_pAt += bytes; }
    void AlignToDword() {
        const size_t offset = static_cast<size_t>(m_pAt - m_pBase);
        m_pAt = m_pBase + ((offset + 3) & ~size_t{3});
    }

private:
    WORD Peek() const {
        WORD value;
        std::memcpy(&value, m_pAt, sizeof(value));
        return value;
    }
    template <typename T> T Take() {
        T value;
        std::memcpy(&value, m_pAt, sizeof(value));
        m_pAt += sizeof(value);
        return value;
    }
    const BYTE* m_pBase;
    const BYTE* m_pAt;
};

bool ReadTemplate(UINT id, TemplateWords& out) {
    const BYTE* data = static_cast<const BYTE*>(fw::FindResourceData(id, RT_DIALOG).bytes);
    if (data == nullptr)
        return false;
    TemplateReader reader(data);
    if (reader.Word() != 1 || reader.Word() != 0xFFFF)
        return false; // not a DIALOGEX
    reader.Dword();   // help id
    out.exStyle = reader.Dword();
    out.style = reader.Dword();
    const WORD count = reader.Word();
    reader.Skip(4 * sizeof(WORD)); // x, y, cx, cy
    reader.SkipNameOrOrdinal();    // menu
    reader.SkipNameOrOrdinal();    // class
    reader.SkipString();           // caption
    if (out.style & DS_SETFONT) {
        reader.Skip(2 * sizeof(WORD) + 2); // size, weight, italic, charset
        reader.SkipString();
    }
    for (WORD i = 0; i < count; ++i) {
        reader.AlignToDword();
        reader.Dword(); // help id
        Words item;
        item.exStyle = reader.Dword();
        item.style = reader.Dword();
        reader.Skip(4 * sizeof(WORD));
        item.id = static_cast<int>(reader.Dword());
        reader.SkipNameOrOrdinal(); // class
        reader.SkipNameOrOrdinal(); // text
        reader.Skip(reader.Word()); // creation data
        out.items.push_back(item);
    }
    return true;
}

const DWORD kPageStyle = 0x40000448;

class PageTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        // A page is a child: it needs a window to belong to, and one of no more than that.
        m_hParent = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override {
        if (m_hParent != nullptr)
            DestroyWindow(m_hParent);
    }
    // The words the template itself holds: the page frame's, and each control's in order with
    // extended style WS_EX_TRANSPARENT exactly where the table has it.
    template <size_t N> void ExpectTemplateWords(UINT id, const TemplateControl (&expected)[N]) {
        TemplateWords words;
        ASSERT_TRUE(ReadTemplate(id, words));
        EXPECT_EQ(words.style, kPageStyle) << std::hex << words.style;
        EXPECT_EQ(words.exStyle, static_cast<DWORD>(WS_EX_CONTROLPARENT))
            << std::hex << words.exStyle;
        ASSERT_EQ(words.items.size(), N);
        for (size_t i = 0; i < N; ++i) {
            SCOPED_TRACE(expected[i].id);
            EXPECT_EQ(words.items[i].id, expected[i].id);
            EXPECT_EQ(words.items[i].style, expected[i].style) << std::hex << words.items[i].style;
            EXPECT_EQ(words.items[i].exStyle,
                      expected[i].transparent ? static_cast<DWORD>(WS_EX_TRANSPARENT) : 0u)
                << std::hex << words.items[i].exStyle;
        }
    }
    HWND Create(UINT id) {
        m_hPage = testing_support::CreateFromTemplate(id, m_hParent);
        return m_hPage;
    }
    // The common frame: a hidden control-parent child of 373 x 224 dialog units, no caption or
    // border, in the page font.
    void ExpectPageFrame() {
        const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(m_hPage, GWL_STYLE));
        const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrA(m_hPage, GWL_EXSTYLE));
        // The system adds the 3-D look to every dialog it makes.
        EXPECT_EQ(style & ~DS_3DLOOK, kPageStyle) << std::hex << style;
        EXPECT_EQ(exStyle & WS_EX_CONTROLPARENT, static_cast<DWORD>(WS_EX_CONTROLPARENT));
        EXPECT_EQ(exStyle & (WS_EX_TRANSPARENT | WS_EX_APPWINDOW | WS_EX_DLGMODALFRAME), 0u)
            << std::hex << exStyle;
        EXPECT_EQ(GetParent(m_hPage), m_hParent);
        EXPECT_FALSE(IsWindowVisible(m_hPage));
        EXPECT_EQ(fw::GetWindowTextOf(m_hPage), "");
        RECT window;
        GetWindowRect(m_hPage, &window);
        const RECT want = testing_support::DialogUnitsRect(m_hPage, 0, 0, 373, 224);
        EXPECT_EQ(window.right - window.left, want.right);
        EXPECT_EQ(window.bottom - window.top, want.bottom);
        testing_support::ExpectClientSize(m_hPage, 373, 224);
        EXPECT_EQ(testing_support::FontFace(m_hPage), "MS Shell Dlg");
    }

    HWND m_hParent = nullptr;
    HWND m_hPage = nullptr;
};

TEST_F(PageTemplates, WelcomeHasOnlyItsHiddenBlackPlaceholder) {
    ASSERT_NE(Create(IDD_PAGE_WELCOME), nullptr);
    ExpectPageFrame();
    testing_support::ExpectControls(m_hPage, kWelcomeControls);
    ExpectTemplateWords(IDD_PAGE_WELCOME, kWelcomeControls);
}

TEST_F(PageTemplates, AddressBookHasPlaceholderGroupFieldAndBrowseButton) {
    ASSERT_NE(Create(IDD_PAGE_ADDRESSBOOK), nullptr);
    ExpectPageFrame();
    testing_support::ExpectControls(m_hPage, kAddressBookControls);
    ExpectTemplateWords(IDD_PAGE_ADDRESSBOOK, kAddressBookControls);
}

TEST_F(PageTemplates, RoleHasPlaceholderGroupAndTwoRadioGroups) {
    ASSERT_NE(Create(IDD_PAGE_ROLE), nullptr);
    ExpectPageFrame();
    testing_support::ExpectControls(m_hPage, kRoleControls);
    ExpectTemplateWords(IDD_PAGE_ROLE, kRoleControls);
    // Arrow keys move within a group and stop at its end: Client and Server form one, the two
    // channel buttons the other.
    HWND client = GetDlgItem(m_hPage, IDC_ROLE_CLIENT);
    HWND server = GetDlgItem(m_hPage, IDC_ROLE_SERVER);
    HWND one = GetDlgItem(m_hPage, IDC_CHANNELS_ONE);
    HWND both = GetDlgItem(m_hPage, IDC_CHANNELS_BOTH);
    EXPECT_EQ(GetNextDlgGroupItem(m_hPage, client, FALSE), server);
    EXPECT_EQ(GetNextDlgGroupItem(m_hPage, server, FALSE), client);
    EXPECT_EQ(GetNextDlgGroupItem(m_hPage, one, FALSE), both);
    EXPECT_EQ(GetNextDlgGroupItem(m_hPage, both, FALSE), one);
}

TEST_F(PageTemplates, JournalHasPlaceholderGroupFieldAndBrowseButton) {
    ASSERT_NE(Create(IDD_PAGE_JOURNAL), nullptr);
    ExpectPageFrame();
    testing_support::ExpectControls(m_hPage, kJournalControls);
    ExpectTemplateWords(IDD_PAGE_JOURNAL, kJournalControls);
}

TEST_F(PageTemplates, PlaceholdersAreNeverShownWithThePage) {
    // Shown pages still leave their placeholders hidden: the text area takes their place.
    const UINT pages[] = {IDD_PAGE_WELCOME, IDD_PAGE_ADDRESSBOOK, IDD_PAGE_ROLE, IDD_PAGE_JOURNAL};
    const int placeholders[] = {IDC_WELCOME_PLACEHOLDER, IDC_ADDRESSBOOK_PLACEHOLDER,
                                IDC_ROLE_PLACEHOLDER, IDC_JOURNAL_PLACEHOLDER};
    ShowWindow(m_hParent, SW_SHOWNA);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(pages[i]);
        ASSERT_NE(Create(pages[i]), nullptr);
        ShowWindow(m_hPage, SW_SHOWNA);
        EXPECT_TRUE(IsWindowVisible(m_hPage));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(m_hPage, placeholders[i])));
        DestroyWindow(m_hPage);
    }
}

} // namespace
