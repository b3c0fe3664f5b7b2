// The site tree and its reader. The reader is deliberately forgiving: it cuts the
// text at "<" and ">", never checks that end tags match and never fails, so any
// text the host hands over gives some tree.
#include "core/XmlDocument.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform/UnitScan.h"

namespace {

// The inner text buffer's first room, for the rare tag that holds a "<" or ">"
// of its own and so has to be copied; it doubles whenever a tag outgrows it, so
// that even a very long tag costs linear time.
const size_t kTagBufferStart = 4096;

// Elements in the first block of a tree, and the most bytes in one block:
// blocks double in size, so a big tree needs few of them and a small one
// wastes little; the largest stays below the size at which the C run time
// maps fresh pages for each block.
const size_t kFirstBlockElements = 16;
const size_t kMostBlockBytes = 64 * 1024;

// True for "<" and ">" (0x3C and 0x3E): one test for the reader's inner loops.
inline bool IsAngle(char16_t ch) { return (ch | 2) == u'>'; }

// The first "<" or ">" in [p, pEnd), or pEnd. Most of the text is tag content and character
// data without either, so eight code units are tested at a time: a unit is "<" or ">"
// exactly when, with bit 1 set, it equals 0x3E.
const char16_t* FindAngle(const char16_t* p, const char16_t* pEnd)
{
    size_t nEnd = static_cast<size_t>(pEnd - p);
    p += SkipPlainBlocks(p, 0, nEnd, [](__m128i w) { return UnitsEqual(_mm_or_si128(w, _mm_set1_epi16(2)), u'>'); });
    while (p < pEnd && !IsAngle(*p)) ++p;
    return p;
}

// IsWhiteSpace, answering the common printable ASCII characters at once.
inline bool IsBlank(char16_t ch) { return (ch <= u' ' || ch >= 0x7F) && IsWhiteSpace(ch); }

// The text [nFirst, nLast) of s without white space at either end.
std::u16string_view TrimmedRange(std::u16string_view s, size_t nFirst, size_t nLast)
{
    while (nFirst < nLast && IsBlank(s[nFirst])) ++nFirst;
    while (nLast > nFirst && IsBlank(s[nLast - 1])) --nLast;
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

    size_t nPos = 0;
    while (nPos < attrs.size()) {
        size_t nEquals = attrs.find(u'=', nPos);
        if (nEquals == std::u16string_view::npos) break;
        std::u16string_view name = TrimmedRange(attrs, nPos, nEquals);
        size_t nOpen = attrs.find(u'"', nEquals + 1);
        if (nOpen == std::u16string_view::npos) {
            element.m_attributes[name].Empty();
            break;
        }
        size_t nClose = attrs.find(u'"', nOpen + 1);
        // Without a closing quote the value is the rest of the text, and reading stops.
        size_t nEnd = nClose == std::u16string_view::npos ? attrs.size() : nClose;
        std::u16string_view value = attrs.substr(nOpen + 1, nEnd - nOpen - 1);
        while (!value.empty() && value.front() == u'"') value.remove_prefix(1);
        while (!value.empty() && value.back() == u'"') value.remove_suffix(1);
        element.m_attributes[name].Str().assign(value);
        if (nClose == std::u16string_view::npos) break;
        nPos = nClose + 1;
    }
}

// True when the tag's only "<" and ">" are its first and last characters, or
// when it is a lone ">".
bool IsPlainTag(std::u16string_view tag)
{
    if (tag.empty() || tag.back() != u'>') return false;
    if (tag.size() == 1) return true;
    if (tag.front() != u'<') return false;
    for (size_t i = 1; i + 1 < tag.size(); ++i)
        if (IsAngle(tag[i])) return false;
    return true;
}

}  // namespace

struct CXmlDocument::CElementBlocks::CBlock {
    CBlock* pNext;  // the block made before this one
};

namespace {

// Where a block's elements start: after its header, suitably aligned.
const size_t kBlockHeader =
    (sizeof(void*) + alignof(CXmlElement) - 1) / alignof(CXmlElement) * alignof(CXmlElement);
const size_t kMostBlockElements = std::max<size_t>(kFirstBlockElements, (kMostBlockBytes - kBlockHeader) / sizeof(CXmlElement));

}  // namespace

void* CXmlDocument::CElementBlocks::Allocate()
{
    if (m_nUsed == m_nRoom) {
        size_t nRoom = m_nRoom == 0 ? kFirstBlockElements : std::min(m_nRoom * 2, kMostBlockElements);
        void* pMemory = ::operator new(kBlockHeader + nRoom * sizeof(CXmlElement));
        CBlock* pBlock = static_cast<CBlock*>(pMemory);
        pBlock->pNext = m_pBlocks;
        m_pBlocks = pBlock;
        m_nRoom = nRoom;
        m_nUsed = 0;
    }
    unsigned char* pElements = reinterpret_cast<unsigned char*>(m_pBlocks) + kBlockHeader;
    return pElements + m_nUsed++ * sizeof(CXmlElement);
}

