// The colour popup's grid: cell arithmetic, hit tests, arrow-key navigation,
// the cell size for a screen's pixels per inch and the window layout kept on
// a monitor. No window handle in here: the metrics come from the caller.
#pragma once

#include "platform/WinTypes.h"

// Values of a hot or initial cell besides the cell indexes 0 to count - 1.
enum : int {
    CELL_NONE = -1,  // no cell
    CELL_MORE = -2,  // the "More Colors..." box under the grid
};

enum class EGridKey { Up, Down, Left, Right };

// The side of a grid cell for the screen's pixels per inch: 18 at 96, scaled
// and truncated; never so small that the swatch inside the margins vanishes.
int PopupCellSize(int nPixelsPerInch, int nMargin);

// Where the popup goes and where its more box sits.
struct CPopupLayout {
    RECT rcWindow;   // screen coordinates
    RECT rcMoreBox;  // client coordinates
};

class CColorGrid {
public:
    // nCount colours in rows of 14; cells nCellSize square inside a margin of nMargin.
    CColorGrid(int nCount, int nCellSize, int nMargin);

    // row * 14 + column for a cell that exists; CELL_MORE when either is CELL_MORE; else -1.
    int CellIndex(int nRow, int nColumn) const;
    // The row (column) of a cell; CELL_MORE for CELL_MORE; -1 for anything else.
    int CellRow(int nIndex) const;
    int CellColumn(int nIndex) const;
    // The client rectangle of a cell or of the more box; false for any other value.
    bool CellRect(int nIndex, RECT& rc) const;

    // The cell the mouse at client point (x, y) makes hot: a cell or CELL_MORE;
    // CELL_NONE when the point names no cell, and the hot cell stays as it was.
    // The margins count as the first row and column; a point left of or above
    // the window (0, 0) names no cell.
    int HitTest(int x, int y) const;
    // The hot cell after an arrow key from nHot (a cell, CELL_MORE or none).
    int Navigate(int nHot, EGridKey eKey) const;

    // Sizes the popup for a more-box caption of nTextWidth x nTextHeight at
    // screen point ptOrigin (the picker's bottom-left corner) and keeps it on
    // rcMonitor: moved left to end at the monitor's right edge, then right to
    // start at its left edge, and above the picker (nPickerHeight tall) when it
    // would pass the bottom. Stores the more box in m_rcMoreBox.
    CPopupLayout Layout(int nOriginX, int nOriginY, int nTextWidth, int nTextHeight, const RECT& rcMonitor,
                        int nPickerHeight);

    int m_nColorCount;
    int m_nColumns = 14;
    int m_nRows;
    int m_nCellSize;
    int m_nMargin;
    RECT m_rcMoreBox{0, 0, 0, 0};
};
