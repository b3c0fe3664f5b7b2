// Two small GDI steps the picker and its popup both draw with.
#pragma once

#include <windows.h>

#include "platform/Handles_win.h"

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
