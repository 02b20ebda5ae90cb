#include "maindlg/win/LanAssistPages.h"
#include "maindlg/WizardFlow.h"
#include "maindlg/win/LanAssistDlg.h"

CLanAssistPages::CLanAssistPages(CWizardApp& app, DWORD comCtlVersion)
    : m_addressBook(comCtlVersion, app.Messages(), app.CodePage()),
      m_role(app.Settings().m_nRole, app.Settings().m_nChannels), m_journal(comCtlVersion) {
    const flow::PathPair pair = flow::ReadPair(app.Settings(), app.Settings().m_nRole);
    m_journal.SetDir(pair.journalDir);
    m_addressBook.SetFile(pair.addressBook);
}
