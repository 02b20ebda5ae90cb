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
