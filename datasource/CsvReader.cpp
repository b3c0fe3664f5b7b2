#include "datasource/CsvReader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/SystemCodePage.h"
#include "platform/FileBytes.h"

namespace {

// Appends the LF-separated lines of the text: CRs dropped, trimmed, empty ones skipped.
void AppendLines(const std::u16string& text, CStringArray& rLines)
{
    rLines.Reserve(rLines.GetSize() + static_cast<int>(std::count(text.begin(), text.end(), u'\n')) + 1);
    const size_t nSize = text.size();
    size_t nStart = 0;
    while (nStart <= nSize) {
        size_t nEnd = text.find(u'\n', nStart);
        if (nEnd == std::u16string::npos) nEnd = nSize;
        // CR is white space, so trimming the raw piece gives the bounds the piece has after its CRs are removed.
        size_t nFirst = nStart, nLast = nEnd;
        while (nFirst < nLast && IsWhiteSpace(text[nFirst])) ++nFirst;
        while (nLast > nFirst && IsWhiteSpace(text[nLast - 1])) --nLast;
        if (nLast > nFirst) {
            CString strLine(text.data() + nFirst, static_cast<int>(nLast - nFirst));
            if (strLine.Find(u'\r') >= 0) strLine.Remove(u'\r');
            rLines.Add(std::move(strLine));
        }
        nStart = nEnd + 1;
    }
}

}  // namespace

int ReadCsvLines(const char16_t* pszFileName, CStringArray& rLines)
{
    try {
        std::u16string text;
        {
            std::string bytes;
            if (!ReadFileBytes(pszFileName, bytes)) return 0;
            if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                static_cast<unsigned char>(bytes[1]) == 0xFE) {
                // UTF-16 little-endian with its mark, which stays in the text; an odd last byte is dropped.
                text.resize(bytes.size() / 2);
                for (size_t i = 0; i < text.size(); ++i)
                    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                    (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
            } else {
                // 8-bit text in the ANSI code page; a zero byte ends it.
                const void* pZero = std::memchr(bytes.data(), 0, bytes.size());
                size_t nLength = pZero ? static_cast<size_t>(static_cast<const char*>(pZero) - bytes.data()) : bytes.size();
                text = std::move(SystemAnsiToText(bytes.data(), nLength).Str());
            }
        }
        AppendLines(text, rLines);
        return 1;
    } catch (...) {
        // Exhausted memory while reading or splitting: the lines added so far stay.
        return 0;
    }
}
