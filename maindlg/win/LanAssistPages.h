#pragma once
#include <windows.h>
#include "pages/win/AddressBookPage.h"
#include "pages/win/JournalPage.h"
#include "pages/win/RolePage.h"
#include "pages/win/WelcomePage.h"
#include "widgets/win/PagePicture.h"

namespace maindlg {

class WizardApp;

// The wizard's four pages as the program starts them: the loaded role and channel choice on the
// role page, that role's working pair on the path pages; owns the pages and their pictures.
class CLanAssistPages {
public:
    // The common-controls version decides the browse buttons' images.
    CLanAssistPages(WizardApp& app, DWORD comCtlVersion);

    // Each picture decoded once, when the first page that shows it is made: the pages made
    // after the wizard is on the screen share theirs. Made before the pages, ended after them.
    widgets::CPagePicture m_welcomePicture;
    widgets::CPagePicture m_faxPicture;
    widgets::CPagePicture m_addressBookPicture;
    // Read by every page, made before them.
    pages::SystemHighContrast m_highContrast;

    pages::CWelcomePage m_welcome;
    pages::CAddressBookPage m_addressBook;
    pages::CRolePage m_role;
    pages::CJournalPage m_journal;
};

} // namespace maindlg
