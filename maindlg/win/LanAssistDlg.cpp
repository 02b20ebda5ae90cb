#include "maindlg/win/LanAssistDlg.h"
#include <optional>
#include "framework/PaintDC.h"
#include "framework/StringTable.h"
#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "maindlg/win/AboutDlg.h"
#include "maindlg/win/LanAssistPages.h"
#include "maindlg/win/PageEntry.h"
#include "maindlg/WizardFlow.h"
#include "paths/PathChecks.h"
#include "res/resource.h"

namespace maindlg {

namespace {

// The file system gets ready once the page that checks a path is shown and drawn: a timer's
// message comes only once nothing is left to paint.
constexpr UINT_PTR kPrepareFilesTimer = 0x4C46;

// A closed box counts as Cancel: nothing is saved and the wizard stays.
Answer AnswerOf(int button) {
    if (button == base::kIdYes)
        return Answer::Yes;
    if (button == base::kIdNo)
        return Answer::No;
    return Answer::Cancel;
}

} // namespace

CLanAssistDlg::CLanAssistDlg(WizardApp& app, CLanAssistPages& pages)
    : m_icon(LoadIconA(fw::GetResourceHandle(), MAKEINTRESOURCEA(IDI_LANASSIST))), m_app(app),
      m_role(pages.m_role), m_journal(pages.m_journal), m_addressBook(pages.m_addressBook),
      m_texts([this] { return m_app.DefaultAddressBook(); }), m_codePage(app.CodePage()) {
    m_title = fw::LoadStr(IDS_APP_TITLE);
    // In the order of PagePosition.
    AddPage(&pages.m_welcome, IDD_PAGE_WELCOME);
    AddPage(&pages.m_role, IDD_PAGE_ROLE);
    AddPage(&pages.m_journal, IDD_PAGE_JOURNAL);
    AddPage(&pages.m_addressBook, IDD_PAGE_ADDRESSBOOK);
}

BOOL CLanAssistDlg::OnInitDialog() {
    m_backText = fw::LoadStr(IDS_BACK);
    m_nextText = fw::LoadStr(IDS_NEXT);
    m_endText = fw::LoadStr(IDS_END);
    m_cancelText = fw::LoadStr(IDS_CANCEL);
    m_wait.SetText(fw::LoadStr(IDS_WAITING_FOR));
    wizard::CWizardDlg::OnInitDialog();
    AddAboutEntry();
    SetIcon(m_icon, TRUE);
    SetIcon(m_icon, FALSE);
    return TRUE;
}

void CLanAssistDlg::AddAboutEntry() {
    // FALSE asks for this window's own copy of the system menu, so the additions do not touch
    // other windows. Without a caption text nothing is appended, which avoids a separator followed
    // by a blank entry.
    HMENU menu = GetSystemMenu(m_hWnd, FALSE);
    if (menu == nullptr)
        return;
    const std::string text = fw::LoadStr(IDS_ABOUT_TITLE);
    if (text.empty())
        return;
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, IDM_ABOUTBOX, text.c_str());
}

void CLanAssistDlg::PaintIcon() {
    fw::CPaintDC dc(m_hWnd);
    // The background goes first, since an icon's transparent parts let it show through.
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(&client);
    // The added 1 rounds a half pixel up: a client width of 37 and an icon width of 32 give (37 -
    // 32 + 1) / 2 = 3.
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc.GetSafeHdc(), x, y, m_icon);
}

bool CLanAssistDlg::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_SYSCOMMAND:
        // The system uses the low four bits of a command id itself.
        if ((wp & 0xFFF0) != IDM_ABOUTBOX)
            break;
        {
            CAboutDlg about(this);
            about.DoModal();
        }
        result = 0;
        return true;
    case WM_PAINT:
        if (!IsIconic())
            break;
        PaintIcon();
        result = 0;
        return true;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<LRESULT>(m_icon);
        return true;
    case WM_TIMER:
        if (wp != kPrepareFilesTimer)
            break;
        KillTimer(m_hWnd, kPrepareFilesTimer);
        m_app.PrepareFiles();
        result = 0;
        return true;
    default:
        break;
    }
    return wizard::CWizardDlg::OnMessage(msg, wp, lp, result);
}

