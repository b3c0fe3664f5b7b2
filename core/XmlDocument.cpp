// The site tree and its reader. The reader is deliberately forgiving: it cuts the
// text at "<" and ">", never checks that end tags match and never fails, so any
// text the host hands over gives some tree.
#include "core/XmlDocument.h"

#include <vector>

namespace {

// The tag buffer's first room; it doubles whenever a tag outgrows it.
const size_t kTagBufferStart = 4096;

// Appends n code units to the tag buffer, doubling its room when it is full, so
// that even a very long tag costs linear time.
void AppendToTag(std::u16string& buffer, const char16_t* pch, size_t n)
{
    if (buffer.size() + n > buffer.capacity()) {
        size_t nRoom = buffer.capacity() < kTagBufferStart ? kTagBufferStart : buffer.capacity();
        while (nRoom < buffer.size() + n) nRoom *= 2;
        buffer.reserve(nRoom);
    }
    buffer.append(pch, n);
}

// The text [nFirst, nLast) of s without white space at either end.
std::u16string_view TrimmedRange(std::u16string_view s, size_t nFirst, size_t nLast)
{
    while (nFirst < nLast && IsWhiteSpace(s[nFirst])) ++nFirst;
    while (nLast > nFirst && IsWhiteSpace(s[nLast - 1])) --nLast;
    return s.substr(nFirst, nLast - nFirst);
}

// Gives the element its name and attributes from a tag's inner text. The name
// ends at the first blank; the attributes are name="value" pairs after it.
void FillElement(CXmlElement& element, std::u16string_view inner)
{
    size_t nBlank = inner.find(u' ');
    if (nBlank == std::u16string_view::npos) {
        element.m_strName.Str().assign(inner);
        return;
    }
    element.m_strName.Str().assign(inner.substr(0, nBlank));
    std::u16string_view attrs = TrimmedRange(inner, nBlank + 1, inner.size());

    CString strName;
    size_t nPos = 0;
    while (nPos < attrs.size()) {
        size_t nEquals = attrs.find(u'=', nPos);
        if (nEquals == std::u16string_view::npos) break;
        strName.Str().assign(TrimmedRange(attrs, nPos, nEquals));
        size_t nOpen = attrs.find(u'"', nEquals + 1);
        if (nOpen == std::u16string_view::npos) {
            element.m_attributes.SetAt(strName, u"");
            break;
        }
        size_t nClose = attrs.find(u'"', nOpen + 1);
        // Without a closing quote the value is the rest of the text, and reading stops.
        size_t nEnd = nClose == std::u16string_view::npos ? attrs.size() : nClose;
        std::u16string_view value = attrs.substr(nOpen + 1, nEnd - nOpen - 1);
        while (!value.empty() && value.front() == u'"') value.remove_prefix(1);
        while (!value.empty() && value.back() == u'"') value.remove_suffix(1);
        element.m_attributes[strName].Str().assign(value);
        if (nClose == std::u16string_view::npos) break;
        nPos = nClose + 1;
    }
}

}  // namespace

CXmlElement::~CXmlElement() { DeleteChildren(); }

void CXmlElement::DeleteChildren()
{
    // Before a child is deleted its own children move to the end of this list, so
    // every delete meets an element without children: a deep tree costs no stack.
    while (!m_children.IsEmpty()) {
        CXmlElement* pChild = static_cast<CXmlElement*>(m_children.RemoveHead());
        m_children.SpliceTail(pChild->m_children);
        pChild->m_posChild = nullptr;
        delete pChild;
    }
    m_posChild = nullptr;
}

CString CXmlElement::GetAttribute(const char16_t* pszName) const
{
    CString strValue;
    m_attributes.Lookup(pszName, strValue);
    return strValue;
}

CXmlDocument::CXmlDocument() : m_pCurrent(&m_root) {}

CXmlDocument::~CXmlDocument() = default;

