// The pages' text area: each page document's exact text, fonts and paragraph formats as the
// control reports them, a glyph for the bullets in Symbol, a document replaced whole, the
// selection after a load and whenever the focus arrives, damaged and missing documents refused
// without harm, screenshots of each document; and the framework's window hook that the text
// area is built on.
#include "TestResources.h"
#include "res/resource.h"
#include "framework/Dialog.h"
#include "framework/Handle.h"
#include "framework/RichEdit.h"
#include "framework/SubclassWnd.h"
#include "support/Screenshot.h"
#include "support/WindowText.h"
#include "widgets/RtfStreamCookie.h"
#include "widgets/win/RtfText.h"
#include <gtest/gtest.h>
#include <richedit.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A dialog of page size that creates a text area over its placeholder, as a page does, and
// can load a document into it at once. With the edit field disabled the text area is the
// first control the dialog manager can give the focus to, as on the welcome page.
class TextHost : public fw::CDialog {
public:
    explicit TextHost(UINT document = 0, bool textAreaFirst = false)
        : fw::CDialog(IDD_TEST_RTF_HOST), m_nDocument(document), m_bTextAreaFirst(textAreaFirst) {}
    BOOL OnInitDialog() override {
        RECT rect;
        ::GetWindowRect(GetDlgItem(IDC_TEST_RTF_PLACEHOLDER), &rect);
        ScreenToClient(&rect);
        if (m_text.Create(this, rect, IDC_TEST_RTF_TEXT) && m_nDocument != 0)
            m_text.LoadRtf(m_nDocument);
        if (m_bTextAreaFirst)
            EnableWindow(GetDlgItem(IDC_TEST_RTF_EDIT), FALSE);
        return TRUE;
    }
    HWND Text() const { return m_text.m_hWnd; }

    widgets::CRtfText m_text;

private:
    UINT m_nDocument;
    bool m_bTextAreaFirst;
};

// What the control shows, through WM_GETTEXT: paragraphs end in CR LF.
using testing_support::TextOf;