bool CLanAssistDlg::AcceptShownEntry() {
    const paths::CheckServices services{m_app.Files(), m_app.Messages(), m_texts, m_codePage};
    if (GetCurrentIndex() == kJournalPage) {
        m_journal.UpdateData(TRUE);
        std::string entry = m_journal.GetDir();
        if (CompleteJournalDir(
                entry, fw::LoadStr(IDS_PROMPT_JOURNAL),
                [this] { return m_app.DefaultJournalDir(); }, m_codePage)) {
            m_journal.SetDir(entry);
            m_journal.UpdateData(FALSE);
        }
        CPageEntry page(m_journal, [this](const std::string& text) { m_journal.SetDir(text); });
        return paths::CheckJournalDir(entry, page, services);
    }
    if (GetCurrentIndex() == kAddressBookPage) {
        m_addressBook.UpdateData(TRUE);
        std::string entry = m_addressBook.GetFile();
        if (CompleteAddressBook(entry, fw::LoadStr(IDS_PROMPT_ADDRESSBOOK),
                                [this] { return m_app.DefaultAddressBook(); })) {
            m_addressBook.SetFile(entry);
            m_addressBook.UpdateData(FALSE);
        }
        CPageEntry page(m_addressBook,
                        [this](const std::string& text) { m_addressBook.SetFile(text); });
        return paths::CheckAddressBook(entry, page, services);
    }
    return true;
}

void CLanAssistDlg::ShowRolePair() {
    m_journal.ShowRoleText(IsServer(m_role.GetRole()));
    const PathPair pair = ReadPair(m_app.Settings(), m_role.GetRole());
    m_journal.SetDir(pair.journalDir);
    m_addressBook.SetFile(pair.addressBook);
    m_journal.UpdateData(FALSE);
    m_addressBook.UpdateData(FALSE);
}

void CLanAssistDlg::StoreRolePair() {
    m_journal.UpdateData(TRUE);
    m_addressBook.UpdateData(TRUE);
    StorePair(m_app.Settings(), m_role.GetRole(), {m_journal.GetDir(), m_addressBook.GetFile()});
}

void CLanAssistDlg::Finish() {
    config::LanSettings& settings = m_app.Settings();
    const FinishInput input{m_role.GetRole(),
                            m_role.GetRoleAtStart(),
                            m_role.GetChannels(),
                            m_role.GetChannelsAtStart(),
                            m_role.UsesBothChannels(),
                            ReadPair(settings, m_role.GetRole()),
                            {m_app.DefaultJournalDir(), m_app.DefaultAddressBook()},
                            {settings.GetJournalDirAtStart(), settings.GetAddressBookAtStart()},
                            {fw::LoadStr(IDS_PROMPT_JOURNAL), fw::LoadStr(IDS_PROMPT_ADDRESSBOOK)}};
    const FinishDecision decision = DecideFinish(input);
    Answer answer = Answer::No;
    if (decision.ask)
        answer = AnswerOf(m_app.Messages().ShowMessage(IDS_ASK_SAVE, base::kMbYesNoCancelQuestion));
    const bool saved = SavesOn(answer) && m_app.Save(decision.save);
    const Outcome outcome = AfterAnswer(answer, saved);
    if (outcome.message != 0)
        m_app.Messages().ShowMessage(outcome.message, outcome.messageFlags);
    if (outcome.close) {
        EndDialog(IDOK);
        return;
    }
    ReturnToLastPage();
}

void CLanAssistDlg::OnOK() {
    // The hourglass where the user may wait. Under Wine the first one costs more than the
    // whole change between two of the first pages.
    std::optional<fw::CWaitCursor> wait;
    if (NextMayTakeAMoment(GetCurrentIndex()))
        wait.emplace();
    if (!AcceptShownEntry())
        return;
    wizard::CWizardDlg::OnOK();
    if (GetCurrentIndex() == kJournalPage) {
        ShowRolePair();
        SetTimer(m_hWnd, kPrepareFilesTimer, 0, nullptr);
    }
    if (GetCurrentIndex() >= kAddressBookPage)
        StoreRolePair();
    if (GetCurrentIndex() == GetPageCount())
        Finish();
}

void CLanAssistDlg::OnBack() {
    if (GetCurrentIndex() >= kJournalPage)
        StoreRolePair();
    wizard::CWizardDlg::OnBack();
}

void CLanAssistDlg::OnCancel() {
    if (m_app.Messages().ShowMessage(IDS_ASK_CANCEL, base::kMbYesNoQuestion) != base::kIdYes)
        return;
    wizard::CWizardDlg::OnCancel();
}

} // namespace maindlg
