#include "ui/ResizeAnchors.h"

namespace {

const uint32_t kAllFlags = ANCHOR_RIGHT | ANCHOR_BOTTOM | ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_REPAINT;

}  // namespace

CAnchorRect AnchoredRect(const ANCHOR_ENTRY& entry, const CAnchorRect& rcCurrent, int dx, int dy)
{
    CAnchorRect rc = rcCurrent;
    const uint32_t f = entry.dwFlags;
    if (f & (ANCHOR_RIGHT | ANCHOR_LEFT)) {
        rc.right = entry.rcInitial.right + dx;
        if (f & ANCHOR_LEFT) rc.left = entry.rcInitial.left + dx;
    }
    if (f & (ANCHOR_BOTTOM | ANCHOR_TOP)) {
        rc.bottom = entry.rcInitial.bottom + dy;
        if (f & ANCHOR_TOP) rc.top = entry.rcInitial.top + dy;
    }
    return rc;
}

bool AnchorMovesControl(uint32_t dwFlags) { return (dwFlags & kAllFlags) != 0; }

CSizeReaction ReactToSize(unsigned int nSizeType)
{
    switch (nSizeType) {
    case 0: return {EGripChange::Show, true};   // restored
    case 1: return {EGripChange::Keep, false};  // minimised: nothing to lay out
    case 2: return {EGripChange::Hide, true};   // maximised: no corner to drag
    default: return {EGripChange::Keep, true};
    }
}

int LayoutTableCount(const LAYOUT_ENTRY* pTable)
{
    int n = 0;
    while (pTable && !(pTable[n].nId == -1 && pTable[n].dwFlags == 0)) ++n;
    return n;
}
