#include "platform/Controls_win.h"

#include "platform/WinText_win.h"

bool CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    m_list.Reset(::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
    return static_cast<bool>(m_list);
}

int CImageList::Add(HICON hIcon) { return m_list ? ::ImageList_ReplaceIcon(m_list.Get(), -1, hIcon) : -1; }

int CImageList::GetImageCount() const { return m_list ? ::ImageList_GetImageCount(m_list.Get()) : 0; }

bool CImageList::GetIconSize(int& cx, int& cy) const
{
    return m_list && ::ImageList_GetIconSize(m_list.Get(), &cx, &cy);
}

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

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nStateMask));
}

bool CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_CHILDREN;
    item.hItem = hItem;
    return hItem && SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) && item.cChildren != 0;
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

bool CTreeCtrl::GetItemRect(HTREEITEM hItem, RECT* pRect, bool bTextOnly) const
{
    // The message takes the item handle in the rectangle's place.
    *reinterpret_cast<HTREEITEM*>(pRect) = hItem;
    return SendMessage(TVM_GETITEMRECT, bTextOnly ? TRUE : FALSE, reinterpret_cast<LPARAM>(pRect)) != 0;
}

HIMAGELIST CTreeCtrl::SetImageList(HIMAGELIST hList, int nKind)
{
    return reinterpret_cast<HIMAGELIST>(SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(nKind),
                                                    reinterpret_cast<LPARAM>(hList)));
}

HIMAGELIST CTreeCtrl::GetImageList(int nKind) const
{
    return reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(nKind), 0));
}

// ---------------------------------------------------------------- CComboBox

namespace {

LPARAM TextParam(const CString& str) { return reinterpret_cast<LPARAM>(WinText(str)); }

}  // namespace

int CComboBox::AddString(const CString& str) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, TextParam(str))); }

void AddComboBoxItems(HWND hCombo, const char16_t* const* ppszItems, size_t nCount)
{
    for (size_t i = 0; i < nCount; ++i)
        ::SendMessageW(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WinText(ppszItems[i])));
}

int CComboBox::InsertString(int nIndex, const CString& str)
{
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), TextParam(str)));
}

int CComboBox::DeleteString(int nIndex)
{
    return static_cast<int>(SendMessage(CB_DELETESTRING, static_cast<WPARAM>(nIndex), 0));
}

void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }

int CComboBox::SetCurSel(int nIndex)
{
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0));
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex), 0));
}

CString CComboBox::GetLBText(int nIndex) const
{
    int n = GetLBTextLen(nIndex);
    if (n < 0) return CString();
    std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
    n = static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(buf.data())));
    return n < 0 ? CString() : FromWinText(buf.data(), n);
}

int CComboBox::FindString(int nStartAfter, const CString& str) const
{
    return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), TextParam(str)));
}

int CComboBox::FindStringExact(int nStartAfter, const CString& str) const
{
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nStartAfter), TextParam(str)));
}

int CComboBox::SelectString(int nStartAfter, const CString& str)
{
    return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), TextParam(str)));
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwData)
{
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwData)));
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    LRESULT l = SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0);
    return l == CB_ERR ? 0 : static_cast<DWORD_PTR>(l);
}

HWND CComboBox::GetEditCtrl() const
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (::GetComboBoxInfo(m_hWnd, &info) && info.hwndItem && info.hwndItem != info.hwndList) {
        wchar_t szClass[16] = {0};
        ::GetClassNameW(info.hwndItem, szClass, 16);
        if (::lstrcmpiW(szClass, L"Edit") == 0) return info.hwndItem;
    }
    return nullptr;
}

bool CComboBox::LimitText(int nMaxChars) { return SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars), 0) != 0; }

void CComboBox::DrawItem(DRAWITEMSTRUCT*) {}
void CComboBox::MeasureItem(MEASUREITEMSTRUCT*) {}
int CComboBox::CompareItem(COMPAREITEMSTRUCT*) { return 0; }
void CComboBox::DeleteItem(DELETEITEMSTRUCT*) {}

bool CComboBox::OnChildNotify(UINT nMsg, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    switch (nMsg) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        *pResult = TRUE;
        return true;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        *pResult = TRUE;
        return true;
    case WM_COMPAREITEM:
        *pResult = CompareItem(reinterpret_cast<COMPAREITEMSTRUCT*>(lParam));
        return true;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<DELETEITEMSTRUCT*>(lParam));
        *pResult = TRUE;
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- CListCtrl

int CListCtrl::InsertColumn(int nCol, const CString& strHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMNW col{};
    col.mask = LVCF_FMT | LVCF_TEXT;
    col.fmt = nFormat;
    col.pszText = const_cast<wchar_t*>(WinText(strHeading));
    if (nWidth >= 0) {
        col.mask |= LVCF_WIDTH;
        col.cx = nWidth;
    }
    if (nSubItem >= 0) {
        col.mask |= LVCF_SUBITEM;
        col.iSubItem = nSubItem;
    }
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&col)));
}

bool CListCtrl::DeleteColumn(int nCol) { return SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol), 0) != 0; }

