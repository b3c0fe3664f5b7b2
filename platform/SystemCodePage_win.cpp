#include "platform/SystemCodePage.h"

#include <windows.h>

#include <climits>

void SystemAnsiToText(const char* pBytes, size_t nBytes, std::u16string& rText)
{
    rText.clear();
    if (nBytes == 0 || nBytes > INT_MAX) return;
    int nChars = ::MultiByteToWideChar(CP_ACP, 0, pBytes, static_cast<int>(nBytes), nullptr, 0);
    if (nChars <= 0) return;
    rText.resize(static_cast<size_t>(nChars));
    if (::MultiByteToWideChar(CP_ACP, 0, pBytes, static_cast<int>(nBytes), reinterpret_cast<wchar_t*>(&rText[0]),
                              nChars) != nChars)
        rText.clear();
}

CString SystemAnsiToText(const char* pBytes, size_t nBytes)
{
    std::u16string text;
    SystemAnsiToText(pBytes, nBytes, text);
    return CString(std::move(text));
}
