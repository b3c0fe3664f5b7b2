#include "ui/EventListCtrl_win.h"

#include <algorithm>
#include <utility>

#include "platform/Handles_win.h"
#include "platform/WinText_win.h"

namespace {

// What the list view adds to a cell's text when it fits a column to its cells (LVSCW_AUTOSIZE):
// the label's margins on both sides, the same for every column of a report view.
constexpr int kCellMargins = 12;

// The room column c's caption takes in the header's own font, with the
// header's margins. Some list views size a column for its caption in the
// list's font, which cuts a caption drawn in a wider header font.
int HeaderTextWidth(const CListCtrl& list, int c)
{
    HWND hHeader = list.GetHeaderCtrl();
    if (!hHeader) return 0;
    wchar_t szText[128] = {0};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = szText;
    item.cchTextMax = 128;
    if (!Header_GetItem(hHeader, c, &item)) return 0;
    CWindowDC dc(hHeader);
    if (!dc.Get()) return 0;
    HFONT hFont = reinterpret_cast<HFONT>(::SendMessageW(hHeader, WM_GETFONT, 0, 0));
    CSelectObjectScope font(dc.Get(), hFont ? static_cast<HGDIOBJ>(hFont) : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    if (!::GetTextExtentPoint32W(dc.Get(), szText, lstrlenW(szText), &size)) return 0;
    int nMargin = static_cast<int>(::SendMessageW(hHeader, HDM_GETBITMAPMARGIN, 0, 0));
    return size.cx + 2 * std::max(nMargin, 6) + 2;
}

// The number of the selected row after row nChanged was inserted (bInserted) or deleted: the
// list view keeps its selection by number, so the number follows the records; -1 for none.
int SelectionAfter(int nSelected, int nChanged, bool bInserted)
{
    if (nSelected < 0) return -1;
    if (bInserted) return nSelected >= nChanged ? nSelected + 1 : nSelected;
    if (nSelected == nChanged) return -1;
    return nSelected > nChanged ? nSelected - 1 : nSelected;
}

}  // namespace

void CEventListCtrl::Show(CStringArray& rRecords)
{
    m_pRecords = &rRecords;
    for (int i = 0; i < EVENT_COLUMN_COUNT; ++i) InsertColumn(i, kEventColumnHeaders[i], LVCFMT_LEFT);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    UpdateRowCount();
    FitColumns();
}

void CEventListCtrl::UpdateRowCount() { SetItemCountEx(GetRowCount(), LVSICF_NOSCROLL); }

int CEventListCtrl::WidestCell(int nColumn, int nAlsoRow) const
{
    const int nCount = GetRowCount();
    CWindowDC dc(m_hWnd);
    if (!dc.Get()) return 0;
    HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    CSelectObjectScope font(dc.Get(), hFont ? static_cast<HGDIOBJ>(hFont) : ::GetStockObject(DEFAULT_GUI_FONT));
    int nWidest = 0;
    auto measure = [&](int nRow) {
        // The list shows a cell up to its first NUL.
        const CString strCell = EventCell(GetRecord(nRow), nColumn);
        SIZE size{};
        if (::GetTextExtentPoint32W(dc.Get(), WinText(strCell), lstrlenW(WinText(strCell)), &size))
            nWidest = std::max(nWidest, static_cast<int>(size.cx) + kCellMargins);
    };
    const int nFirst = std::min(nCount, kFitFirstRows);
    for (int i = 0; i < nFirst; ++i) measure(i);
    if (nCount > nFirst) {
        const long long nRest = nCount - nFirst;
        for (long long i = 0; i < std::min<long long>(nRest, kFitSpreadRows); ++i)
            measure(nFirst + static_cast<int>(i * nRest / std::min<long long>(nRest, kFitSpreadRows)));
    }
    const int nTop = GetTopIndex();
    const int nEnd = std::min(nCount, nTop + GetCountPerPage() + 1);
    for (int i = std::max(nTop, nFirst); i < nEnd; ++i) measure(i);
    if (nAlsoRow >= nFirst && nAlsoRow < nCount) measure(nAlsoRow);
    return nWidest;
}

void CEventListCtrl::FitColumns(int nAlsoRow)
{
    SetRedraw(false);
    int nOthers = 0;
    const int nLast = EVENT_COLUMN_COUNT - 1;
    for (int c = 0; c < nLast; ++c) {
        const int nWidth = IsHiddenEventColumn(c) ? 0 : std::max({WidestCell(c, nAlsoRow), HeaderTextWidth(*this, c), 10});
        SetColumnWidth(c, nWidth);
        nOthers += nWidth;
    }
    // The last column takes the room the others leave, as the list view fits it with its header.
    RECT rc{};
    GetClientRect(&rc);
    SetColumnWidth(nLast, std::max({WidestCell(nLast, nAlsoRow), HeaderTextWidth(*this, nLast), 10,
                                    static_cast<int>(rc.right - rc.left) - nOthers}));
    SetRedraw(true);
}

int CEventListCtrl::GetRowCount() const { return m_pRecords ? m_pRecords->GetSize() : 0; }

CString CEventListCtrl::GetRecord(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetRowCount()) return CString();
    return (*m_pRecords)[nIndex];
}

