#include "host/SiteText.h"

#include <cstring>
#include <vector>

#include "host/CommandLine.h"

namespace {

// Deeper levels keep this indentation, so that a very deep tree prints in linear size.
const int kMaxIndentLevel = 40;

CString DecodeUtf16(const std::string& strBytes, size_t nStart, bool bBigEndian)
{
    // The room is taken once; little-endian units are the machine's own and are copied whole.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "little-endian units are copied as they are");
    const size_t nUnits = (strBytes.size() - nStart) / 2;
    const bool bOdd = (strBytes.size() - nStart) % 2 != 0;
    std::u16string text(nUnits + (bOdd ? 1 : 0), u'\0');
    if (!bBigEndian) {
        std::memcpy(&text[0], strBytes.data() + nStart, nUnits * sizeof(char16_t));
    } else {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(strBytes.data()) + nStart;
        for (size_t i = 0; i < nUnits; ++i) text[i] = static_cast<char16_t>(p[2 * i] << 8 | p[2 * i + 1]);
    }
    if (bOdd) text[nUnits] = u'\uFFFD';
    return CString(std::move(text));
}

}  // namespace

CString DecodeTextFile(const std::string& strBytes)
{
    auto startsWith = [&strBytes](const char* pszMark) { return strBytes.rfind(pszMark, 0) == 0; };
    if (startsWith("\xFF\xFE")) return DecodeUtf16(strBytes, 2, false);
    if (startsWith("\xFE\xFF")) return DecodeUtf16(strBytes, 2, true);
    std::string_view utf8(strBytes);
    if (startsWith("\xEF\xBB\xBF")) utf8.remove_prefix(3);
    return CString::FromUtf8(utf8);
}

std::string DescribeSiteElement(const CXmlElement& element)
{
    std::string out = element.m_strName.IsEmpty() ? "(no name)" : TerminalText(element.m_strName);
    for (const CXmlAttribute& attribute : element.Attributes())
        out += " " + TerminalText(attribute.first) + "=\"" + TerminalText(attribute.second) + "\"";
    return out;
}

std::string DescribeSiteTree(const CXmlElement& root)
{
    if (root.m_strName.IsEmpty() && root.Attributes().IsEmpty() && !root.HasChildren()) return "(empty tree)\n";
    std::string out;
    // Each entry: an element whose children are being printed and the position of
    // the next one. The elements' own cursors are left alone.
    struct CLevel {
        const CXmlElement* pElement;
        const CXmlElement* pNext;  // the next child to print
    };
    std::vector<CLevel> stack;
    const CXmlElement* pElement = &root;
    for (;;) {
        int nLevel = static_cast<int>(stack.size());
        if (nLevel > kMaxIndentLevel) {
            out.append(static_cast<size_t>(kMaxIndentLevel) * 3, ' ');
            out += "(level " + std::to_string(nLevel) + ") ";
        } else {
            out.append(static_cast<size_t>(nLevel) * 3, ' ');
        }
        out += DescribeSiteElement(*pElement) + "\n";
        stack.push_back({pElement, pElement->GetFirstChildElement()});
        pElement = nullptr;
        while (!stack.empty() && !pElement) {
            CLevel& top = stack.back();
            pElement = top.pNext;
            if (pElement) top.pNext = pElement->GetNextSiblingElement();
            else stack.pop_back();
        }
        if (!pElement) return out;
    }
}
