// Ids of the dialog templates that only the Windows tests use (TestDialogs.rc);
// they are linked into the test programs, never into the module.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#define IDD_TEST_EXCHANGE 100
#define IDC_TEST_NUMBER 1001
#define IDC_TEST_TEXT 1002
#define IDC_TEST_CHOICE 1003
#define IDC_TEST_CHECK 1004

// A two-page property sheet.
#define IDD_TEST_PAGE_ONE 110
#define IDD_TEST_PAGE_TWO 111
#define IDC_PAGE_ONE_TEXT 1101
#define IDC_PAGE_ONE_CHOICE 1102
#define IDC_PAGE_TWO_NUMBER 1111
#define IDC_PAGE_TWO_SPIN 1112

// One of each control wrapper, with "&" mnemonics for the keyboard.
#define IDD_TEST_CONTROLS 120
#define IDC_CONTROLS_LIST_LABEL 1200
#define IDC_CONTROLS_CHOICE 1201
#define IDC_CONTROLS_HISTORY 1202
#define IDC_CONTROLS_NUMBER 1203
#define IDC_CONTROLS_SPIN 1204
#define IDC_CONTROLS_SWATCH 1205
#define IDC_CONTROLS_LIST 1206
#define IDC_CONTROLS_OPEN 1207
