// Comparing and printing rectangles in tests.
#pragma once

#include <ostream>

#include "platform/WinTypes.h"

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline void PrintTo(const RECT& rc, std::ostream* pOut)
{
    *pOut << "(" << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom << ")";
}
