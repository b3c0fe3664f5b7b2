// The one place where UTF-16 texts of the module (char16_t) meet Win32's
// wide characters (wchar_t, also 16 bits on Windows).
#pragma once

#include <windows.h>

#include <string>

#include "platform/String.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide characters are UTF-16 code units");

inline const wchar_t* WinText(const CString& str) { return reinterpret_cast<const wchar_t*>(str.GetString()); }
inline const wchar_t* WinText(const char16_t* psz) { return reinterpret_cast<const wchar_t*>(psz); }
// A buffer of UTF-16 code units for Win32 to write wide characters into.
inline wchar_t* WinBuffer(char16_t* pch) { return reinterpret_cast<wchar_t*>(pch); }
// Null reads as the empty text.
inline CString FromWinText(const wchar_t* psz) { return CString(reinterpret_cast<const char16_t*>(psz)); }
inline CString FromWinText(const wchar_t* pch, int nLength)
{
    return CString(reinterpret_cast<const char16_t*>(pch), nLength);
}

// The text of a window or control; the empty text for a null or destroyed window.
inline CString WindowText(HWND hWnd)
{
    int n = ::GetWindowTextLengthW(hWnd);
    std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
    n = ::GetWindowTextW(hWnd, buf.data(), n + 1);
    return FromWinText(buf.data(), n);
}
