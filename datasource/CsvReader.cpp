// The file is read whole; each LF-separated piece is decoded on its own, straight from the
// bytes, so that no decoded copy of the whole file is held beside the lines. LF never occurs
// inside a character of UTF-16 code unit pairs split at even offsets, nor as a trail byte of an
// ANSI code page, so cutting before decoding gives the same lines as decoding first.
#include "datasource/CsvReader.h"

#include <climits>
#include <cstring>

#include "platform/FileBytes.h"
#include "platform/SystemCodePage.h"

namespace {

// Removes every CR, trims, and appends the line when something is left. CR is white space,
// so trimming first leaves the same text and spares the removal for the usual CR LF line end.
void AddLine(CString&& strLine, CStringArray& rLines, bool bMayHoldCr = true)
{
    strLine.Trim();
    if (bMayHoldCr && strLine.Find(u'\r') >= 0) strLine.Remove(u'\r');
    if (!strLine.IsEmpty()) rLines.Add(std::move(strLine));
}

bool IsAsciiWhiteSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

void AddAnsiLines(const char* pText, size_t nLength, CStringArray& rLines)
{
    const char* p = pText;
    const char* const pEnd = pText + nLength;
    // One slot per piece up front, so that the list is not copied as it grows.
    size_t nPieces = 1;
    for (const char* q = p; (q = static_cast<const char*>(std::memchr(q, '\n', static_cast<size_t>(pEnd - q)))); ++q)
        ++nPieces;
    if (nPieces < static_cast<size_t>(INT_MAX - rLines.GetSize())) rLines.Reserve(rLines.GetSize() + static_cast<int>(nPieces));
    for (;;) {
        const char* pLf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(pEnd - p)));
        const char* pPieceEnd = pLf ? pLf : pEnd;
        // Blanks, tabs and CRs are white space in every ANSI code page (never a trail byte):
        // they are cut before decoding; the trimming after it takes the other white space.
        const char* pFirst = p;
        while (pFirst < pPieceEnd && IsAsciiWhiteSpace(*pFirst)) ++pFirst;
        while (pPieceEnd > pFirst && IsAsciiWhiteSpace(pPieceEnd[-1])) --pPieceEnd;
        size_t n = static_cast<size_t>(pPieceEnd - pFirst);
        if (n > 0) AddLine(SystemAnsiToText(pFirst, n), rLines, std::memchr(pFirst, '\r', n) != nullptr);
        if (!pLf) break;
        p = pLf + 1;
    }
}

void AddUtf16Lines(const char* pBytes, size_t nUnits, CStringArray& rLines)
{
    std::u16string piece;
    size_t i = 0;
    for (;;) {
        piece.clear();
        for (; i < nUnits; ++i) {
            char16_t ch = static_cast<char16_t>(static_cast<unsigned char>(pBytes[2 * i]) |
                                                (static_cast<unsigned char>(pBytes[2 * i + 1]) << 8));
            if (ch == u'\n') break;
            piece += ch;
        }
        AddLine(CString(piece), rLines);
        if (i >= nUnits) break;
        ++i;
    }
}

}  // namespace

int ReadCsvLines(const char16_t* pszFileName, CStringArray& rLines)
{
    try {
        CFileBytes bytes;
        if (!ReadFileBytes(pszFileName, bytes)) return 0;
        const char* p = bytes.Data();
        if (bytes.m_nSize >= 2 && static_cast<unsigned char>(p[0]) == 0xFF && static_cast<unsigned char>(p[1]) == 0xFE) {
            // UTF-16 little-endian with its mark, which stays in the text; an odd last byte is dropped.
            AddUtf16Lines(p, bytes.m_nSize / 2, rLines);
        } else {
            // 8-bit text in the ANSI code page; a zero byte ends it.
            const void* pZero = std::memchr(p, 0, bytes.m_nSize);
            AddAnsiLines(p, pZero ? static_cast<size_t>(static_cast<const char*>(pZero) - p) : bytes.m_nSize, rLines);
        }
        return 1;
    } catch (...) {
        // Exhausted memory while reading or splitting: the lines added so far stay.
        return 0;
    }
}
