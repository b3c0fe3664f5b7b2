// Minimal tree operations; the reader fills the tree from the host's text.
#include "core/XmlDocument.h"

CXmlElement::~CXmlElement() { DeleteChildren(); }

void CXmlElement::DeleteChildren()
{
    while (!m_children.IsEmpty()) delete static_cast<CXmlElement*>(m_children.RemoveHead());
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
    return 1;
}

void CXmlDocument::Clear()
{
    m_root.DeleteChildren();
    m_root.m_strName.Empty();
    m_root.m_attributes.RemoveAll();
    m_root.m_pParent = nullptr;
    m_pCurrent = &m_root;
}

int CXmlDocument::ReadTag(const CString&, CString& strInner)
{
    strInner.Empty();
    return -1;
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

CXmlElement* CXmlDocument::FindElementByName(const char16_t*, CXmlElement*)
{
    return nullptr;
}
