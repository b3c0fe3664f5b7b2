// Small GDI steps the picker and its popup both draw with, and the
// coordinates of the popup's mouse messages.
#pragma once

#include <windows.h>

#include "platform/Handles_win.h"

// The signed coordinates packed in a mouse message's lParam or a message position.
inline int PackedX(DWORD_PTR n) { return static_cast<short>(LOWORD(n)); }
inline int PackedY(DWORD_PTR n) { return static_cast<short>(HIWORD(n)); }

// Fills rc with one colour (FillSolidRect).
inline void FillSolid(HDC hDC, const RECT& rc, COLORREF crColor)
{
    COLORREF crOld = ::SetBkColor(hDC, crColor);
    ::ExtTextOutW(hDC, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
    ::SetBkColor(hDC, crOld);
}

// A one-pixel frame of one colour just inside rc (Draw3dRect with both sides alike).
inline void FrameOnePixel(HDC hDC, const RECT& rc, COLORREF crColor)
{
    CScopedBrush brush(::CreateSolidBrush(crColor));
    ::FrameRect(hDC, &rc, brush.Get());
}
