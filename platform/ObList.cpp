#include "platform/ObList.h"

#include <algorithm>
#include <new>

namespace {

// Nodes in a list's first block and the most in one block.
const int kFirstBlockNodes = 4;
const int kMostBlockNodes = 256;

}  // namespace

CObList::~CObList() { RemoveAll(); }

CObList::CNode* CObList::NewNode(CNode* pNext, CNode* pPrev, CObject* pData)
{
    if (!m_pFree) {
        // Each block doubles the list's room, so n nodes cost about log n blocks.
        int nNodes = std::min(std::max(m_nRoom, kFirstBlockNodes), kMostBlockNodes);
        void* pMemory = ::operator new(sizeof(CBlock) + static_cast<size_t>(nNodes) * sizeof(CNode));
        CBlock* pBlock = static_cast<CBlock*>(pMemory);
        pBlock->pNext = m_pBlocks;
        m_pBlocks = pBlock;
        if (!m_pLastBlock) m_pLastBlock = pBlock;
        m_nRoom += nNodes;
        CNode* pNodes = reinterpret_cast<CNode*>(pBlock + 1);
        for (int i = nNodes - 1; i >= 0; --i) {
            pNodes[i].pNext = m_pFree;
            m_pFree = &pNodes[i];
        }
    }
    CNode* pNode = m_pFree;
    m_pFree = pNode->pNext;
    pNode->pNext = pNext;
    pNode->pPrev = pPrev;
    pNode->pData = pData;
    return pNode;
}

void CObList::FreeNode(CNode* pNode)
{
    pNode->pNext = m_pFree;
    m_pFree = pNode;
    if (--m_nCount == 0) FreeBlocks();
}

void CObList::FreeBlocks()
{
    while (m_pBlocks) {
        CBlock* pNext = m_pBlocks->pNext;
        ::operator delete(m_pBlocks);
        m_pBlocks = pNext;
    }
    m_pLastBlock = nullptr;
    m_pFree = nullptr;
    m_nRoom = 0;
}

POSITION CObList::AddTail(CObject* p)
{
    CNode* pNode = NewNode(nullptr, m_pTail, p);
    if (m_pTail) m_pTail->pNext = pNode;
    else m_pHead = pNode;
    m_pTail = pNode;
    ++m_nCount;
    return reinterpret_cast<POSITION>(pNode);
}

POSITION CObList::AddHead(CObject* p)
{
    CNode* pNode = NewNode(m_pHead, nullptr, p);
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
    FreeNode(pNode);
}

void CObList::RemoveAll()
{
    m_pHead = m_pTail = nullptr;
    m_nCount = 0;
    FreeBlocks();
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
    // The nodes' blocks come along; the other list's free nodes stay unused in
    // them until this list frees its blocks.
    rOther.m_pLastBlock->pNext = m_pBlocks;
    m_pBlocks = rOther.m_pBlocks;
    if (!m_pLastBlock) m_pLastBlock = rOther.m_pLastBlock;
    m_nRoom += rOther.m_nRoom;
    rOther.m_pHead = rOther.m_pTail = nullptr;
    rOther.m_nCount = 0;
    rOther.m_pBlocks = rOther.m_pLastBlock = nullptr;
    rOther.m_pFree = nullptr;
    rOther.m_nRoom = 0;
}
