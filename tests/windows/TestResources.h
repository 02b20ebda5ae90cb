// Resource ids used only by the Windows tests (9000 and above, clear of the program's).
#pragma once

// A dialog of the instance class, as a running wizard is, and a popup it owns.
#define IDD_TEST_INSTANCE 9001
#define IDD_TEST_POPUP 9002

// Three small wizard pages, each with a label and one edit field, and a template id
// that no template has.
#define IDD_TEST_PAGE_1 9100
#define IDD_TEST_PAGE_2 9101
#define IDD_TEST_PAGE_3 9102
#define IDD_TEST_PAGE_MISSING 9199
#define IDC_TEST_PAGE_EDIT 9110