void CEventListCtrl::InsertRecord(int nIndex, const CString& strRecord)
{
    if (!m_pRecords) return;
    const int nSelected = GetSelectedRow();
    CStringArray& records = *m_pRecords;
    nIndex = std::clamp(nIndex, 0, records.GetSize());
    records.Add(strRecord);
    for (int i = records.GetSize() - 1; i > nIndex; --i) std::swap(records[i], records[i - 1]);
    UpdateRowCount();
    const int nAfter = SelectionAfter(nSelected, nIndex, true);
    if (nAfter != nSelected) SelectRow(nAfter);
}

void CEventListCtrl::SetRecord(int nIndex, const CString& strRecord)
{
    if (nIndex < 0 || nIndex >= GetRowCount()) return;
    (*m_pRecords)[nIndex] = strRecord;
    RedrawItems(nIndex, nIndex);
}

void CEventListCtrl::DeleteRow(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetRowCount()) return;
    const int nSelected = GetSelectedRow();
    m_pRecords->RemoveAt(nIndex);
    // The list keeps its selection by number: the selected row's number follows the rows.
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    UpdateRowCount();
    const int nAfter = SelectionAfter(nSelected, nIndex, false);
    if (nAfter >= 0) SelectRow(nAfter);
}

void CEventListCtrl::SwapRows(int nFirst, int nSecond)
{
    const int nCount = GetRowCount();
    if (nFirst < 0 || nSecond < 0 || nFirst >= nCount || nSecond >= nCount) return;
    std::swap((*m_pRecords)[nFirst], (*m_pRecords)[nSecond]);
    RedrawItems(std::min(nFirst, nSecond), std::max(nFirst, nSecond));
}

int CEventListCtrl::GetSelectedRow() const { return GetNextItem(-1, LVNI_SELECTED); }

void CEventListCtrl::SelectRow(int nIndex)
{
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (nIndex >= 0) SetItemState(nIndex, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

bool CEventListCtrl::OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (nMsg != WM_NOTIFY) return CListCtrl::OnChildNotify(nMsg, wParam, lParam, pResult);
    const auto* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    switch (pHdr->code) {
    case LVN_GETDISPINFOW: {
        LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(lParam)->item;
        if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
            const CString strCell = EventCell(GetRecord(item.iItem), item.iSubItem);
            lstrcpynW(item.pszText, WinText(strCell), item.cchTextMax);
        }
        *pResult = 0;
        return true;
    }
    case LVN_ODFINDITEMW: {
        const auto* pFind = reinterpret_cast<const NMLVFINDITEMW*>(lParam);
        const LVFINDINFOW& info = pFind->lvfi;
        *pResult = -1;
        if ((info.flags & (LVFI_STRING | LVFI_PARTIAL)) && info.psz) {
            const int nRow = FindRowByTitle(*this, pFind->iStart, FromWinText(info.psz), (info.flags & LVFI_WRAP) != 0);
            // Without LVFI_PARTIAL the whole title must match.
            if (nRow >= 0 && ((info.flags & LVFI_PARTIAL) ||
                              EventCell(GetRecord(nRow), 0).CompareNoCase(FromWinText(info.psz)) == 0))
                *pResult = nRow;
        }
        return true;
    }
    default:
        return CListCtrl::OnChildNotify(nMsg, wParam, lParam, pResult);
    }
}

BOOL CEventListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHEADERW*>(lParam);
    if (pHeader->hdr.hwndFrom == GetHeaderCtrl()) {
        switch (pHeader->hdr.code) {
        case HDN_BEGINTRACKW:
        case HDN_BEGINTRACKA:
            if (!IsHiddenEventColumn(pHeader->iItem)) break;
            *pResult = TRUE;  // refused: the column is not dragged open
            return TRUE;
        case HDN_ITEMCHANGINGW:
        case HDN_ITEMCHANGINGA:
            // Whatever widens a hidden column is refused; the list's own width 0 passes.
            if (!IsHiddenEventColumn(pHeader->iItem) || !pHeader->pitem || !(pHeader->pitem->mask & HDI_WIDTH) ||
                pHeader->pitem->cxy == 0)
                break;
            *pResult = TRUE;
            return TRUE;
        case HDN_DIVIDERDBLCLICKW:
        case HDN_DIVIDERDBLCLICKA:
            // Never passed on: the list view would fit the column to every one of its rows.
            if (!IsHiddenEventColumn(pHeader->iItem)) FitColumns();
            *pResult = 0;
            return TRUE;
        default:
            break;
        }
    }
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

LRESULT CEventListCtrl::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_KEYDOWN && wParam == VK_ADD && ::GetKeyState(VK_CONTROL) < 0) {
        FitColumns();
        return 0;
    }
    return CListCtrl::WindowProc(nMsg, wParam, lParam);
}
