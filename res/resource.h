// Resource ids of LanAssist.exe; the installed suite and the page templates rely on these numbers.
#pragma once

// Window class of the running wizard, registered under the instance name: the guard of a
// second start looks for it
#define INSTANCE_CLASS_NAME "GEP_KAPLO_LAN_Vezodeviz"

// Icon and pictures
#define IDI_LANASSIST 128
#define IDB_ABOUT_DIB 140

// Browse-button pictures: on magenta, the mask of the image-list button; on light grey, which
// the classic button replaces with its face colour
#define IDB_BROWSE_MAGENTA 629
#define IDB_BROWSE_GREY 631
// The same pictures grown for 144 and for 192 pixels per inch
#define IDB_BROWSE_MAGENTA_150 632
#define IDB_BROWSE_GREY_150 633
#define IDB_BROWSE_MAGENTA_200 634
#define IDB_BROWSE_GREY_200 635

// Page documents (type "RTF")
#define IDR_RTF_WELCOME 141
#define IDR_RTF_ADDRESSBOOK 142
#define IDR_RTF_ROLE 143
#define IDR_RTF_JOURNAL_CLIENT 144
#define IDR_RTF_JOURNAL_SERVER 145

// Page pictures (type "JPG"): the welcome page, the address book page, the role and journal
// pages
#define IDJ_WELCOME 190
#define IDJ_ADDRESSBOOK 191
#define IDJ_FAX 192

// Dialog templates
#define IDD_ABOUTBOX 100
#define IDD_WIZARD 101
#define IDD_PAGE_WELCOME 102
#define IDD_PAGE_ADDRESSBOOK 103
#define IDD_PAGE_ROLE 104
#define IDD_PAGE_JOURNAL 105

// System-menu entry of the wizard that opens the About box
#define IDM_ABOUTBOX 16

// Controls of the wizard and the About box
#define IDC_WIZARD_BACK 3
#define IDC_WIZARD_FRAME 1011
#define IDC_WIZARD_STATUS 1019
#define IDC_ABOUT_VERSION 1000
#define IDC_ABOUT_NOTICE 1001

// The text areas that the pages create over their placeholders
#define IDC_WELCOME_TEXT 273
#define IDC_ADDRESSBOOK_TEXT 274
#define IDC_ROLE_TEXT 275
#define IDC_JOURNAL_TEXT 276

// Controls of the pages. Each page's placeholder is a hidden frame that only gives the page's
// text area its rectangle.
#define IDC_WELCOME_PLACEHOLDER 1015
#define IDC_ADDRESSBOOK_PLACEHOLDER 1016
#define IDC_ADDRESSBOOK_GROUP 1023
#define IDC_ADDRESSBOOK_FILE 1012
#define IDC_ADDRESSBOOK_BROWSE 1024
#define IDC_ROLE_PLACEHOLDER 1017
#define IDC_ROLE_GROUP 1021
#define IDC_ROLE_CLIENT 1026
#define IDC_ROLE_SERVER 1027
#define IDC_CHANNELS_ONE 1028
#define IDC_CHANNELS_BOTH 1029
#define IDC_JOURNAL_PLACEHOLDER 1018
#define IDC_JOURNAL_GROUP 1022
#define IDC_JOURNAL_DIR 1013
#define IDC_JOURNAL_BROWSE 1025

// Strings
#define IDS_ABOUT_TITLE 150
#define IDS_VERSION_FORMAT 151
#define IDS_NOTICE 152
#define IDS_BACK 500
#define IDS_NEXT 501
#define IDS_END 502
#define IDS_CANCEL 503
#define IDS_PROMPT_JOURNAL 550
#define IDS_PROMPT_ADDRESSBOOK 551
#define IDS_CHOOSER_TITLE 601
#define IDS_CHOOSER_LOOKIN 602
#define IDS_CHOOSER_NAME 603
#define IDS_CHOOSER_TYPE 604
#define IDS_CHOOSER_OK 605
#define IDS_CHOOSER_CANCEL 606
#define IDS_CHOOSER_FILTER 607
#define IDS_NAME_SET 620
#define IDS_PATH_SET 621
#define IDS_APP_TITLE 1010
#define IDS_ERR_UNKNOWN 1011
#define IDS_ERR_NO_INSTALLATION 1012
#define IDS_ERR_WRONG_TYPE 1013
#define IDS_ERR_EMPTY_ENTRY 1014
#define IDS_ERR_NO_APPLICATIONS 1015
#define IDS_ASK_SAVE 1020
#define IDS_SAVED 1021
#define IDS_NOT_SAVED 1022
#define IDS_ASK_CANCEL 1023
#define IDS_BROWSE_JOURNAL 1030
// Tooltips and accessible names of the two browse buttons
#define IDS_TIP_BROWSE_JOURNAL 1031
#define IDS_TIP_BROWSE_ADDRESSBOOK 1032
// The wizard's line while a call waits for the network drive
#define IDS_WAITING_FOR 1040
#define IDS_JOURNAL_BAD_CHARS 1100
#define IDS_JOURNAL_NOT_FOUND 1101
#define IDS_JOURNAL_IS_FILE 1102
#define IDS_JOURNAL_READ_ONLY 1103
#define IDS_JOURNAL_ATTRIBUTES 1104
#define IDS_JOURNAL_NO_DRIVE 1105
#define IDS_JOURNAL_EMPTY 1106
#define IDS_BOOK_BAD_CHARS 1120
#define IDS_BOOK_NOT_FOUND 1121
#define IDS_BOOK_IS_DIRECTORY 1122
#define IDS_BOOK_DIR_READ_ONLY 1123
#define IDS_BOOK_ATTRIBUTES 1124
#define IDS_BOOK_READ_ONLY 1125
#define IDS_BOOK_NO_DRIVE 1126
#define IDS_BOOK_EMPTY 1127
#define IDS_BOOK_NOT_CREATED 1128
