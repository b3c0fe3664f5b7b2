// CObList: a doubly linked list of object pointers. The list does not own
// what it holds; whoever fills it deletes the objects.
//
// Nodes come from blocks the list allocates as it grows (each block twice the
// room of the one before, up to a limit) and frees when it becomes empty, so a
// long list costs few allocations. Removed nodes are kept for reuse.
#pragma once

#include "platform/Object.h"
#include "platform/Position.h"

class CObList {
public:
    CObList() = default;
    ~CObList();
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    // Position of the new element.
    POSITION AddTail(CObject* p);
    POSITION AddHead(CObject* p);
    // Null when the list is empty.
    POSITION GetHeadPosition() const { return reinterpret_cast<POSITION>(m_pHead); }
    POSITION GetTailPosition() const { return reinterpret_cast<POSITION>(m_pTail); }
    // The element at rPos; rPos moves to the next one (null after the last).
    CObject* GetNext(POSITION& rPos) const;
    CObject* GetAt(POSITION pos) const;
    CObject* GetHead() const { return m_pHead ? m_pHead->pData : nullptr; }
    // Removes and returns the first element; null when empty.
    CObject* RemoveHead();
    void RemoveAt(POSITION pos);
    void RemoveAll();
    // Moves every element of rOther, in order, to the end of this list; rOther ends
    // empty. Constant time: the nodes change lists, nothing is copied.
    void SpliceTail(CObList& rOther);

private:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        CObject* pData;
    };
    struct CBlock {
        CBlock* pNext;
    };
    // A node for the data, from the free nodes or a new block.
    CNode* NewNode(CNode* pNext, CNode* pPrev, CObject* pData);
    void FreeNode(CNode* pNode);
    void FreeBlocks();

    CNode* m_pHead = nullptr;
    CNode* m_pTail = nullptr;
    int m_nCount = 0;
    CNode* m_pFree = nullptr;        // removed nodes and the unused rest of the blocks
    CBlock* m_pBlocks = nullptr;     // newest first
    CBlock* m_pLastBlock = nullptr;  // the oldest, where SpliceTail links on
    int m_nRoom = 0;                 // nodes in all blocks
};
