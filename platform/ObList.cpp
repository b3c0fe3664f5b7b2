#include "platform/ObList.h"

CObList::~CObList() { RemoveAll(); }

POSITION CObList::AddTail(CObject* p)
{
    CNode* pNode = new CNode{nullptr, m_pTail, p};
    if (m_pTail) m_pTail->pNext = pNode;
    else m_pHead = pNode;
    m_pTail = pNode;
    ++m_nCount;
    return reinterpret_cast<POSITION>(pNode);
}

POSITION CObList::AddHead(CObject* p)
{
    CNode* pNode = new CNode{m_pHead, nullptr, p};
    if (m_pHead) m_pHead->pPrev = pNode;
    else m_pTail = pNode;
    m_pHead = pNode;
    ++m_nCount;
    return reinterpret_cast<POSITION>(pNode);
}

CObject* CObList::GetNext(POSITION& rPos) const
{
    CNode* pNode = reinterpret_cast<CNode*>(rPos);
    if (!pNode) return nullptr;
    rPos = reinterpret_cast<POSITION>(pNode->pNext);
    return pNode->pData;
}

CObject* CObList::GetAt(POSITION pos) const
{
    CNode* pNode = reinterpret_cast<CNode*>(pos);
    return pNode ? pNode->pData : nullptr;
}

CObject* CObList::RemoveHead()
{
    if (!m_pHead) return nullptr;
    CObject* p = m_pHead->pData;
    RemoveAt(reinterpret_cast<POSITION>(m_pHead));
    return p;
}

void CObList::RemoveAt(POSITION pos)
{
    CNode* pNode = reinterpret_cast<CNode*>(pos);
    if (!pNode) return;
    if (pNode->pPrev) pNode->pPrev->pNext = pNode->pNext;
    else m_pHead = pNode->pNext;
    if (pNode->pNext) pNode->pNext->pPrev = pNode->pPrev;
    else m_pTail = pNode->pPrev;
    delete pNode;
    --m_nCount;
}

void CObList::RemoveAll()
{
    for (CNode* p = m_pHead; p;) {
        CNode* pNext = p->pNext;
        delete p;
        p = pNext;
    }
    m_pHead = m_pTail = nullptr;
    m_nCount = 0;
}

void CObList::SpliceTail(CObList& rOther)
{
    if (&rOther == this || !rOther.m_pHead) return;
    if (m_pTail) {
        m_pTail->pNext = rOther.m_pHead;
        rOther.m_pHead->pPrev = m_pTail;
    } else {
        m_pHead = rOther.m_pHead;
    }
    m_pTail = rOther.m_pTail;
    m_nCount += rOther.m_nCount;
    rOther.m_pHead = rOther.m_pTail = nullptr;
    rOther.m_nCount = 0;
}
