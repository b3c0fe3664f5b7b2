// Ids of the dialog templates that only the Windows tests use (TestDialogs.rc);
// they are linked into the test program, never into the module.
#pragma once

#define IDD_TEST_EXCHANGE 100
#define IDC_TEST_NUMBER 1001
#define IDC_TEST_TEXT 1002
#define IDC_TEST_CHOICE 1003
#define IDC_TEST_CHECK 1004
