#include "ui/controls/ColorGrid.h"

int PopupCellSize(int nPixelsPerInch, int nMargin)
{
    // In floating point so that 96 gives exactly 18 (120 gives 22, 144 gives 27).
    int s = static_cast<int>(static_cast<double>(nPixelsPerInch) * 18.0 / 96.0);
    if (s - 2 * nMargin - 2 < 5) s = 2 * nMargin + 7;
    return s;
}

CColorGrid::CColorGrid(int nCount, int nCellSize, int nMargin)
    : m_nColorCount(nCount),
      m_nRows(nCount / 14 + (nCount % 14 ? 1 : 0)),
      m_nCellSize(nCellSize),
      m_nMargin(nMargin)
{
}

int CColorGrid::CellIndex(int nRow, int nColumn) const
{
    if (nRow == CELL_MORE || nColumn == CELL_MORE) return CELL_MORE;
    if (nRow < 0 || nRow >= m_nRows || nColumn < 0 || nColumn >= m_nColumns) return -1;
    int i = nRow * m_nColumns + nColumn;
    return i < m_nColorCount ? i : -1;
}

int CColorGrid::CellRow(int nIndex) const
{
    if (nIndex == CELL_MORE) return CELL_MORE;
    return nIndex >= 0 && nIndex < m_nColorCount ? nIndex / m_nColumns : -1;
}

int CColorGrid::CellColumn(int nIndex) const
{
    if (nIndex == CELL_MORE) return CELL_MORE;
    return nIndex >= 0 && nIndex < m_nColorCount ? nIndex % m_nColumns : -1;
}

bool CColorGrid::CellRect(int nIndex, RECT& rc) const
{
    if (nIndex == CELL_MORE) {
        rc = m_rcMoreBox;
        return true;
    }
    if (nIndex < 0 || nIndex >= m_nColorCount) return false;
    rc.left = m_nMargin + (nIndex % m_nColumns) * m_nCellSize;
    rc.top = m_nMargin + (nIndex / m_nColumns) * m_nCellSize;
    rc.right = rc.left + m_nCellSize;
    rc.bottom = rc.top + m_nCellSize;
    return true;
}

int CColorGrid::HitTest(int x, int y) const
{
    const int qx = x - m_nMargin, qy = y - m_nMargin;
    if (qx >= m_rcMoreBox.left && qx < m_rcMoreBox.right && qy >= m_rcMoreBox.top && qy < m_rcMoreBox.bottom)
        return CELL_MORE;
    if (m_nCellSize <= 0) return CELL_NONE;
    // The popup holds the mouse capture, so it also hears points outside its
    // window (over the picker above it, say): those name no cell.
    if (x < 0 || y < 0) return CELL_NONE;
    // Division truncates toward zero: a point in the left or top margin is in column or row 0.
    int nTarget = CellIndex(qy / m_nCellSize, qx / m_nCellSize);
    return nTarget >= 0 ? nTarget : CELL_NONE;
}

int CColorGrid::Navigate(int nHot, EGridKey eKey) const
{
    const int nLast = m_nColorCount - 1;
    if (nHot == CELL_MORE) return eKey == EGridKey::Down || eKey == EGridKey::Right ? 0 : nLast;
    const int r = CellRow(nHot), c = CellColumn(nHot);
    if (r < 0) return CELL_MORE;  // no hot cell
    int nNext = -1;
    switch (eKey) {
    case EGridKey::Down: nNext = CellIndex(r + 1, c); break;
    case EGridKey::Up: nNext = r > 0 ? CellIndex(r - 1, c) : -1; break;
    case EGridKey::Right: nNext = c < m_nColumns - 1 ? CellIndex(r, c + 1) : CellIndex(r + 1, 0); break;
    case EGridKey::Left:
        nNext = c > 0 ? CellIndex(r, c - 1) : r > 0 ? CellIndex(r - 1, m_nColumns - 1) : -1;
        break;
    }
    return nNext >= 0 ? nNext : CELL_MORE;
}

CPopupLayout CColorGrid::Layout(int nOriginX, int nOriginY, int nTextWidth, int nTextHeight, const RECT& rcMonitor,
                                int nPickerHeight)
{
    const int s = m_nCellSize, m = m_nMargin;
    const int b = nTextHeight + 4 * m + 2;  // the more box's text height
    int W = m_nColumns * s + 2 * m;
    const int G = m_nRows * s + 2 * m;
    if (nTextWidth + 2 * m > W) W = nTextWidth + 2 * m;
    m_rcMoreBox = RECT{m, G, W - m, G + m + b};
    const int H = G + 3 * m + b;

    RECT rc{nOriginX, nOriginY, nOriginX + W, nOriginY + H};
    if (rc.right > rcMonitor.right) {
        rc.left -= rc.right - rcMonitor.right;
        rc.right = rcMonitor.right;
    }
    if (rc.left < rcMonitor.left) {
        rc.right += rcMonitor.left - rc.left;
        rc.left = rcMonitor.left;
    }
    if (rc.bottom > rcMonitor.bottom) {  // directly above the picker
        rc.top -= H + nPickerHeight;
        rc.bottom -= H + nPickerHeight;
    }
    return {rc, m_rcMoreBox};
}
