#include "host/PageWriter.h"

#include <algorithm>
#include <memory>

#include "platform/ScanBlock.h"

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsPlaceholderAt(const char16_t* p, const char16_t* pEnd)
{
    return pEnd - p >= 4 && p[1] == u'I' && p[2] == u'D' && p[3] == u'$';
}

// All ones in each of the eight code units that is not ASCII or is "$".
inline CScanBlock NotPlainAscii(CScanBlock w) { return w.UnitsAbove(0x7F) | w.EqualUnits(u'$'); }

// Collects the page in a buffer of its own and hands it to the sink a piece at a time, so
// that the page is never held whole: the head text of a large local file is hundreds of
// megabytes.
class CPageBuffer {
public:
    explicit CPageBuffer(const CPageSink& sink) : m_sink(sink), m_pBuffer(new char[kCapacity]) {}

    void Put(const std::string& str) { for (char ch : str) PutByte(ch); }
    void Put(const char* psz) { for (; *psz; ++psz) PutByte(*psz); }
    // The text in UTF-8, every "$ID$" replaced by the id; a lone surrogate becomes U+FFFD.
    void PutText(const CString& strText, const std::string& strId);
    // Hands the rest to the sink; false when the sink refused any piece.
    bool Flush()
    {
        if (m_bOk && m_nUsed > 0) m_bOk = m_sink(m_pBuffer.get(), m_nUsed);
        m_nUsed = 0;
        return m_bOk;
    }

private:
    static const size_t kCapacity = 1 << 20;
    void PutByte(char ch)
    {
        m_pBuffer[m_nUsed++] = ch;
        if (m_nUsed == kCapacity) Flush();
    }

    const CPageSink& m_sink;
    std::unique_ptr<char[]> m_pBuffer;
    size_t m_nUsed = 0;
    bool m_bOk = true;
};

void CPageBuffer::PutText(const CString& strText, const std::string& strId)
{
    const char16_t* p = strText.GetString();
    const char16_t* const pEnd = p + strText.GetLength();
    while (p < pEnd) {
        // Plain ASCII, the bulk of every page, goes straight into the buffer.
        char* pOut = m_pBuffer.get() + m_nUsed;
        char* const pOutEnd = m_pBuffer.get() + kCapacity;
        // Sixteen code units at a time, checked and narrowed in one go: the sixteen bytes are
        // stored whatever they hold, and the units before the first that is not ASCII or is "$"
        // are kept (the room is there; what follows writes over the rest). Then eight.
        size_t nAvail = std::min(static_cast<size_t>(pEnd - p), static_cast<size_t>(pOutEnd - pOut));
        size_t i = 0;
        while (nAvail - i >= 16) {
            CScanBlock a = CScanBlock::Load(p + i), b = CScanBlock::Load(p + i + 8);
            CScanBlock::NarrowUnits(a, b).Store(pOut + i);
            // One bit for each unit: the all-ones words narrow to all-ones bytes.
            unsigned nMask = CScanBlock::NarrowSignedUnits(NotPlainAscii(a), NotPlainAscii(b)).ByteMask();
            if (nMask != 0) {
                i += static_cast<size_t>(__builtin_ctz(nMask));
                break;
            }
            i += 16;
        }
        while (nAvail - i >= 8) {
            CScanBlock w = CScanBlock::Load(p + i);
            if (NotPlainAscii(w).AnyTopBit()) break;
            CScanBlock::NarrowUnits(w, w).StoreLow(pOut + i);
            i += 8;
        }
        p += i;
        pOut += i;
        while (p < pEnd && pOut < pOutEnd && *p < 0x80 && *p != u'$') *pOut++ = static_cast<char>(*p++);
        m_nUsed = static_cast<size_t>(pOut - m_pBuffer.get());
        if (m_nUsed == kCapacity) Flush();
        if (p == pEnd || (*p < 0x80 && *p != u'$')) continue;
        char32_t cp = *p++;
        if (cp == u'$') {
            if (IsPlaceholderAt(p - 1, pEnd)) {
                Put(strId);
                p += 3;
            } else {
                PutByte('$');
            }
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF && p < pEnd && *p >= 0xDC00 && *p <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (*p++ - 0xDC00);
        else if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
        if (cp < 0x800) {
            PutByte(static_cast<char>(0xC0 | (cp >> 6)));
        } else if (cp < 0x10000) {
            PutByte(static_cast<char>(0xE0 | (cp >> 12)));
            PutByte(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        } else {
            PutByte(static_cast<char>(0xF0 | (cp >> 18)));
            PutByte(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            PutByte(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        }
        PutByte(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

bool IsValidElementId(const std::string& strId)
{
    if (strId.empty() || !IsAsciiLetter(strId[0])) return false;
    for (char c : strId)
        if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '_') return false;
    return true;
}

bool WritePage(const std::vector<CPageObject>& objects, const CPageSink& sink)
{
    CPageBuffer page(sink);
    for (const CPageObject& o : objects) page.PutText(o.m_strStart, o.m_strId.ToUtf8());
    page.Put("<!DOCTYPE html>\r\n");
    page.Put("<html lang=\"en\">\r\n");
    page.Put("<head>\r\n");
    page.Put("<meta charset=\"utf-8\">\r\n");
    page.Put("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n");
    page.Put("<title>Ordalen</title>\r\n");
    for (const CPageObject& o : objects) {
        std::string strId = o.m_strId.ToUtf8();
        if (!o.m_strCss.IsEmpty()) {
            page.Put("<style>\r\n");
            page.PutText(o.m_strCss, strId);
            page.Put("</style>\r\n");
        }
        page.PutText(o.m_strHead, strId);
    }
    page.Put("</head>\r\n");
    page.Put("<body>\r\n");
    for (const CPageObject& o : objects) page.PutText(o.m_strBody, o.m_strId.ToUtf8());
    page.Put("</body>\r\n");
    page.Put("</html>\r\n");
    return page.Flush();
}

std::string ComposePage(const std::vector<CPageObject>& objects)
{
    std::string page;
    WritePage(objects, [&page](const char* p, size_t n) { page.append(p, n); return true; });
    return page;
}
