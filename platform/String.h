// CString: a text of UTF-16 code units, the module's one string type.
//
// Literals are written as u"..." (char16_t) on every platform; conversion to
// wchar_t for Win32 happens in Win32 files only (see WinText_win.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char16_t* psz);                 // null reads as the empty text
    CString(const char16_t* pch, int nLength);    // exactly nLength code units
    CString(std::u16string_view sv) : m_str(sv) {}
    CString(std::u16string&& str) : m_str(std::move(str)) {}
    CString(char16_t ch, int nRepeat = 1);

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    const char16_t* GetString() const { return m_str.c_str(); }
    operator const char16_t*() const { return m_str.c_str(); }
    const std::u16string& Str() const { return m_str; }
    std::u16string& Str() { return m_str; }
    std::u16string_view View() const { return m_str; }

    // Out-of-range indexes read as NUL instead of reading past the text.
    char16_t GetAt(int nIndex) const;
    void SetAt(int nIndex, char16_t ch);
    void Preallocate(int nLength) { if (nLength > 0) m_str.reserve(static_cast<size_t>(nLength)); }

    CString& operator=(const char16_t* psz);
    CString& operator+=(const CString& str) { m_str += str.m_str; return *this; }
    CString& operator+=(const char16_t* psz);
    CString& operator+=(char16_t ch) { m_str += ch; return *this; }
    CString& operator+=(std::u16string_view sv) { m_str += sv; return *this; }
    void Append(const char16_t* pch, int nLength);

    // Ordinal comparison of code units; < 0, 0 or > 0.
    int Compare(const char16_t* psz) const;
    // Comparison after lower-casing both texts (see MakeLower).
    int CompareNoCase(const char16_t* psz) const;

    // Position of the first match at or after nStart, or -1.
    int Find(char16_t ch, int nStart = 0) const;
    int Find(const char16_t* pszSub, int nStart = 0) const;
    // Position of the last occurrence of ch, or -1.
    int ReverseFind(char16_t ch) const;

    // Substrings; counts and positions are clamped to the text.
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;

    // White space: blank, tab, LF, VT, FF, CR and the Unicode spaces; U+FEFF is not white space.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& TrimRight(char16_t ch);  // removes every trailing ch

    CString& MakeLower();
    CString& MakeUpper();
    // Removes every ch; returns how many were removed.
    int Remove(char16_t ch);
    // Replaces every occurrence; returns how many were replaced.
    int Replace(char16_t chOld, char16_t chNew);
    int Replace(const char16_t* pszOld, const char16_t* pszNew);

    // UTF-8 conversions; ill-formed input becomes U+FFFD.
    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_str != b.m_str; }
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }
    friend bool operator==(const CString& a, const char16_t* b) { return a.Compare(b) == 0; }
    friend bool operator!=(const CString& a, const char16_t* b) { return a.Compare(b) != 0; }

private:
    std::u16string m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char16_t* b);
CString operator+(const char16_t* a, const CString& b);
CString operator+(const CString& a, char16_t b);

// True for the code units CString::Trim removes.
bool IsWhiteSpace(char16_t ch);
// Lower-case and upper-case mapping of one code unit (ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic).
char16_t ToLowerChar(char16_t ch);
char16_t ToUpperChar(char16_t ch);
// Length of a NUL-terminated UTF-16 text; 0 for null.
size_t TextLength(const char16_t* psz);

// Prints a CString in test failure messages as UTF-8.
#include <ostream>
inline std::ostream& operator<<(std::ostream& os, const CString& s) { return os << s.ToUtf8(); }
