// A tree view control.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "platform/String.h"
#include "platform/Window_win.h"

class CTreeCtrl : public CWnd {
public:
    // Appends an item below hParent (TVI_ROOT for the top level) after hAfter.
    HTREEITEM InsertItem(const CString& strText, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hAfter = TVI_LAST);
    bool SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    // 0 for a missing item.
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    CString GetItemText(HTREEITEM hItem) const;
    // TVM_GETNEXTITEM with one relation; null when there is no such item.
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    bool Expand(HTREEITEM hItem, UINT nCode);
    bool SelectItem(HTREEITEM hItem);
    bool EnsureVisible(HTREEITEM hItem);
    // Scrolls the tree sideways until the item's text starts in view, for an item indented
    // beyond the tree's width (EnsureVisible scrolls only up and down); false when the item
    // has no place in view.
    bool EnsureTextVisible(HTREEITEM hItem);
    // The previous list of that kind (TVSIL_NORMAL, TVSIL_STATE); the tree does not own lists.
    HIMAGELIST SetImageList(HIMAGELIST hList, int nKind);
};
