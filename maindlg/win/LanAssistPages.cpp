/*
 * Builds the wizard's pages from the loaded settings, then gives the journal and address book
 * pages the paths read for the current role; the role and journal pages share one picture.
 */
#include "maindlg/win/LanAssistPages.h"
#include "maindlg/WizardFlow.h"
#include "maindlg/win/WizardApp.h"
#include "res/resource.h"

namespace maindlg {

CLanAssistPages::CLanAssistPages(WizardApp& app, DWORD comCtlVersion)
    : m_welcomePicture(IDJ_WELCOME), m_faxPicture(IDJ_FAX), m_addressBookPicture(IDJ_ADDRESSBOOK),
      m_welcome(m_welcomePicture, m_highContrast),
      m_addressBook(m_addressBookPicture, comCtlVersion, app.Messages(), app.CodePage(),
                    app.Files(), m_highContrast),
      m_role(m_faxPicture, app.Settings().m_nRole, app.Settings().m_nChannels, m_highContrast),
      m_journal(m_faxPicture, comCtlVersion, app.Messages(), app.CodePage(), m_highContrast) {
    const PathPair pair = ReadPair(app.Settings(), app.Settings().m_nRole);
    // No role text is set here: the journal page has no document until ShowRoleText is called.
    m_journal.SetDir(pair.journalDir);
    m_addressBook.SetFile(pair.addressBook);
}

} // namespace maindlg
