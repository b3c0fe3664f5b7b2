// The few Win32 handle and rectangle types that the module's interface names.
//
// Portable code includes this instead of <windows.h>. On Windows these are the
// system's own type declarations; elsewhere plain stand-ins with the same shape.
#pragma once

#include <cstdint>

#ifdef _WIN32
// The type declarations only: no functions, no macros beyond the basic ones.
#include <windef.h>
#else
struct HDC__ { int unused; };
struct HWND__ { int unused; };
struct HBITMAP__ { int unused; };
struct HINSTANCE__ { int unused; };
typedef HDC__* HDC;
typedef HWND__* HWND;
typedef HBITMAP__* HBITMAP;
typedef HINSTANCE__* HINSTANCE;
struct tagRECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
typedef tagRECT RECT;
#endif
