#include "platform/SystemCodePage.h"

#include <windows.h>

#include <climits>

CString SystemAnsiToText(const char* pBytes, size_t nBytes)
{
    if (nBytes == 0 || nBytes > INT_MAX) return CString();
    int nChars = ::MultiByteToWideChar(CP_ACP, 0, pBytes, static_cast<int>(nBytes), nullptr, 0);
    if (nChars <= 0) return CString();
    std::u16string text(static_cast<size_t>(nChars), u'\0');
    if (::MultiByteToWideChar(CP_ACP, 0, pBytes, static_cast<int>(nBytes), reinterpret_cast<wchar_t*>(&text[0]),
                              nChars) != nChars)
        return CString();
    return CString(std::move(text));
}
