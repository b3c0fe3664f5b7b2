#include "host/SiteText.h"

#include <vector>

#include "host/CommandLine.h"

namespace {

// Deeper levels keep this indentation, so that a very deep tree prints in linear size.
const int kMaxIndentLevel = 40;

CString DecodeUtf16(const std::string& strBytes, size_t nStart, bool bBigEndian)
{
    std::u16string text;
    text.reserve((strBytes.size() - nStart) / 2);
    size_t i = nStart;
    for (; i + 1 < strBytes.size(); i += 2) {
        unsigned b0 = static_cast<unsigned char>(strBytes[i]);
        unsigned b1 = static_cast<unsigned char>(strBytes[i + 1]);
        text += static_cast<char16_t>(bBigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0));
    }
    if (i < strBytes.size()) text += u'\uFFFD';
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
