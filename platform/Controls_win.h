// The common controls the dialogs use, as thin objects over their messages.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "platform/Handles_win.h"
#include "platform/Window_win.h"

// An image list; owns its handle.
class CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Replaces any list held before; false when the platform refuses.
    bool Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // Appends a copy of the icon; its index, or -1.
    int Add(HICON hIcon);
    int GetImageCount() const;
    // False when no list is held.
    bool GetIconSize(int& cx, int& cy) const;
    HIMAGELIST GetSafeHandle() const { return m_list.Get(); }
    HIMAGELIST Detach() { return m_list.Detach(); }

private:
    CScopedImageList m_list;
};

// A tree view control.
class CTreeCtrl : public CWnd {
public:
    // Appends an item below hParent (TVI_ROOT for the top level) after hAfter.
    HTREEITEM InsertItem(const CString& strText, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hAfter = TVI_LAST);
    bool SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    // 0 for a missing item.
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    CString GetItemText(HTREEITEM hItem) const;
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    bool ItemHasChildren(HTREEITEM hItem) const;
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
    // The item's rectangle in the tree's client coordinates (only its text with bTextOnly).
    bool GetItemRect(HTREEITEM hItem, RECT* pRect, bool bTextOnly) const;
    // The previous list of that kind (TVSIL_NORMAL, TVSIL_STATE); the tree does not own lists.
    HIMAGELIST SetImageList(HIMAGELIST hList, int nKind);
    HIMAGELIST GetImageList(int nKind) const;
};
