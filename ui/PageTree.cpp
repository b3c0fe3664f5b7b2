#include "ui/PageTree.h"

#include <vector>

const char16_t kSiteRootText[] = u"Web Site";
const char16_t kChoosePagePlaceholder[] = u"Click 'Select' to choose a page";

int ChooseIconSize(int nPixelsPerInch)
{
    if (nPixelsPerInch == 96) return 16;
    if (nPixelsPerInch >= 192) return 32;
    return 24;
}

EPageElementKind ClassifyElement(CXmlElement& element)
{
    element.m_strName.MakeLower();
    if (element.m_strName == u"folder") return EPageElementKind::Folder;
    if (element.m_strName == u"page") return EPageElementKind::Page;
    return EPageElementKind::Other;
}

bool IsFolderElement(const CXmlElement* pElement)
{
    return pElement && pElement->m_strName.CompareNoCase(u"folder") == 0;
}

void AddChildItems(CXmlDocument& doc, CXmlElement* pElement, PageTreeItem hParent, IPageTreeView& view,
                   int nParentLevel)
{
    if (!pElement) return;
    // Each level walks its own element's child cursor, so one cursor per element is enough.
    // hItem is the item pElement's children go under, at level nLevel: an element on the last
    // level hands on the item it stands under.
    struct CLevel {
        CXmlElement* pElement;
        PageTreeItem hItem;
        int nLevel;
        bool bStarted;
    };
    std::vector<CLevel> stack{{pElement, hParent, nParentLevel, false}};
    while (!stack.empty()) {
        CLevel& top = stack.back();
        CXmlElement* pChild = top.bStarted ? doc.GetNextChild(top.pElement) : doc.GetFirstChild(top.pElement);
        top.bStarted = true;
        if (!pChild) {
            stack.pop_back();
            continue;
        }
        EPageElementKind eKind = ClassifyElement(*pChild);
        if (eKind == EPageElementKind::Other) continue;
        const PageTreeItem hUnder = top.hItem;
        const int nLevel = top.nLevel + 1;  // the level of pChild's item
        // An item on the last level holds no items: a folder there would stand empty, so it
        // gets none, and what lies inside goes to the folder the item would have stood in.
        const bool bLast = nLevel >= kPageTreeDepthLimit;
        PageTreeItem hItem = nullptr;
        if (eKind == EPageElementKind::Page || !bLast) {
            int nImage = eKind == EPageElementKind::Folder ? PAGE_IMAGE_FOLDER : PAGE_IMAGE_PAGE;
            hItem = view.InsertItem(hUnder, pChild->GetAttribute(u"name"), nImage, pChild);
        }
        // Invalidates top; not used again.
        if (bLast) stack.push_back({pChild, hUnder, nLevel - 1, false});
        else stack.push_back({pChild, hItem, nLevel, false});
    }
}

PageTreeItem FindItemByText(const IPageTreeView& view, const CString& strText)
{
    if (strText.IsEmpty()) return nullptr;
    PageTreeItem hItem = view.GetRootItem();
    while (hItem) {
        if (view.GetItemText(hItem).CompareNoCase(strText) == 0) return hItem;
        if (PageTreeItem hChild = view.GetChildItem(hItem)) {
            hItem = hChild;
            continue;
        }
        PageTreeItem hNext = view.GetNextSiblingItem(hItem);
        while (!hNext && hItem) {
            hItem = view.GetParentItem(hItem);
            if (hItem) hNext = view.GetNextSiblingItem(hItem);
        }
        hItem = hNext;
    }
    return nullptr;
}

bool IsInitialPageName(const CString& strInitial)
{
    return !strInitial.IsEmpty() && strInitial != kChoosePagePlaceholder;
}

EOkOutcome DecideOk(bool bHasSelection, bool bRootSelected, const CXmlElement* pElement)
{
    if (!bHasSelection || bRootSelected || !pElement) return EOkOutcome::Ignore;
    return IsFolderElement(pElement) ? EOkOutcome::KeepOpen : EOkOutcome::Close;
}

EOkButtonChange OkButtonForSelection(bool bSelected, const CXmlElement* pElement)
{
    if (!bSelected || !pElement) return EOkButtonChange::Keep;
    return IsFolderElement(pElement) ? EOkButtonChange::Disable : EOkButtonChange::Enable;
}

bool RemembersExpansion(PageTreeItem hItem, PageTreeItem hRoot, unsigned int nNewState)
{
    return hItem && hItem != hRoot && nNewState == kTreeItemExpanded;
}
