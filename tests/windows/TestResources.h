// Resource ids used only by the Windows tests (9000 and above, clear of the program's).
#pragma once

// A dialog of the instance class, as a running wizard is, and a popup it owns.
#define IDD_TEST_INSTANCE 9001
#define IDD_TEST_POPUP 9002
