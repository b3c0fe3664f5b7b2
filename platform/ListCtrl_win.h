// A list view control, mostly in report view. Items and columns are zero-based.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "platform/String.h"
#include "platform/Window_win.h"

class CListCtrl : public CWnd {
public:
    // Inserts column nCol (nFormat LVCFMT_LEFT and so on; nWidth -1: no width
    // given, the control's own); its index or -1.
    int InsertColumn(int nCol, const CString& strHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    // The number of columns (the header's items).
    int GetColumnCount() const;
    int GetColumnWidth(int nCol) const;
    // A width in pixels, or LVSCW_AUTOSIZE (fit the cells) or
    // LVSCW_AUTOSIZE_USEHEADER (fit the cells and the heading).
    bool SetColumnWidth(int nCol, int cx);
    // Inserts an item with its first cell; its index or -1.
    int InsertItem(int nItem, const CString& strText);
    // The number of rows of a virtual list (LVS_OWNERDATA), whose parent hands the list each
    // cell's text when it draws it (LVN_GETDISPINFO); dwFlags LVSICF_NOSCROLL keeps the scroll
    // position, LVSICF_NOINVALIDATEALL repaints only what the count change moved.
    bool SetItemCountEx(int nItems, DWORD dwFlags = LVSICF_NOSCROLL);
    // The first row in view; 0 for an empty list.
    int GetTopIndex() const;
    // The rows the list shows whole at once.
    int GetCountPerPage() const;
    // Repaints rows nFirst to nLast the next time the list paints.
    bool RedrawItems(int nFirst, int nLast);
    bool DeleteItem(int nItem);
    int GetItemCount() const;
    // Cell nSubItem (0: the item's own text) of item nItem.
    bool SetItemText(int nItem, int nSubItem, const CString& strText);
    CString GetItemText(int nItem, int nSubItem) const;
    // The next item after nItem (-1: from the start) with the LVNI_* relation
    // (LVNI_SELECTED, LVNI_FOCUSED, LVNI_ALL...); -1 when none.
    int GetNextItem(int nItem, int nFlags) const;
    // Sets the bits of nMask in the item's state to those of nState (LVIS_SELECTED, LVIS_FOCUSED).
    bool SetItemState(int nItem, UINT nState, UINT nMask);
    bool SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    DWORD GetExtendedStyle() const;
    // Replaces the extended style (LVS_EX_FULLROWSELECT...); returns the old one.
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    HWND GetHeaderCtrl() const;
};
