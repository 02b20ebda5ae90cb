#pragma once
#include <windows.h>
#include "pages/win/AddressBookPage.h"
#include "pages/win/JournalPage.h"
#include "pages/win/RolePage.h"
#include "pages/win/WelcomePage.h"
#include "widgets/win/PagePicture.h"

class CWizardApp;

// The wizard's four pages as the program starts them: the loaded role and channel choice on the
// role page, that role's working pair on the path pages; owns the pages and their pictures.
class CLanAssistPages {
public:
    // The common-controls version decides the browse buttons' images.
    CLanAssistPages(CWizardApp& app, DWORD comCtlVersion);

    // Each picture decoded once, when the first page that shows it is made: the pages made
    // after the wizard is on the screen share theirs. Made before the pages, ended after them.
    CPagePicture m_welcomePicture;
    CPagePicture m_faxPicture;
    CPagePicture m_addressBookPicture;
    // Read by every page, made before them.
    SystemHighContrast m_highContrast;

    CWelcomePage m_welcome;
    CAddressBookPage m_addressBook;
    CRolePage m_role;
    CJournalPage m_journal;
};