int CXmlDocument::Parse(const char16_t* pszText)
{
    Clear();
    m_strText = pszText;
    if (m_strText.IsEmpty()) return 1;

    CString strTag;
    std::u16string& tag = strTag.Str();
    tag.reserve(kTagBufferStart);
    CString strInner;
    bool bInTag = false;

    const char16_t* p = m_strText.GetString();
    const char16_t* const pEnd = p + m_strText.GetLength();
    while (p < pEnd) {
        if (!bInTag) {
            // Character data is not kept: skip to the next "<" or ">".
            while (p < pEnd && *p != u'<' && *p != u'>') ++p;
            if (p == pEnd) break;
            if (*p == u'<') {
                AppendToTag(tag, p++, 1);
                bInTag = true;
                continue;
            }
            // A ">" outside a tag ends a tag that holds only the ">".
        } else {
            // Inside a tag everything up to the next ">" belongs to it, a "<" included.
            const char16_t* q = p;
            while (q < pEnd && *q != u'>') ++q;
            AppendToTag(tag, p, static_cast<size_t>(q - p));
            p = q;
            if (p == pEnd) break;
        }
        AppendToTag(tag, p++, 1);
        int nKind = ReadTagText(tag, strInner.Str());
        tag.clear();
        HandleTag(nKind, strInner);
        bInTag = false;
    }
    return 1;
}

void CXmlDocument::HandleTag(int nKind, const CString& strInner)
{
    if (nKind < 0) return;
    if (nKind == 0 || nKind == 2) {
        if (m_root.m_strName.IsEmpty()) {
            // The first start tag names the root; it is never closed as such.
            FillElement(m_root, strInner.View());
        } else {
            CXmlElement* pElement = new CXmlElement;
            pElement->m_pParent = m_pCurrent;
            m_pCurrent->m_children.AddTail(pElement);  // owned before anything else can throw
            m_pCurrent = pElement;
            FillElement(*pElement, strInner.View());
        }
    }
    // Every end tag closes the current element, whatever its name.
    if ((nKind == 1 || nKind == 2) && m_pCurrent->m_pParent) m_pCurrent = m_pCurrent->m_pParent;
}

void CXmlDocument::Clear()
{
    m_root.DeleteChildren();
    m_root.m_strName.Empty();
    m_root.m_attributes.RemoveAll();
    m_root.m_pParent = nullptr;
    m_root.m_posChild = m_root.m_children.GetHeadPosition();
    m_pCurrent = &m_root;
}

int CXmlDocument::ReadTag(const CString& strTag, CString& strInner)
{
    return ReadTagText(strTag.View(), strInner.Str());
}

int CXmlDocument::ReadTagText(std::u16string_view tag, std::u16string& inner)
{
    inner.clear();
    int nKind = 0;
    size_t i = 0;
    while (i < tag.size()) {
        char16_t ch = tag[i];
        if (i > 0 && tag[i - 1] == u'<') {
            if (ch == u'!' || ch == u'?') return -1;  // declaration, comment, processing instruction
            if (ch == u'/') nKind = 1;
            else if (ch != u'<' && ch != u'>') inner += ch;
            ++i;
        } else if (ch == u'>') {
            if (i > 0 && tag[i - 1] == u'/') {
                if (!inner.empty()) inner.pop_back();  // the "/" copied before
                nKind = 2;
            }
            ++i;
        } else if (ch == u'<') {
            ++i;
        } else {
            // A run without "<" or ">" is copied whole: no rule looks inside it.
            size_t j = i + 1;
            while (j < tag.size() && tag[j] != u'<' && tag[j] != u'>') ++j;
            inner.append(tag.data() + i, j - i);
            i = j;
        }
    }
    return nKind;
}

CXmlElement* CXmlDocument::GetFirstChild(CXmlElement* pElement)
{
    if (!pElement) return nullptr;
    pElement->m_posChild = pElement->m_children.GetHeadPosition();
    return GetNextChild(pElement);
}

CXmlElement* CXmlDocument::GetNextChild(CXmlElement* pElement)
{
    if (!pElement || !pElement->m_posChild) return nullptr;
    return static_cast<CXmlElement*>(pElement->m_children.GetNext(pElement->m_posChild));
}

CXmlElement* CXmlDocument::FindElementByName(const char16_t* pszName, CXmlElement* pStart)
{
    // Depth first in document order, with the child cursors as the walk's state:
    // each element on the stack resumes its own walk where its cursor stands, so
    // a deep tree costs heap, not call stack.
    CXmlElement* pParent = pStart ? pStart : &m_root;
    std::vector<CXmlElement*> stack;
    CXmlElement* pChild = GetFirstChild(pParent);
    for (;;) {
        if (!pChild) {
            if (stack.empty()) return nullptr;
            pParent = stack.back();
            stack.pop_back();
            pChild = GetNextChild(pParent);
            continue;
        }
        if (pChild->GetAttribute(u"name").CompareNoCase(pszName) == 0) return pChild;
        stack.push_back(pParent);
        pParent = pChild;
        pChild = GetFirstChild(pParent);
    }
}