// The count of characters, in which a paragraph end counts once.
LONG LengthOf(HWND control) {
    GETTEXTLENGTHEX query = {GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
    return static_cast<LONG>(
        SendMessageA(control, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
}

CHARRANGE SelectionOf(HWND control) {
    CHARRANGE range = {};
    SendMessageA(control, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range;
}

void Select(HWND control, LONG start, LONG end) {
    CHARRANGE range = {start, end};
    SendMessageA(control, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

// The character format of the range; a property that varies inside it is left out of the mask.
CHARFORMAT2A CharFormatOf(HWND control, LONG start, LONG end) {
    Select(control, start, end);
    CHARFORMAT2A format = {};
    format.cbSize = sizeof(format);
    SendMessageA(control, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
}

PARAFORMAT2 ParaFormatOf(HWND control, LONG start, LONG end) {
    Select(control, start, end);
    PARAFORMAT2 format = {};
    format.cbSize = sizeof(format);
    SendMessageA(control, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    return format;
}

// True when the effect is the same all through the range, and on or off as asked.
bool EffectThroughout(const CHARFORMAT2A& format, DWORD mask, DWORD effect, bool on) {
    return (format.dwMask & mask) != 0 && ((format.dwEffects & effect) != 0) == on;
}

// A page document as the page shows it, in code page 1252: the heading and the body
// paragraphs, which of them are list items, and its one bold and one italic word.
struct Document {
    UINT id;
    const char* name;
    std::vector<std::string> paragraphs;
    std::vector<bool> bullets;
    std::string boldWord;
    std::string italicWord;

    // The paragraphs joined as the control's character positions count them (one CR each).
    std::string Positions() const { return Joined("\r"); }
    std::string Shown() const { return Joined("\r\n"); }
    std::string Joined(const char* separator) const {
        std::string text;
        for (size_t i = 0; i < paragraphs.size(); ++i)
            text += (i == 0 ? "" : separator) + paragraphs[i];
        return text;
    }
    bool IsBullet(size_t i) const { return i < bullets.size() && bullets[i]; }
};

const std::vector<Document>& Documents() {
    static const std::vector<Document> documents = {
        {IDR_RTF_WELCOME,
         "document_141",
         {"Willkommen beim KAPLO! LAN Vezodevizen",
          "Der KAPLO! LAN Vezodeviz hilft Ihnen Ihre KAPLO!-Software f\xFC"
          "r den Einsatz in einem lokalen Netzwerk zu konfigurieren. Sie k\xF6"
          "nnen",
          "diesen PC als KAPLO!fax Server einrichten, so dass anderen PC\x92"
          "s im LAN \xFC"
          "ber diesen PC ihrer Faxe versenden k\xF6"
          "nnen.",
          "das KAPLO! Faxjournal in Ihrem LAN so einrichten, dass eine zentrale Faxverwaltung "
          "m\xF6"
          "glich ist.",
          "ein Adressbuch ausw\xE4"
          "hlen, das von allen Nutzer im LAN genutzt werden kann.",
          "Wenn Sie Ihre KAPLO!-Software jetzt entsprechend konfigurieren m\xF6"
          "chten, klicken Sie auf >Weiter<"},
         {false, false, true, true, true, false},
         ">Weiter<",
         ""},
        {IDR_RTF_ADDRESSBOOK,
         "document_142",
         {"Geben Sie das KAPLO! Adressbuch an",
          "Geben Sie hier den Namen und vollst\xE4"
          "ndigen Pfad f\xFC"
          "r das KAPLO! Adress- buch an, welches Sie auf diesem PC nutzen m\xF6"
          "chten. Hier k\xF6"
          "nnen Sie auch Netzwerkverzeichnisse angeben."},
         {},
         "",
         ""},
        {IDR_RTF_ROLE,
         "document_143",
         {"Rechner als Client oder Server f\xFC"
          "r den Faxversand einrichten",
          "Sie k\xF6"
          "nnen hier diesen PC als KAPLO!fax Server einrichten. Sie erlauben damit anderen "
          "Rechnern im Netzwerk \xFC"
          "ber Ihren PC Faxe zu versenden. Wenn Sie \x84"
          "Client\x93"
          " ausw\xE4"
          "hlen, werden Ihre Faxe ausschlie\xDF"
          "lich \xFC"
          "ber einen anderen als KAPLO!fax Server ausgew\xE4"
          "hlten PC versendet."},
         {},
         "",
         "\x84"
         "Client\x93"},
        {IDR_RTF_JOURNAL_CLIENT,
         "document_144",
         {"W\xE4"
          "hlen Sie das Verzeichnis f\xFC"
          "r das KAPLO! Faxjournals",
          "Dieser PC ist als Fax-Client eingerichtet. Geben Sie hier den vollst\xE4"
          "ndigen Pfad zum Faxjournal des von Ihnen genutzten KAPLO!fax Server an. Der "
          "Faxversand erfolgt nur noch \xFC"
          "ber den KAPLO!fax Server."},
         {},
         "",
         ""},
        {IDR_RTF_JOURNAL_SERVER,
         "document_145",
         {"Verzeichnis f\xFC"
          "r das KAPLO! Faxjournals",
          "Dieser PC ist als KAPLO!fax Server eingerichtet. Geben Sie hier den Pfad zur "
          "KAPLO!fax Journal-Datenbank auf einem verbunden Netzwerklaufwerk an. Details hierzu "
          "k\xF6"
          "nnen in der Readme-Datei nachgelesen werden. Beachten Sie zudem, dass jedem KAPLO!fax "
          "Journal nur ein KAPLO!fax Server zugewiesen werden darf."},
         {},
         "",
         ""},
    };
    return documents;
}

// Character positions of each paragraph, paragraph end excluded.
std::vector<CHARRANGE> ParagraphRanges(const Document& document) {
    std::vector<CHARRANGE> ranges;
    LONG start = 0;
    for (const std::string& paragraph : document.paragraphs) {
        const LONG end = start + static_cast<LONG>(paragraph.size());
        ranges.push_back({start, end});
        start = end + 1;
    }
    return ranges;
}

class RtfTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fw::InitRichEdit());
        ASSERT_TRUE(m_host.Create(IDD_TEST_RTF_HOST));
        ASSERT_NE(m_host.Text(), nullptr);
    }
    void TearDown() override { m_host.DestroyWindow(); }

    TextHost m_host;
};

TEST_F(RtfTextTest, TheControlIsAReadOnlyTextAreaWithoutTabStop) {
    const HWND text = m_host.Text();
    char className[64] = {};
    GetClassNameA(text, className, sizeof(className));
    EXPECT_STREQ(className, RICHEDIT_CLASSA);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrA(text, GWL_STYLE)), 0x50000804u);
    EXPECT_NE(GetWindowLongPtrA(text, GWL_EXSTYLE) & WS_EX_TRANSPARENT, 0);
    EXPECT_EQ(GetDlgCtrlID(text), IDC_TEST_RTF_TEXT);
    // A second window for the same object would leave the first one unhooked.
    RECT rect = {0, 0, 10, 10};
    EXPECT_FALSE(m_host.m_text.Create(&m_host, rect, IDC_TEST_RTF_TEXT));
    EXPECT_EQ(m_host.Text(), text);
}

TEST_F(RtfTextTest, EachDocumentShowsItsTextExactlyWithTheCaretAtItsEnd) {
    for (const Document& document : Documents()) {
        SCOPED_TRACE(document.name);
        EXPECT_TRUE(m_host.m_text.LoadRtf(document.id));
        // The bullets of the list items are the paragraphs' numbering, not text.
        EXPECT_EQ(TextOf(m_host.Text()), document.Shown());
        const LONG length = LengthOf(m_host.Text());
        EXPECT_EQ(length, static_cast<LONG>(document.Positions().size()));
        const CHARRANGE selection = SelectionOf(m_host.Text());
        EXPECT_EQ(selection.cpMin, length);
        EXPECT_EQ(selection.cpMax, length);
    }
}

TEST_F(RtfTextTest, HeadingIsArial12UnderlinedAndBodyArial10InBlack) {
    for (const Document& document : Documents()) {
        SCOPED_TRACE(document.name);
        ASSERT_TRUE(m_host.m_text.LoadRtf(document.id));
        const std::vector<CHARRANGE> ranges = ParagraphRanges(document);
        for (size_t i = 0; i < ranges.size(); ++i) {
            SCOPED_TRACE("paragraph " + std::to_string(i));
            const bool heading = i == 0;
            const CHARFORMAT2A format =
                CharFormatOf(m_host.Text(), ranges[i].cpMin, ranges[i].cpMax);
            EXPECT_TRUE(format.dwMask & CFM_FACE);
            EXPECT_STREQ(format.szFaceName, "Arial");
            EXPECT_TRUE(format.dwMask & CFM_SIZE);
            EXPECT_EQ(format.yHeight, heading ? 240 : 200); // twips: 12 and 10 point
            EXPECT_TRUE(EffectThroughout(format, CFM_UNDERLINE, CFE_UNDERLINE, heading));
            EXPECT_TRUE(EffectThroughout(format, CFM_COLOR, CFE_AUTOCOLOR, false));
            EXPECT_EQ(format.crTextColor, RGB(0, 0, 0));
        }
    }
}

TEST_F(RtfTextTest, ParagraphSpacingAndTheWelcomeListItemsAsBullets) {
    for (const Document& document : Documents()) {
        SCOPED_TRACE(document.name);
        ASSERT_TRUE(m_host.m_text.LoadRtf(document.id));
        const std::vector<CHARRANGE> ranges = ParagraphRanges(document);
        for (size_t i = 0; i < ranges.size(); ++i) {
            SCOPED_TRACE("paragraph " + std::to_string(i));
            const bool heading = i == 0;
            const bool bullet = document.IsBullet(i);
            const PARAFORMAT2 format =
                ParaFormatOf(m_host.Text(), ranges[i].cpMin, ranges[i].cpMax);
            EXPECT_EQ(format.dySpaceBefore, heading ? 180 : 60); // twips: 9 and 3 point
            EXPECT_EQ(format.dySpaceAfter, heading ? 60 : 0);
            EXPECT_EQ(format.wNumbering, bullet ? PFN_BULLET : 0);
            // Left indent 720 with the first line hanging by 360: the first line starts at
            // 360, the others 360 further in.
            EXPECT_EQ(format.dxStartIndent, bullet ? 360 : 0);
            EXPECT_EQ(format.dxOffset, bullet ? 360 : 0);
        }
    }
}

// The welcome document draws the list items' bullet as the byte 0xB7 of Symbol in the symbol
// character set, a round bullet on Windows. Where no font answers for Symbol with a glyph at
// that byte, the control draws the box of a missing glyph before each item instead.
TEST(RtfTextBullets, TheSymbolFontHasAGlyphAtTheBulletsByte) {
    LOGFONTA request = {};
    request.lfHeight = -13;
    request.lfCharSet = SYMBOL_CHARSET;
    lstrcpynA(request.lfFaceName, "Symbol", LF_FACESIZE);
    const fw::OwnedHandle<HFONT, fw::GdiObjectTraits> font(CreateFontIndirectA(&request));
    const fw::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(font && dc);
    const fw::SelectedObject selected(dc.Get(), font.Get());
    ASSERT_TRUE(selected);
    WORD glyph = 0;
    ASSERT_EQ(GetGlyphIndicesA(dc.Get(), "\xB7", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS), 1u);
    EXPECT_NE(glyph, 0xFFFF) << "Symbol has no glyph at 0xB7";
}

TEST_F(RtfTextTest, OnlyTheMarkedWordIsBoldOrItalic) {
    struct Mark {
        std::string Document::*word;
        DWORD mask;
        DWORD effect;
    };
    const Mark marks[] = {{&Document::boldWord, CFM_BOLD, CFE_BOLD},
                          {&Document::italicWord, CFM_ITALIC, CFE_ITALIC}};
    for (const Document& document : Documents()) {
        SCOPED_TRACE(document.name);
        ASSERT_TRUE(m_host.m_text.LoadRtf(document.id));
        const std::string positions = document.Positions();
        const LONG length = static_cast<LONG>(positions.size());
        for (const Mark& mark : marks) {
            const std::string& quoted = document.*mark.word;
            if (quoted.empty()) {
                const CHARFORMAT2A all = CharFormatOf(m_host.Text(), 0, length);
                EXPECT_TRUE(EffectThroughout(all, mark.mask, mark.effect, false));
                continue;
            }
            // The word stands between its quoting characters, which keep the body's format.
            const size_t found = positions.find(quoted);
            ASSERT_NE(found, std::string::npos) << quoted;
            const LONG start = static_cast<LONG>(found) + 1;
            const LONG end = static_cast<LONG>(found + quoted.size()) - 1;
            SCOPED_TRACE(quoted);
            EXPECT_TRUE(EffectThroughout(CharFormatOf(m_host.Text(), 0, start), mark.mask,
                                         mark.effect, false));
            EXPECT_TRUE(EffectThroughout(CharFormatOf(m_host.Text(), start, end), mark.mask,
                                         mark.effect, true));
            EXPECT_TRUE(EffectThroughout(CharFormatOf(m_host.Text(), end, length), mark.mask,
                                         mark.effect, false));
        }
    }
}

TEST_F(RtfTextTest, ALaterDocumentReplacesTheWholeContent) {
    const Document& client = Documents()[3];
    const Document& server = Documents()[4];
    ASSERT_TRUE(m_host.m_text.LoadRtf(client.id));
    ASSERT_TRUE(m_host.m_text.LoadRtf(server.id));
    EXPECT_EQ(TextOf(m_host.Text()), server.Shown());
}

TEST_F(RtfTextTest, IdZeroAnswersFalseAndTouchesNothing) {
    const Document& server = Documents()[4];
    ASSERT_TRUE(m_host.m_text.LoadRtf(server.id));
    Select(m_host.Text(), 3, 10);
    EXPECT_FALSE(m_host.m_text.LoadRtf(0));
    const CHARRANGE selection = SelectionOf(m_host.Text());
    EXPECT_EQ(selection.cpMin, 3);
    EXPECT_EQ(selection.cpMax, 10);
    EXPECT_EQ(TextOf(m_host.Text()), server.Shown());
}

TEST_F(RtfTextTest, DamagedOrMissingDocumentsAnswerFalseAndRemoveTheSelection) {
    const Document& server = Documents()[4];
    struct Case {
        UINT id;
        const char* what;
        bool keepsContent; // otherwise the control took the document in and shows nothing
    };
    const Case cases[] = {
        // Shown by the control up to the cut, and its end would be asked for once more.
        {IDR_TEST_RTF_TRUNCATED, "truncated", true},
        // Wine's control drops its content for them; Windows may show them as plain text.
        {IDR_TEST_RTF_NOT_RTF, "not RTF", true},
        {IDR_TEST_RTF_EMPTY, "empty resource", true},
        {IDR_TEST_RTF_MISSING, "no such resource", true},
        // Whole and read, but without a character.
        {IDR_TEST_RTF_NO_TEXT, "no text", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(m_host.m_text.LoadRtf(server.id));
        Select(m_host.Text(), 0, -1);
        EXPECT_FALSE(m_host.m_text.LoadRtf(c.id));
        EXPECT_EQ(TextOf(m_host.Text()), c.keepsContent ? server.Shown() : "");
        const LONG length = LengthOf(m_host.Text());
        const CHARRANGE selection = SelectionOf(m_host.Text());
        EXPECT_EQ(selection.cpMin, length);
        EXPECT_EQ(selection.cpMax, length);
    }
}

TEST_F(RtfTextTest, TheCallbackHandsOverWhatRemainsAndReportsNoError) {
    static const char bytes[] = "{\\rtf1 x}";
    widgets::RtfStreamCookie cookie;
    cookie.data = reinterpret_cast<const std::uint8_t*>(bytes);
    cookie.size = sizeof(bytes) - 1;
    BYTE buffer[4096] = {};
    const LONG expected[] = {static_cast<LONG>(cookie.size), 0};
    for (LONG count : expected) {
        LONG transferred = -1;
        EXPECT_EQ(widgets::CRtfText::StreamInCallback(reinterpret_cast<DWORD_PTR>(&cookie), buffer,
                                                      sizeof(buffer), &transferred),
                  0u);
        EXPECT_EQ(transferred, count);
    }
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), cookie.size), bytes);
}

// However the focus arrives, the dialog manager's select-all is undone: the caret stands at
// the start and nothing is highlighted.
TEST(RtfTextFocus, CaretAtTheStartWithNothingSelectedHoweverTheFocusArrives) {
    ASSERT_TRUE(fw::InitRichEdit());
    struct Case {
        const char* how;
        bool textAreaFirst;
        std::function<void(TextHost&)> move; // with the whole text selected before
    };
    const Case cases[] = {
        {"SetFocus from the edit field", false,
         [](TextHost& host) {
             SetFocus(host.GetDlgItem(IDC_TEST_RTF_EDIT));
             Select(host.Text(), 0, -1);
             SetFocus(host.Text());
         }},
        // The dialog manager selects all of a control it moves the focus to.
        {"the dialog manager moves it there", false,
         [](TextHost& host) {
             SetFocus(host.GetDlgItem(IDC_TEST_RTF_EDIT));
             SendMessageA(host.m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(host.Text()), TRUE);
         }},
        // Back to the control that had it when another window was activated.
        {"the dialog is activated again", false,
         [](TextHost& host) {
             SetFocus(host.Text());
             const HWND other =
                 CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
             SetActiveWindow(other);
             Select(host.Text(), 0, -1);
             SetActiveWindow(host.m_hWnd);
             DestroyWindow(other);
         }},
        // The text area has no tab stop: Tab never reaches it, but a dialog without another
        // control to start on gives it the first focus, with the whole text selected.
        {"the dialog starts on it", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TextHost host(IDR_RTF_WELCOME, c.textAreaFirst);
        ASSERT_TRUE(host.Create(IDD_TEST_RTF_HOST));
        if (c.move)
            c.move(host);
        EXPECT_EQ(GetFocus(), host.Text());
        const CHARRANGE selection = SelectionOf(host.Text());
        EXPECT_EQ(selection.cpMin, 0);
        EXPECT_EQ(selection.cpMax, 0);
        host.DestroyWindow();
    }
}

TEST(RtfTextScreenshots, EachDocumentInATextAreaOfTheWelcomePlaceholdersSize) {
    ASSERT_TRUE(fw::InitRichEdit());
    for (const Document& document : Documents()) {
        TextHost host(document.id);
        ASSERT_TRUE(host.Create(IDD_TEST_RTF_HOST));
        RECT area;
        GetClientRect(host.Text(), &area);
        GTEST_LOG_(INFO) << document.name << ": text area " << area.right << " x " << area.bottom;
        EXPECT_TRUE(testing_support::SaveScreenshot(host.m_hWnd, document.name));
        host.DestroyWindow();
    }
}

// A hooked window that answers WM_APP itself and counts what it sees; the count lives outside
// the object, so that a test can see the object's hook is gone with it.
class CountingHook : public fw::CSubclassWnd {
public:
    explicit CountingHook(int& seen) : m_nSeen(seen) {}

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
        if (msg != WM_APP)
            return fw::CSubclassWnd::OnMessage(msg, wp, lp, result);
        ++m_nSeen;
        // The window's own answer to WM_APP (0 for an edit field) plus one.
        result = Default(msg, wp, lp) + 1;
        return true;
    }

private:
    int& m_nSeen;
};

class SubclassWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_hWnd = CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_hWnd, nullptr);
    }
    void TearDown() override {
        if (IsWindow(m_hWnd))
            DestroyWindow(m_hWnd);
    }
    LRESULT App() const { return SendMessageA(m_hWnd, WM_APP, 0, 0); }

    HWND m_hWnd = nullptr;
};

