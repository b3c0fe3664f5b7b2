#include "platform/TreeCtrl_win.h"

#include <cstring>
#include <string>

#include "platform/WinText_win.h"

HTREEITEM CTreeCtrl::InsertItem(const CString& strText, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hAfter)
{
    TVINSERTSTRUCTW tvis{};
    tvis.hParent = hParent;
    tvis.hInsertAfter = hAfter;
    tvis.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    tvis.item.pszText = const_cast<wchar_t*>(WinText(strText));
    tvis.item.iImage = nImage;
    tvis.item.iSelectedImage = nSelectedImage;
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&tvis)));
}

bool CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_PARAM;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)) != 0;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_PARAM;
    item.hItem = hItem;
    if (!hItem || !SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return 0;
    return static_cast<DWORD_PTR>(item.lParam);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    // Grows the buffer until the text fits with room to spare.
    for (int nSize = 256; nSize <= (1 << 20); nSize *= 4) {
        std::wstring buf(static_cast<size_t>(nSize), L'\0');
        TVITEMW item{};
        item.mask = TVIF_HANDLE | TVIF_TEXT;
        item.hItem = hItem;
        item.pszText = buf.data();
        item.cchTextMax = nSize;
        if (!hItem || !SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return CString();
        CString str = FromWinText(item.pszText);
        if (str.GetLength() < nSize - 1) return str;
    }
    return CString();
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, nCode, reinterpret_cast<LPARAM>(hItem)));
}

bool CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    return SendMessage(TVM_EXPAND, nCode, reinterpret_cast<LPARAM>(hItem)) != 0;
}

bool CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    return SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(hItem)) != 0;
}

bool CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    return SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(hItem)) != 0;
}

bool CTreeCtrl::EnsureTextVisible(HTREEITEM hItem)
{
    RECT rcClient{};
    GetClientRect(&rcClient);
    // A page at a time, as the scroll bar's own arrows go, until the text's start is in the
    // left half of the tree; a scroll that moves nothing ends it.
    for (int i = 0; i < 100000; ++i) {
        // TVM_GETITEMRECT takes the item in the rectangle's place.
        RECT rc{};
        std::memcpy(&rc, &hItem, sizeof(hItem));
        if (!SendMessage(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rc))) return false;
        const int nCode = rc.left > rcClient.right / 2 ? SB_PAGERIGHT : rc.left < 0 ? SB_PAGELEFT : -1;
        if (nCode < 0) return true;
        const int nBefore = ::GetScrollPos(m_hWnd, SB_HORZ);
        SendMessage(WM_HSCROLL, MAKEWPARAM(nCode, 0), 0);
        if (::GetScrollPos(m_hWnd, SB_HORZ) == nBefore) return true;
    }
    return true;
}

HIMAGELIST CTreeCtrl::SetImageList(HIMAGELIST hList, int nKind)
{
    return reinterpret_cast<HIMAGELIST>(SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(nKind),
                                                    reinterpret_cast<LPARAM>(hList)));
}
