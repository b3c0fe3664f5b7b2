// The resizable dialog's anchor arithmetic: where a control goes when the
// dialog's client area changes size. No window handle in here.
#pragma once

#include <cstdint>

// Anchor flags of a layout entry.
enum : uint32_t {
    ANCHOR_RIGHT = 0x01,    // the right edge keeps its distance from the client's right edge
    ANCHOR_BOTTOM = 0x02,   // the bottom edge keeps its distance from the client's bottom edge
    ANCHOR_LEFT = 0x04,     // the left edge follows the right one: the control moves sideways
    ANCHOR_TOP = 0x08,      // the top edge follows the bottom one: the control moves down
    ANCHOR_REPAINT = 0x10,  // the control is invalidated and erased on every relayout
};

// One pair of a dialog's layout table; a table ends with {-1, 0}.
struct LAYOUT_ENTRY {
    int nId;
    uint32_t dwFlags;
};

// A rectangle in client coordinates.
struct CAnchorRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const CAnchorRect& a, const CAnchorRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

// One managed control: its id, flags and rectangle when resizing was set up.
struct ANCHOR_ENTRY {
    int nId;
    uint32_t dwFlags;
    CAnchorRect rcInitial;
};

// The rectangle of an entry's control for a client size changed by (dx, dy)
// from the set-up size; edges no flag names keep their place in rcCurrent.
CAnchorRect AnchoredRect(const ANCHOR_ENTRY& entry, const CAnchorRect& rcCurrent, int dx, int dy);
// True when the entry's control is moved at all (any of the five flags).
bool AnchorMovesControl(uint32_t dwFlags);

// What a WM_SIZE of the given kind asks of the dialog.
enum class EGripChange { Keep, Hide, Show };
struct CSizeReaction {
    EGripChange eGrip;   // only when the dialog has a grip
    bool bRelayout;      // false when minimised
};
// Size kinds as the platform numbers them: 0 restored, 1 minimised, 2 maximised, 3 and 4 other windows.
CSizeReaction ReactToSize(unsigned int nSizeType);

// The number of entries before the end pair {-1, 0}; a null table has none.
int LayoutTableCount(const LAYOUT_ENTRY* pTable);
