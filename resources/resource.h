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

// The colour picker's trial window (ordalen-host pick-colour).
#define IDD_PICK_COLOUR 32750
#define IDC_PICK_COLOUR_PICKER 1301
