#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/PageTree.h"

namespace {

// A tree control in memory: items in insertion order, each knowing its parent.
class CFakeTree : public IPageTreeView {
public:
    struct CItem {
        CString strText;
        int nImage;
        CXmlElement* pElement;
        CItem* pParent;
        std::vector<CItem*> children;
    };

    PageTreeItem InsertItem(PageTreeItem hParent, const CString& strText, int nImage, CXmlElement* pElement) override
    {
        m_items.push_back(std::make_unique<CItem>(CItem{strText, nImage, pElement, Item(hParent), {}}));
        CItem* p = m_items.back().get();
        (p->pParent ? p->pParent->children : m_top).push_back(p);
        return p;
    }
    PageTreeItem GetRootItem() const override { return m_top.empty() ? nullptr : m_top.front(); }
    PageTreeItem GetChildItem(PageTreeItem h) const override
    {
        return Item(h)->children.empty() ? nullptr : Item(h)->children.front();
    }
    PageTreeItem GetNextSiblingItem(PageTreeItem h) const override
    {
        const std::vector<CItem*>& siblings = Item(h)->pParent ? Item(h)->pParent->children : m_top;
        for (size_t i = 0; i + 1 < siblings.size(); ++i)
            if (siblings[i] == h) return siblings[i + 1];
        return nullptr;
    }
    PageTreeItem GetParentItem(PageTreeItem h) const override { return Item(h)->pParent; }
    CString GetItemText(PageTreeItem h) const override { return Item(h)->strText; }

    static CItem* Item(PageTreeItem h) { return static_cast<CItem*>(h); }

    // The tree as indented lines "text/image", two blanks per level.
    std::string Dump() const
    {
        std::string s;
        std::vector<std::pair<const CItem*, int>> stack;
        for (auto it = m_top.rbegin(); it != m_top.rend(); ++it) stack.push_back({*it, 0});
        while (!stack.empty()) {
            auto [p, nDepth] = stack.back();
            stack.pop_back();
            s += std::string(2 * nDepth, ' ') + p->strText.ToUtf8() + "/" + std::to_string(p->nImage) + "\n";
            for (auto it = p->children.rbegin(); it != p->children.rend(); ++it) stack.push_back({*it, nDepth + 1});
        }
        return s;
    }

private:
    std::vector<std::unique_ptr<CItem>> m_items;
    std::vector<CItem*> m_top;
};

// Builds documents by hand: Add(document, parent, tag name, "name" attribute).
CXmlElement* Add(CXmlDocument& doc, CXmlElement* pParent, const char16_t* pszTag, const char16_t* pszName = nullptr)
{
    if (!pszName) return doc.AddElement(pParent, pszTag);
    return doc.AddElement(pParent, pszTag, {{u"name", pszName}});
}

class PageTreeTest : public ::testing::Test {
protected:
    void Build()
    {
        m_hRoot = m_tree.InsertItem(nullptr, kSiteRootText, PAGE_IMAGE_ROOT, nullptr);
        AddChildItems(m_doc, &m_doc.m_root, m_hRoot, m_tree);
    }
    CXmlDocument m_doc;
    CFakeTree m_tree;
    PageTreeItem m_hRoot = nullptr;
};

}  // namespace

TEST_F(PageTreeTest, ShowsFoldersAndPagesWithTheirNestingAndLeavesOutOtherElements)
{
    CXmlElement* root = &m_doc.m_root;
    m_doc.AddElement(nullptr, u"site");
    CXmlElement* a = Add(m_doc, root, u"folder", u"A");
    CXmlElement* b = Add(m_doc, a, u"FOLDER", u"B");
    CXmlElement* c = Add(m_doc, b, u"Folder", u"C");
    Add(m_doc, c, u"PAGE", u"deep");
    Add(m_doc, b, u"page", u"b1");
    CXmlElement* other = Add(m_doc, a, u"image", u"skipped");
    Add(m_doc, other, u"page", u"under an image");
    Add(m_doc, root, u"page", u"top");
    Add(m_doc, root, u"page");  // no name: an item with empty text
    Build();
    EXPECT_EQ(m_tree.Dump(),
              "Web Site/0\n"
              "  A/2\n"
              "    B/2\n"
              "      C/2\n"
              "        deep/1\n"
              "      b1/1\n"
              "  top/1\n"
              "  /1\n");
    EXPECT_EQ(b->m_strName, u"folder");  // lowered in the document
    EXPECT_EQ(CFakeTree::Item(FindItemByText(m_tree, u"DEEP"))->pElement->GetAttribute(u"name"), u"deep");
}

