// Resource and control ids of the module.
#pragma once

// The manifest the module's activation context is made from (the id Win32 looks for in a DLL).
#define IDR_MANIFEST 2

#define IDB_TOOLBAR 32740

#define IDD_GENERAL 32737
#define IDD_EVENT 32738
#define IDD_STYLE 32739
#define IDD_SELECT_PAGE 32667

#define IDI_SITE_ROOT 31155
#define IDI_PAGE 31154
#define IDI_FOLDER 131

// Controls of the page selection dialog.
#define IDC_PAGE_TREE 1006

// The size grip a resizable dialog adds in its bottom right corner.
#define IDC_SIZE_GRIP 0xE801

// Controls of the event editor; its labels without an id are IDC_STATIC.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
#define IDC_EVENT_START_DATE 5101
#define IDC_EVENT_START_TIME 5103
#define IDC_EVENT_END_DATE 5105
#define IDC_EVENT_END_TIME 5106
#define IDC_EVENT_TITLE 5075
#define IDC_EVENT_COLOR 147
#define IDC_EVENT_ALPHA 5104
#define IDC_EVENT_ALPHA_SPIN 5089
#define IDC_EVENT_LINK_KIND 5015
#define IDC_EVENT_LINK_LABEL 205
#define IDC_EVENT_URL 5033
#define IDC_EVENT_PAGE 434
#define IDC_EVENT_SELECT_PAGE 192
#define IDC_EVENT_TARGET_LABEL 426
#define IDC_EVENT_TARGET 150

// The colour picker's trial window (ordalen-host pick-colour).
#define IDD_PICK_COLOUR 32750
#define IDC_PICK_COLOUR_PICKER 1301
