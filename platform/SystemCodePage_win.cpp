#include "platform/SystemCodePage.h"

#include <windows.h>

#include <algorithm>
#include <climits>

#include "platform/WinText_win.h"

void SystemAnsiToText(const char* pBytes, size_t nBytes, std::u16string& rText)
{
    rText.clear();
    if (nBytes == 0 || nBytes > INT_MAX) return;
    int nChars = ::MultiByteToWideChar(CP_ACP, 0, pBytes, static_cast<int>(nBytes), nullptr, 0);
    if (nChars <= 0) return;
    rText.resize(static_cast<size_t>(nChars));
    if (::MultiByteToWideChar(CP_ACP, 0, pBytes, static_cast<int>(nBytes), WinBuffer(&rText[0]), nChars) != nChars)
        rText.clear();
}

CString SystemAnsiToText(const char* pBytes, size_t nBytes)
{
    std::u16string text;
    SystemAnsiToText(pBytes, nBytes, text);
    return CString(std::move(text));
}

std::string TextToSystemAnsi(const CString& str)
{
    int n = ::WideCharToMultiByte(CP_ACP, 0, WinText(str), str.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) ::WideCharToMultiByte(CP_ACP, 0, WinText(str), str.GetLength(), s.data(), n, nullptr, nullptr);
    return s;
}

bool SystemAnsiByteTable(char16_t* pTable)
{
    CPINFO info{};
    if (!::GetCPInfo(CP_ACP, &info) || info.MaxCharSize != 1) return false;
    // In a single-byte code page every byte is a character of its own, decoded alone as in a text.
    char16_t table[256];
    for (int b = 0; b < 256; ++b) {
        char ch = static_cast<char>(b);
        wchar_t wch = 0;
        if (::MultiByteToWideChar(CP_ACP, 0, &ch, 1, &wch, 1) != 1) return false;
        table[b] = static_cast<char16_t>(wch);
    }
    std::copy(table, table + 256, pTable);
    return true;
}
