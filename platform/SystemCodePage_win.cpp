#include "platform/SystemCodePage.h"

#include <windows.h>

#include <climits>

#include "platform/WinText_win.h"

CString SystemAnsiToText(const char* pBytes, size_t nBytes)
{
    if (nBytes == 0 || nBytes > INT_MAX) return CString();
    int nChars = ::MultiByteToWideChar(CP_ACP, 0, pBytes, static_cast<int>(nBytes), nullptr, 0);
    if (nChars <= 0) return CString();
    std::u16string text(static_cast<size_t>(nChars), u'\0');
    if (::MultiByteToWideChar(CP_ACP, 0, pBytes, static_cast<int>(nBytes), WinBuffer(&text[0]), nChars) != nChars)
        return CString();
    return CString(std::move(text));
}

std::string TextToSystemAnsi(const CString& str)
{
    int n = ::WideCharToMultiByte(CP_ACP, 0, WinText(str), str.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) ::WideCharToMultiByte(CP_ACP, 0, WinText(str), str.GetLength(), s.data(), n, nullptr, nullptr);
    return s;
}