HWND CListCtrl::GetHeaderCtrl() const { return reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)); }

int CListCtrl::GetColumnCount() const
{
    HWND hHeader = GetHeaderCtrl();
    return hHeader ? static_cast<int>(::SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol), 0));
}

bool CListCtrl::SetColumnWidth(int nCol, int cx)
{
    return SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(cx, 0)) != 0;
}

int CListCtrl::InsertItem(int nItem, const CString& strText)
{
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<wchar_t*>(WinText(strText));
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

bool CListCtrl::DeleteItem(int nItem) { return SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem), 0) != 0; }
bool CListCtrl::DeleteAllItems() { return SendMessage(LVM_DELETEALLITEMS) != 0; }
int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }

bool CListCtrl::SetItemText(int nItem, int nSubItem, const CString& strText)
{
    LVITEMW item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<wchar_t*>(WinText(strText));
    return SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)) != 0;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // Grows the buffer until the text fits with room to spare.
    for (int nSize = 256; nSize <= (1 << 20); nSize *= 4) {
        std::wstring buf(static_cast<size_t>(nSize), L'\0');
        LVITEMW item{};
        item.iSubItem = nSubItem;
        item.pszText = buf.data();
        item.cchTextMax = nSize;
        int n = static_cast<int>(
            SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
        if (n < nSize - 1) return FromWinText(buf.data(), n);
    }
    return CString();
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), MAKELPARAM(nFlags, 0)));
}

bool CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEMW item{};
    item.state = nState;
    item.stateMask = nMask;
    return SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)) != 0;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
}

bool CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)) != 0;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    if (!SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return 0;
    return static_cast<DWORD_PTR>(item.lParam);
}

DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}

bool CListCtrl::EnsureVisible(int nItem, bool bPartialOK)
{
    return SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK ? TRUE : FALSE) != 0;
}

// ---------------------------------------------------------------- CSpinButtonCtrl

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), static_cast<LPARAM>(nUpper));
}

void CSpinButtonCtrl::GetRange32(int& rLower, int& rUpper) const
{
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&rLower), reinterpret_cast<LPARAM>(&rUpper));
}

int CSpinButtonCtrl::SetPos32(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos)); }
int CSpinButtonCtrl::GetPos32() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }

HWND CSpinButtonCtrl::SetBuddy(HWND hBuddy)
{
    return reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(hBuddy), 0));
}

HWND CSpinButtonCtrl::GetBuddy() const { return reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)); }
int CSpinButtonCtrl::SetBase(int nBase) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(nBase), 0)); }

// ---------------------------------------------------------------- CButton

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck), 0); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
void CButton::SetButtonStyle(UINT nStyle, bool bRedraw) { SendMessage(BM_SETSTYLE, nStyle, bRedraw ? TRUE : FALSE); }
void CButton::DrawItem(DRAWITEMSTRUCT*) {}
void CButton::MeasureItem(MEASUREITEMSTRUCT*) {}

bool CButton::OnChildNotify(UINT nMsg, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    if (nMsg == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        *pResult = TRUE;
        return true;
    }
    if (nMsg == WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        *pResult = TRUE;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- CToolTipCtrl

namespace {

TTTOOLINFOW ToolInfo(HWND hWnd, UINT_PTR nIdTool)
{
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof(ti);
    ti.hwnd = hWnd;
    ti.uId = nIdTool ? nIdTool : reinterpret_cast<UINT_PTR>(hWnd);
    ti.uFlags = nIdTool ? 0 : TTF_IDISHWND;
    return ti;
}

}  // namespace

bool CToolTipCtrl::Create(CWnd* pParent, DWORD dwStyle)
{
    RECT rc{0, 0, 0, 0};
    if (!CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX | dwStyle, rc,
                  pParent ? pParent->m_hWnd : nullptr, 0))
        return false;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

bool CToolTipCtrl::AddTool(CWnd* pWnd, const CString& strText, const RECT* pRect, UINT_PTR nIdTool)
{
    if (!pWnd) return false;
    TTTOOLINFOW ti = ToolInfo(pWnd->m_hWnd, nIdTool);
    if (pRect) ti.rect = *pRect;
    else if (nIdTool) pWnd->GetClientRect(&ti.rect);
    ti.hinst = nullptr;
    ti.lpszText = const_cast<wchar_t*>(WinText(strText));
    return SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)) != 0;
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIdTool)
{
    if (!pWnd) return;
    TTTOOLINFOW ti = ToolInfo(pWnd->m_hWnd, nIdTool);
    SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(const CString& strText, CWnd* pWnd, UINT_PTR nIdTool)
{
    if (!pWnd) return;
    TTTOOLINFOW ti = ToolInfo(pWnd->m_hWnd, nIdTool);
    ti.lpszText = const_cast<wchar_t*>(WinText(strText));
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::Activate(bool bActivate) { SendMessage(TTM_ACTIVATE, bActivate ? TRUE : FALSE, 0); }
void CToolTipCtrl::RelayEvent(MSG* pMsg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg)); }
int CToolTipCtrl::GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