void CXmlDocument::CElementBlocks::Release()
{
    while (m_pBlocks) {
        CBlock* pNext = m_pBlocks->pNext;
        ::operator delete(m_pBlocks);
        m_pBlocks = pNext;
    }
    m_nUsed = m_nRoom = 0;
}

CXmlElement::~CXmlElement() { DeleteChildren(); }

void CXmlElement::DeleteChildren()
{
    // Before a child is deleted its own children move to the end of this list, so
    // every delete meets an element without children: a deep tree costs no stack.
    while (!m_children.IsEmpty()) {
        CXmlElement* pChild = static_cast<CXmlElement*>(m_children.RemoveHead());
        m_children.SpliceTail(pChild->m_children);
        pChild->m_posChild = nullptr;
        if (pChild->m_bInBlock) pChild->~CXmlElement();
        else delete pChild;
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

// The root's children go before the blocks that hold them.
CXmlDocument::~CXmlDocument() { m_root.DeleteChildren(); }

int CXmlDocument::Parse(const char16_t* pszText)
{
    Clear();
    m_strText = pszText;

    // A tag always is one range of the text, from its "<" (or from a stray ">")
    // to its ">", so it is read where it stands; only a tag with a "<" inside
    // is copied.
    std::u16string buffer;
    const char16_t* p = m_strText.GetString();
    const char16_t* const pEnd = p + m_strText.GetLength();
    for (;;) {
        // Character data is not kept: skip to the next "<" or ">".
        p = FindAngle(p, pEnd);
        if (p == pEnd) break;
        const char16_t* pTag = p;
        bool bPlain = true;
        if (*p == u'<') {
            // Inside a tag everything up to the next ">" belongs to it, a "<" included.
            for (;;) {
                p = FindAngle(p + 1, pEnd);
                if (p == pEnd || *p == u'>') break;
                bPlain = false;
            }
            if (p == pEnd) break;  // a tag left open at the end is ignored
        }
        // A ">" outside a tag ends a tag that holds only the ">".
        ++p;
        std::u16string_view tag(pTag, static_cast<size_t>(p - pTag));
        std::u16string_view inner;
        int nKind;
        if (bPlain) {
            nKind = ReadPlainTag(tag, inner);
        } else {
            if (buffer.capacity() < kTagBufferStart) buffer.reserve(kTagBufferStart);
            nKind = ReadTagText(tag, buffer);
            inner = buffer;
        }
        HandleTag(nKind, inner);
    }
    return 1;
}

void CXmlDocument::HandleTag(int nKind, std::u16string_view inner)
{
    if (nKind < 0) return;
    if (nKind == 0 || nKind == 2) {
        if (m_root.m_strName.IsEmpty()) {
            // The first start tag names the root; it is never closed as such.
            FillElement(m_root, inner);
        } else {
            CXmlElement* pElement = new (m_blocks.Allocate()) CXmlElement;
            pElement->m_bInBlock = true;
            pElement->m_pParent = m_pCurrent;
            m_pCurrent->m_children.AddTail(pElement);  // owned before anything else can throw
            m_pCurrent = pElement;
            FillElement(*pElement, inner);
        }
    }
    // Every end tag closes the current element, whatever its name.
    if ((nKind == 1 || nKind == 2) && m_pCurrent->m_pParent) m_pCurrent = m_pCurrent->m_pParent;
}

void CXmlDocument::Clear()
{
    m_root.DeleteChildren();
    m_blocks.Release();
    m_root.m_strName.Empty();
    m_root.m_attributes.RemoveAll();
    m_root.m_pParent = nullptr;
    m_root.m_posChild = m_root.m_children.GetHeadPosition();
    m_pCurrent = &m_root;
}

int CXmlDocument::ReadTag(const CString& strTag, CString& strInner)
{
    std::u16string_view tag = strTag.View();
    if (!IsPlainTag(tag)) return ReadTagText(tag, strInner.Str());
    std::u16string_view inner;
    int nKind = ReadPlainTag(tag, inner);
    strInner.Str().assign(inner);
    return nKind;
}

int CXmlDocument::ReadPlainTag(std::u16string_view tag, std::u16string_view& inner)
{
    // The general rules below, with no "<" or ">" between the ends: only the
    // character after "<" and the one before ">" can mean anything.
    inner = std::u16string_view();
    if (tag.size() < 2) return 0;  // a lone ">"
    size_t nFirst = 1;
    size_t nLast = tag.size() - 1;
    int nKind = 0;
    if (nLast > 1) {
        if (tag[1] == u'!' || tag[1] == u'?') return -1;
        if (tag[1] == u'/') {
            nKind = 1;
            nFirst = 2;
        }
    }
    if (nLast > 1 && tag[nLast - 1] == u'/') {
        nKind = 2;
        if (nLast > nFirst) --nLast;  // the "/" was part of the inner text
    }
    inner = tag.substr(nFirst, nLast - nFirst);
    return nKind;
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
