// The page selection dialog's rules over the site tree: which elements become
// items, how an item is found by its text, what OK and a selection do, and
// the icon size for the screen. No window handle in here.
#pragma once

#include "core/XmlDocument.h"
#include "platform/String.h"

// Images of the tree's image list.
enum { PAGE_IMAGE_ROOT = 0, PAGE_IMAGE_PAGE = 1, PAGE_IMAGE_FOLDER = 2 };

// The root item's text.
extern const char16_t kSiteRootText[];
// What the event editor shows before a page was chosen; preselects nothing.
extern const char16_t kChoosePagePlaceholder[];

// An item of the tree control, opaque; null is "no item".
using PageTreeItem = void*;

// The tree control as the rules see it.
class IPageTreeView {
public:
    virtual ~IPageTreeView() = default;
    // Appends an item at the end of hParent's children (null: the top level).
    virtual PageTreeItem InsertItem(PageTreeItem hParent, const CString& strText, int nImage,
                                    CXmlElement* pElement) = 0;
    // The first top-level item; null when the tree is empty.
    virtual PageTreeItem GetRootItem() const = 0;
    // Null when there is no such item.
    virtual PageTreeItem GetChildItem(PageTreeItem hItem) const = 0;
    virtual PageTreeItem GetNextSiblingItem(PageTreeItem hItem) const = 0;
    virtual PageTreeItem GetParentItem(PageTreeItem hItem) const = 0;
    virtual CString GetItemText(PageTreeItem hItem) const = 0;
};

// Icon side in pixels: 16 at exactly 96 pixels per inch, 32 at 192 and above, 24 otherwise.
int ChooseIconSize(int nPixelsPerInch);

enum class EPageElementKind { Other, Folder, Page };
// Lowers the element's name in place (the document keeps it) and says what it is.
EPageElementKind ClassifyElement(CXmlElement& element);
// True for an element named "folder" in any letter case; false for null.
bool IsFolderElement(const CXmlElement* pElement);

// The most levels of items below the root item. The system's tree control walks its items'
// levels with calls of its own (destroying the tree, for one): one far deeper overflows the call
// stack of the thread that shows it. Wine's, on a stack of 2 MB, fails between 14,000 and 15,000
// levels; 1,000 takes about a fourteenth of that.
constexpr int kPageTreeDepthLimit = 1000;

// Adds an item for every folder and page below pElement, in document order,
// under hParent (an item at level nParentLevel, the root item's 0); other
// elements are left out with everything below them. No item goes below level
// kPageTreeDepthLimit: a folder that would reach it gets no item, and the pages
// inside it, at any depth, are added in document order under the deepest folder
// shown, so that every page can still be chosen. Walks with an explicit stack,
// so deep trees cost no call stack.
void AddChildItems(CXmlDocument& doc, CXmlElement* pElement, PageTreeItem hParent, IPageTreeView& view,
                   int nParentLevel = 0);

// The first item, depth first in display order from the root item (itself
// included), whose text equals strText without regard to case; null for an
// empty text or when none does.
PageTreeItem FindItemByText(const IPageTreeView& view, const CString& strText);

// False for the empty text and for the placeholder: neither preselects a page.
bool IsInitialPageName(const CString& strInitial);

// What OK does with the current selection.
enum class EOkOutcome {
    Ignore,    // nothing or the root selected: nothing happens
    KeepOpen,  // a folder: it is recorded, the dialog stays open
    Close,     // a page: the dialog ends with OK
};
EOkOutcome DecideOk(bool bHasSelection, bool bRootSelected, const CXmlElement* pElement);

// What a selection change does to the OK button.
enum class EOkButtonChange { Keep, Enable, Disable };
// bSelected: the new item's state has the selected flag; pElement null for the root item.
EOkButtonChange OkButtonForSelection(bool bSelected, const CXmlElement* pElement);

// The tree item state flag "expanded" (TVIS_EXPANDED; the dialog checks the two agree).
const unsigned int kTreeItemExpanded = 0x20u;

// True when an expansion notification is one to remember: an item that is not
// the root, reported with the expanded flag and no other state.
bool RemembersExpansion(PageTreeItem hItem, PageTreeItem hRoot, unsigned int nNewState);