TEST_F(PageTreeTest, DeepTreesNeedNoCallStackAndStopAtTheDepthLimitWithEveryPageShown)
{
    // 50,000 folders, a page in the tenth and in every thousandth, and one at the bottom: each
    // page stands inside its folder down to the limit, the deeper ones together under the
    // deepest folder shown, in document order.
    std::vector<std::pair<CString, int>> expected;
    CXmlElement* p = &m_doc.m_root;
    for (int i = 1; i <= 50000; ++i) {
        p = Add(m_doc, p, u"folder", u"f");
        if (i % 1000 == 0 || i == 10) {
            const CString strName = CString::FromUtf8("page " + std::to_string(i));
            Add(m_doc, p, u"page", strName);
            expected.push_back({strName, std::min(i + 1, kPageTreeDepthLimit)});
        }
    }
    Add(m_doc, p, u"page", u"bottom");
    expected.push_back({u"bottom", kPageTreeDepthLimit});
    Build();
    int nDeepest = 0;
    std::vector<std::pair<CString, int>> pages;  // every page item and its level
    std::vector<std::pair<PageTreeItem, int>> stack{{m_hRoot, 0}};
    while (!stack.empty()) {
        auto [h, nLevel] = stack.back();
        stack.pop_back();
        nDeepest = std::max(nDeepest, nLevel);
        const auto* pItem = CFakeTree::Item(h);
        if (pItem->nImage == PAGE_IMAGE_PAGE) pages.push_back({pItem->strText, nLevel});
        for (auto it = pItem->children.rbegin(); it != pItem->children.rend(); ++it) stack.push_back({*it, nLevel + 1});
    }
    EXPECT_EQ(nDeepest, kPageTreeDepthLimit) << "no item below the limit";
    EXPECT_EQ(pages, expected);
    PageTreeItem hBottom = FindItemByText(m_tree, u"bottom");
    ASSERT_NE(hBottom, nullptr);
    EXPECT_EQ(CFakeTree::Item(hBottom)->pElement->GetAttribute(u"name"), u"bottom") << "the page's own element";
    EXPECT_EQ(CFakeTree::Item(CFakeTree::Item(hBottom)->pParent)->nImage, PAGE_IMAGE_FOLDER);
}

TEST_F(PageTreeTest, AtTheDepthLimitFoldersGiveWayAndWhatTheyHoldMovesUp)
{
    // Folders and pages nested straight down to the limit, then a folder, a page holding a
    // page, and a folder holding nothing but a folder.
    CXmlElement* p = &m_doc.m_root;
    for (int i = 1; i < kPageTreeDepthLimit; ++i) p = Add(m_doc, p, u"folder", u"f");
    CXmlElement* pLastLevel = Add(m_doc, p, u"folder", u"at the limit");
    Add(m_doc, pLastLevel, u"page", u"inside it");
    CXmlElement* pPage = Add(m_doc, p, u"page", u"page at the limit");
    Add(m_doc, pPage, u"page", u"page in a page");
    Add(m_doc, Add(m_doc, p, u"folder", u"empty"), u"folder", u"emptier");
    Build();
    PageTreeItem hDeepestFolder = FindItemByText(m_tree, u"inside it");
    ASSERT_NE(hDeepestFolder, nullptr);
    hDeepestFolder = m_tree.GetParentItem(hDeepestFolder);
    std::string strBelow;
    for (const auto* pItem : CFakeTree::Item(hDeepestFolder)->children)
        strBelow += pItem->strText.ToUtf8() + "/" + std::to_string(pItem->nImage) + (pItem->children.empty() ? "\n" : " and more\n");
    EXPECT_EQ(strBelow, "inside it/1\npage at the limit/1\npage in a page/1\n");
    EXPECT_EQ(FindItemByText(m_tree, u"at the limit"), nullptr);
    EXPECT_EQ(FindItemByText(m_tree, u"emptier"), nullptr);
}

