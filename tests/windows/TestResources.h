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

// A dialog for the data-exchange helpers: an edit field and two radio groups.
#define IDD_TEST_EXCHANGE 9200
#define IDC_TEST_EXCHANGE_EDIT 9201
#define IDC_TEST_RADIO_A1 9211
#define IDC_TEST_RADIO_A2 9212
#define IDC_TEST_RADIO_A3 9213
#define IDC_TEST_RADIO_B1 9221
#define IDC_TEST_RADIO_B2 9222

// A wizard page whose text area is a read-only multi-line rich edit, as every page has.
#define IDD_TEST_PAGE_TEXT 9103
#define IDC_TEST_PAGE_TEXT 9111

// Commands of the fatal-path test dialogs: one whose handler runs out of memory, one
// queued behind it.
#define IDC_TEST_FAIL 9301
#define IDC_TEST_LATER 9302

// A host of page size for a text area: the placeholder it is created over (the welcome
// page's rectangle) and an edit field before it in the tab order.
#define IDD_TEST_RTF_HOST 9400
#define IDC_TEST_RTF_PLACEHOLDER 9401
#define IDC_TEST_RTF_EDIT 9402
#define IDC_TEST_RTF_TEXT 9403
// Documents a text area must refuse or take in without harm, and an id that has none.
#define IDR_TEST_RTF_TRUNCATED 9404
#define IDR_TEST_RTF_NOT_RTF 9405
#define IDR_TEST_RTF_EMPTY 9406
#define IDR_TEST_RTF_NO_TEXT 9407
#define IDR_TEST_RTF_MISSING 9409

// A host for the browse buttons: one for the image-list way, one for the classic way, and a
// bitmap id that no bitmap has.
#define IDD_TEST_BROWSE 9500
#define IDC_TEST_BROWSE_LIST 9501
#define IDC_TEST_BROWSE_CLASSIC 9502
#define IDB_TEST_BROWSE_MISSING 9509