TEST_F(SubclassWndTest, HandledMessagesGetTheHandlersAnswerAndTheRestReachTheWindow) {
    int seen = 0;
    CountingHook hook(seen);
    EXPECT_TRUE(hook.SubclassWindow(m_hWnd));
    EXPECT_EQ(hook.m_hWnd, m_hWnd);
    EXPECT_EQ(App(), 1);
    EXPECT_EQ(seen, 1);
    SetWindowTextA(m_hWnd, "Faxjournal");
    EXPECT_EQ(fw::GetWindowTextOf(m_hWnd), "Faxjournal");
    EXPECT_EQ(seen, 1);
}

TEST_F(SubclassWndTest, OneWindowPerObjectAndNoNullWindow) {
    int seen = 0;
    CountingHook hook(seen);
    EXPECT_FALSE(hook.SubclassWindow(nullptr));
    EXPECT_EQ(hook.m_hWnd, nullptr);
    EXPECT_TRUE(hook.SubclassWindow(m_hWnd));
    EXPECT_FALSE(hook.SubclassWindow(m_hWnd));
    EXPECT_EQ(App(), 1);
    EXPECT_EQ(seen, 1); // hooked once
}

TEST_F(SubclassWndTest, TheHookEndsWithWhicheverGoesFirst) {
    int seen = 0;
    {
        CountingHook hook(seen);
        ASSERT_TRUE(hook.SubclassWindow(m_hWnd));
    }
    // The object is gone, the window lives on with its own procedure.
    EXPECT_EQ(App(), 0);
    EXPECT_EQ(seen, 0);

    CountingHook hook(seen);
    ASSERT_TRUE(hook.SubclassWindow(m_hWnd));
    DestroyWindow(m_hWnd);
    EXPECT_EQ(hook.m_hWnd, nullptr);
}

TEST_F(SubclassWndTest, TwoObjectsOnOneWindowKeepTheirOwnHooks) {
    int first = 0;
    int second = 0;
    auto inner = std::make_unique<CountingHook>(first);
    CountingHook outer(second);
    ASSERT_TRUE(inner->SubclassWindow(m_hWnd));
    ASSERT_TRUE(outer.SubclassWindow(m_hWnd));
    EXPECT_EQ(App(), 2); // each adds one to the answer below it
    inner.reset();
    EXPECT_EQ(App(), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

} // namespace
