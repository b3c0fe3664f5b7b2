// The host's site tree of folders and pages, read by a small, forgiving XML reader.
#pragma once

#include "platform/MapStringToString.h"
#include "platform/ObList.h"
#include "platform/Object.h"
#include "platform/String.h"

// One element of the tree; owns its children.
class CXmlElement : public CObject {
public:
    CXmlElement() = default;
    ~CXmlElement() override;
    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;

    // The value of the attribute with exactly that name; empty when there is none.
    CString GetAttribute(const char16_t* pszName) const;
    // Deletes every child (and theirs) without recursing, whatever the depth.
    void DeleteChildren();

    CString m_strName;
    CMapStringToString m_attributes;
    CObList m_children;                 // of CXmlElement*, in document order
    CXmlElement* m_pParent = nullptr;   // null for the root
    POSITION m_posChild = nullptr;      // cursor of GetFirstChild / GetNextChild

private:
    friend class CXmlDocument;
    // Set for the elements the reader makes: their memory belongs to the
    // document's element blocks, so deleting one only destroys it in place.
    // Elements made with new are deleted as usual.
    bool m_bInBlock = false;
};

class CXmlDocument {
public:
    CXmlDocument();
    virtual ~CXmlDocument();
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Reads the text into the tree, replacing what was there; never fails, returns 1.
    int Parse(const char16_t* pszText);
    // Empties the tree: no children, an empty root name, the cursor at the root.
    void Clear();
    // The kind of one tag text (from "<" to ">"): -1 skipped, 0 start, 1 end, 2 empty
    // element; strInner receives the tag's inner text.
    int ReadTag(const CString& strTag, CString& strInner);
    // First child of the element, or null; the element's cursor moves past it.
    CXmlElement* GetFirstChild(CXmlElement* pElement);
    // The child at the element's cursor, or null at the end; the cursor moves on.
    CXmlElement* GetNextChild(CXmlElement* pElement);
    // First element below pStart (null: the root), depth first, whose "name"
    // attribute equals pszName without regard to case; null when none does.
    CXmlElement* FindElementByName(const char16_t* pszName, CXmlElement* pStart);

    CString m_strText;
    CXmlElement m_root;
    CXmlElement* m_pCurrent;

private:
    // Room for the elements the reader makes, in blocks that grow with the tree;
    // all of it is given back at once when the tree is cleared.
    class CElementBlocks {
    public:
        CElementBlocks() = default;
        ~CElementBlocks() { Release(); }
        CElementBlocks(const CElementBlocks&) = delete;
        CElementBlocks& operator=(const CElementBlocks&) = delete;
        // Room for one element, not constructed.
        void* Allocate();
        // Frees every block; the elements in them must be destroyed already.
        void Release();

    private:
        struct CBlock;
        CBlock* m_pBlocks = nullptr;
        size_t m_nUsed = 0;   // elements placed in the newest block
        size_t m_nRoom = 0;   // elements the newest block holds
    };

    // ReadTag on a text range, writing into a buffer the caller reuses.
    static int ReadTagText(std::u16string_view tag, std::u16string& inner);
    // ReadTag on a tag whose only "<" and ">" are its first and last characters
    // (or a lone ">"): the inner text is then a range of the tag, and no copy is made.
    static int ReadPlainTag(std::u16string_view tag, std::u16string_view& inner);
    // Adds the element a tag of that kind opens and moves m_pCurrent as it closes.
    void HandleTag(int nKind, std::u16string_view inner);

    CElementBlocks m_blocks;
};
