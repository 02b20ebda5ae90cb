#include "maindlg/win/LanAssistDlg.h"
#include "framework/PaintDC.h"
#include "framework/StringTable.h"
#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "maindlg/win/AboutDlg.h"
#include "maindlg/win/PageEntry.h"
#include "pages/win/AddressBookPage.h"
#include "pages/win/JournalPage.h"
#include "pages/win/RolePage.h"
#include "paths/PathChecks.h"
#include "res/resource.h"

namespace {

constexpr int kRolePage = 1;
constexpr int kJournalPage = 2;

// A closed box counts as Cancel: nothing is saved and the wizard stays.
flow::Answer AnswerOf(int button) {
    if (button == base::kIdYes)
        return flow::Answer::Yes;
    if (button == base::kIdNo)
        return flow::Answer::No;
    return flow::Answer::Cancel;
}

} // namespace

CLanAssistDlg::CLanAssistDlg(fw::CWnd* parent)
    : CWizardDlg(parent),
      m_icon(LoadIconA(fw::GetResourceHandle(), MAKEINTRESOURCEA(IDI_LANASSIST))), m_app(nullptr),
      m_texts([this] { return m_app->DefaultAddressBook(); }) {
    m_title = fw::LoadStr(IDS_APP_TITLE);
}

CLanAssistDlg::CLanAssistDlg(CWizardApp& app, fw::CWnd* parent) : CLanAssistDlg(parent) {
    m_app = &app;
}

BOOL CLanAssistDlg::OnInitDialog() {
    m_backText = fw::LoadStr(IDS_BACK);
    m_nextText = fw::LoadStr(IDS_NEXT);
    m_endText = fw::LoadStr(IDS_END);
    m_cancelText = fw::LoadStr(IDS_CANCEL);
    CWizardDlg::OnInitDialog();
    AddAboutEntry();
    SetIcon(m_icon, TRUE);
    SetIcon(m_icon, FALSE);
    return TRUE;
}

void CLanAssistDlg::AddAboutEntry() {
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
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(&client);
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
    default:
        break;
    }
    return CWizardDlg::OnMessage(msg, wp, lp, result);
}

CRolePage* CLanAssistDlg::RolePage() const {
    return dynamic_cast<CRolePage*>(GetPage(kRolePage));
}

CJournalPage* CLanAssistDlg::JournalPage() const {
    return dynamic_cast<CJournalPage*>(GetPage(kJournalPage));
}

CAddressBookPage* CLanAssistDlg::AddressBookPage() const {
    return dynamic_cast<CAddressBookPage*>(GetPage(flow::kAddressBookPage));
}

bool CLanAssistDlg::AcceptShownEntry() {
    if (m_app == nullptr)
        return true;
    const paths::CheckServices services{m_files, m_app->Messages(), m_texts, m_codePage};
    CJournalPage* journal = JournalPage();
    if (m_current == kJournalPage && journal != nullptr) {
        journal->UpdateData(TRUE);
        std::string entry = journal->GetDir();
        if (flow::CompleteJournalDir(
                entry, fw::LoadStr(IDS_PROMPT_JOURNAL),
                [this] { return m_app->DefaultJournalDir(); }, m_codePage)) {
            journal->SetDir(entry);
            journal->UpdateData(FALSE);
        }
        CPageEntry page(*journal, [journal](const std::string& text) { journal->SetDir(text); });
        return paths::CheckJournalDir(entry, page, services);
    }
    CAddressBookPage* book = AddressBookPage();
    if (m_current == flow::kAddressBookPage && book != nullptr) {
        book->UpdateData(TRUE);
        std::string entry = book->GetFile();
        if (flow::CompleteAddressBook(entry, fw::LoadStr(IDS_PROMPT_ADDRESSBOOK),
                                      [this] { return m_app->DefaultAddressBook(); })) {
            book->SetFile(entry);
            book->UpdateData(FALSE);
        }
        CPageEntry page(*book, [book](const std::string& text) { book->SetFile(text); });
        return paths::CheckAddressBook(entry, page, services);
    }
    return true;
}

void CLanAssistDlg::ShowRolePair() {
    CRolePage* role = RolePage();
    CJournalPage* journal = JournalPage();
    CAddressBookPage* book = AddressBookPage();
    if (m_app == nullptr || role == nullptr || journal == nullptr || book == nullptr)
        return;
    journal->ShowRoleText(flow::IsServer(role->GetRole()));
    const flow::PathPair pair = flow::ReadPair(m_app->Settings(), role->GetRole());
    journal->SetDir(pair.journalDir);
    book->SetFile(pair.addressBook);
    journal->UpdateData(FALSE);
    book->UpdateData(FALSE);
}

void CLanAssistDlg::StoreRolePair() {
    CRolePage* role = RolePage();
    CJournalPage* journal = JournalPage();
    CAddressBookPage* book = AddressBookPage();
    if (m_app == nullptr || role == nullptr || journal == nullptr || book == nullptr)
        return;
    journal->UpdateData(TRUE);
    book->UpdateData(TRUE);
    flow::StorePair(m_app->Settings(), role->GetRole(), {journal->GetDir(), book->GetFile()});
}

void CLanAssistDlg::Finish() {
    CRolePage* role = RolePage();
    if (m_app == nullptr || role == nullptr)
        return;
    config::LanSettings& settings = m_app->Settings();
    const flow::FinishInput input{
        role->GetRole(),
        role->GetRoleAtStart(),
        role->GetChannels(),
        role->GetChannelsAtStart(),
        role->UsesBothChannels(),
        flow::ReadPair(settings, role->GetRole()),
        {m_app->DefaultJournalDir(), m_app->DefaultAddressBook()},
        {settings.GetJournalDirAtStart(), settings.GetAddressBookAtStart()},
        {fw::LoadStr(IDS_PROMPT_JOURNAL), fw::LoadStr(IDS_PROMPT_ADDRESSBOOK)}};
    const flow::FinishDecision decision = flow::DecideFinish(input);
    flow::Answer answer = flow::Answer::No;
    if (decision.ask)
        answer =
            AnswerOf(m_app->Messages().ShowMessage(IDS_ASK_SAVE, base::kMbYesNoCancelQuestion));
    const bool saved = flow::SavesOn(answer) && m_app->Save(decision.save);
    const flow::Outcome outcome = flow::AfterAnswer(answer, saved);
    if (outcome.message != 0)
        m_app->Messages().ShowMessage(outcome.message, outcome.messageFlags);
    if (outcome.close) {
        EndDialog(IDOK);
        return;
    }
    m_current = flow::kAddressBookPage;
    ShowButtonsForPosition();
}

void CLanAssistDlg::OnOK() {
    fw::CWaitCursor wait;
    if (!AcceptShownEntry())
        return;
    CWizardDlg::OnOK();
    if (m_current == kJournalPage)
        ShowRolePair();
    if (m_current >= flow::kAddressBookPage)
        StoreRolePair();
    if (m_current == GetPageCount())
        Finish();
}

void CLanAssistDlg::OnBack() {
    if (m_current >= kJournalPage)
        StoreRolePair();
    CWizardDlg::OnBack();
}

void CLanAssistDlg::OnCancel() {
    if (m_app != nullptr &&
        m_app->Messages().ShowMessage(IDS_ASK_CANCEL, base::kMbYesNoQuestion) != base::kIdYes)
        return;
    CWizardDlg::OnCancel();
}