TEST_F(PageTreeTest, FindsTheFirstMatchInDepthFirstDisplayOrder)
{
    CXmlElement* root = &m_doc.m_root;
    CXmlElement* a = Add(m_doc, root, u"folder", u"A");
    CXmlElement* inner = Add(m_doc, Add(m_doc, a, u"folder", u"Inner"), u"page", u"Twin");
    Add(m_doc, a, u"page", u"after");
    CXmlElement* outer = Add(m_doc, root, u"page", u"twin");
    Add(m_doc, Add(m_doc, root, u"folder", u"Z"), u"page", u"last");
    Build();
    EXPECT_EQ(CFakeTree::Item(FindItemByText(m_tree, u"TWIN"))->pElement, inner);
    EXPECT_NE(CFakeTree::Item(FindItemByText(m_tree, u"twin"))->pElement, outer);
    // Climbing out of nested folders reaches later top-level items.
    EXPECT_EQ(m_tree.GetItemText(FindItemByText(m_tree, u"last")), u"last");
    EXPECT_EQ(FindItemByText(m_tree, u"web site"), m_hRoot);
    EXPECT_EQ(FindItemByText(m_tree, u"nowhere"), nullptr);
    EXPECT_EQ(FindItemByText(m_tree, u""), nullptr);
}

TEST_F(PageTreeTest, EmptyDocumentGivesOnlyTheRootItem)
{
    Build();
    EXPECT_EQ(m_tree.Dump(), "Web Site/0\n");
}

TEST(IsInitialPageName, EmptyAndThePlaceholderPreselectNothing)
{
    EXPECT_FALSE(IsInitialPageName(u""));
    EXPECT_FALSE(IsInitialPageName(u"Click 'Select' to choose a page"));
    EXPECT_TRUE(IsInitialPageName(u"click 'select' to choose a page"));  // only the exact text
    EXPECT_TRUE(IsInitialPageName(u"About"));
}

TEST(DecideOk, FoldersKeepTheDialogOpenPagesCloseIt)
{
    CXmlDocument doc;
    CXmlElement* folder = doc.AddElement(&doc.m_root, u"folder");
    CXmlElement* page = doc.AddElement(&doc.m_root, u"page");
    CXmlElement* upper = doc.AddElement(&doc.m_root, u"FOLDER");
    EXPECT_EQ(DecideOk(false, false, nullptr), EOkOutcome::Ignore);
    EXPECT_EQ(DecideOk(true, true, nullptr), EOkOutcome::Ignore);
    EXPECT_EQ(DecideOk(true, false, folder), EOkOutcome::KeepOpen);
    EXPECT_EQ(DecideOk(true, false, upper), EOkOutcome::KeepOpen);
    EXPECT_EQ(DecideOk(true, false, page), EOkOutcome::Close);
}

TEST(OkButtonForSelection, FolderDisablesPageEnablesRootLeavesIt)
{
    CXmlDocument doc;
    CXmlElement* folder = doc.AddElement(&doc.m_root, u"folder");
    CXmlElement* page = doc.AddElement(&doc.m_root, u"page");
    EXPECT_EQ(OkButtonForSelection(true, folder), EOkButtonChange::Disable);
    EXPECT_EQ(OkButtonForSelection(true, page), EOkButtonChange::Enable);
    EXPECT_EQ(OkButtonForSelection(true, nullptr), EOkButtonChange::Keep);
    EXPECT_EQ(OkButtonForSelection(false, folder), EOkButtonChange::Keep);
}

TEST(RemembersExpansion, OnlyANonRootItemReportedWithTheExpandedFlagAlone)
{
    int root = 0, item = 0;
    EXPECT_TRUE(RemembersExpansion(&item, &root, 0x20));
    EXPECT_FALSE(RemembersExpansion(&root, &root, 0x20));
    EXPECT_FALSE(RemembersExpansion(nullptr, &root, 0x20));
    EXPECT_FALSE(RemembersExpansion(&item, &root, 0x22));  // also selected
    EXPECT_FALSE(RemembersExpansion(&item, &root, 0x60));  // also expanded once
    EXPECT_FALSE(RemembersExpansion(&item, &root, 0));     // collapsed
}

TEST(ChooseIconSize, FollowsThePixelsPerInch)
{
    struct { int nDpi, nSize; } cases[] = {{96, 16}, {120, 24}, {144, 24}, {192, 32}, {288, 32}, {72, 24}, {97, 24}};
    for (const auto& c : cases) EXPECT_EQ(ChooseIconSize(c.nDpi), c.nSize) << c.nDpi << " dpi";
}
