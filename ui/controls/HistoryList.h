// The rules of the address history list: which addresses are kept, how many,
// how an entry is stored as a numbered value of its section and read back.
// The list itself is the control's (IHistoryItems); the values live in a
// key-value store (the registry in the module, memory in tests).
#pragma once

#include "platform/String.h"
#include "ui/controls/KeyValueStore.h"

// Adding to a list of this many items or more first removes the oldest.
constexpr int HISTORY_MAX_ITEMS = 16;
// The read buffer of one stored value in characters, its terminator included:
// a value of this length or more reads as empty.
constexpr int HISTORY_READ_CHARS = 260;

// The items of the list, oldest first, each with the text attached to it.
class IHistoryItems {
public:
    virtual ~IHistoryItems() = default;
    virtual int GetCount() const = 0;
    // The empty text for an index out of range.
    virtual CString GetText(int nIndex) const = 0;
    // The attached text; null for an item that has none (one the list held
    // before the history was loaded) or an index out of range.
    virtual const CString* GetAttached(int nIndex) const = 0;
    // Appends an item owning a copy of strAttached; its index, or -1 when the
    // list refuses it.
    virtual int Append(const CString& strText, const CString& strAttached) = 0;
    // Removes the item and releases its attached text; nothing for an index out of range.
    virtual void Delete(int nIndex) = 0;
    // The first item whose text equals strText without regard to case; -1 when none.
    virtual int FindExact(const CString& strText) const = 0;
};

// "<section><n>": the name of entry nIndex.
CString HistoryValueName(const CString& strSection, int nIndex);
// The part of a stored value before its first "|" (the whole value without
// one) and the part between the first and the second "|" (empty without one).
void SplitHistoryValue(const CString& strValue, CString& strText, CString& strAttached);
// The text followed, when it has an attached text, by "|" and that text.
CString JoinHistoryValue(const CString& strText, const CString* pAttached);
// The window text trimmed of white space at both ends; the empty text for an
// address the history never keeps (empty, containing "./", exactly "http://").
CString HistoryAddress(const CString& strWindowText);

// The history of one section: the control's items and the section's store.
// Nothing is held beyond the references given.
class CHistoryList {
public:
    CHistoryList(IHistoryItems& items, IKeyValueStore& store, const CString& strSection)
        : m_items(items), m_store(store), m_strSection(strSection) {}

    // Appends the stored entries from index 0 on, passing over those that hold no text;
    // stops at the first that reads as empty.
    void Load();
    // Adds the address in strWindowText (when kept) and saves the whole list;
    // the index of its item (the existing one for a repeat, in any letter
    // case), or -1 when the address is not kept and nothing is written.
    int Add(const CString& strWindowText);
    // Writes every item as entry 0, 1, ...; write failures are ignored.
    void Save();
    // Entry nIndex into rstrText (emptied first); true when the text is not
    // empty. A missing value, a text that does not fit the read buffer, and one
    // of HISTORY_READ_CHARS characters or more all read as empty; a number
    // reads as its decimal text; a value of any other kind reads as empty.
    bool ReadEntry(int nIndex, CString& rstrText);
    // The same, telling a value that ends the list (empty) from one passed over (another kind).
    enum class EEntry { Text, Passed, End };
    EEntry ReadStoredEntry(int nIndex, CString& rstrText);
    // True when the store took the value.
    bool WriteEntry(int nIndex, const CString& strText);

private:
    IHistoryItems& m_items;
    IKeyValueStore& m_store;
    CString m_strSection;
};
