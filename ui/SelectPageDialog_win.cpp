#include "ui/SelectPageDialog_win.h"

#include "platform/ModuleInstance.h"
#include "platform/Application_win.h"
#include "platform/Handles_win.h"
#include "resources/resource.h"

BEGIN_MESSAGE_TABLE(CSelectPageDialog, CResizableDialog)
    ON_NOTIFY_CODE(NM_DBLCLK, IDC_PAGE_TREE, &CSelectPageDialog::OnDblclkTree)
    ON_NOTIFY_CODE(TVN_ITEMEXPANDEDW, IDC_PAGE_TREE, &CSelectPageDialog::OnItemExpandedTree)
    ON_NOTIFY_CODE(TVN_SELCHANGEDW, IDC_PAGE_TREE, &CSelectPageDialog::OnSelchangedTree)
END_MESSAGE_TABLE()

namespace {

const LAYOUT_ENTRY kSelectPageLayout[] = {
    {IDC_PAGE_TREE, ANCHOR_RIGHT | ANCHOR_BOTTOM},
    {IDOK, ANCHOR_LEFT | ANCHOR_TOP},
    {IDCANCEL, ANCHOR_LEFT | ANCHOR_TOP},
    {-1, 0},
};

const char16_t kProfileSection[] = u"Settings";
const char16_t kLastExpandedEntry[] = u"LastExpanded";

static_assert(kTreeItemExpanded == TVIS_EXPANDED, "the page tree's rules read the tree control's state flags");

// The tree control as the portable rules see it.
class CTreeView : public IPageTreeView {
public:
    explicit CTreeView(CTreeCtrl& tree) : m_tree(tree) {}
    PageTreeItem InsertItem(PageTreeItem hParent, const CString& strText, int nImage, CXmlElement* pElement) override
    {
        HTREEITEM hItem = m_tree.InsertItem(strText, nImage, nImage, hParent ? Item(hParent) : TVI_ROOT, TVI_LAST);
        m_tree.SetItemData(hItem, reinterpret_cast<DWORD_PTR>(pElement));
        return hItem;
    }
    PageTreeItem GetRootItem() const override { return m_tree.GetRootItem(); }
    PageTreeItem GetChildItem(PageTreeItem h) const override { return m_tree.GetChildItem(Item(h)); }
    PageTreeItem GetNextSiblingItem(PageTreeItem h) const override { return m_tree.GetNextSiblingItem(Item(h)); }
    PageTreeItem GetParentItem(PageTreeItem h) const override { return m_tree.GetParentItem(Item(h)); }
    CString GetItemText(PageTreeItem h) const override { return m_tree.GetItemText(Item(h)); }

private:
    static HTREEITEM Item(PageTreeItem h) { return static_cast<HTREEITEM>(h); }
    CTreeCtrl& m_tree;
};

}  // namespace

CSelectPageDialog::CSelectPageDialog(HWND hParent) : CResizableDialog(IDD_SELECT_PAGE, hParent) {}

CSelectPageDialog::~CSelectPageDialog() = default;

const LAYOUT_ENTRY* CSelectPageDialog::GetLayoutTable() const { return kSelectPageLayout; }

void CSelectPageDialog::DoDataExchange(CDataExchange* pDX)
{
    CResizableDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PAGE_TREE, m_tree);
}

void CSelectPageDialog::LoadImages()
{
    int nSize = 16;
    {
        CWindowDC dc(m_hWnd);
        if (dc.Get()) nSize = ChooseIconSize(::GetDeviceCaps(dc.Get(), LOGPIXELSX));
    }
    m_images.Create(nSize, nSize, ILC_COLOR32 | ILC_MASK, 1, 1);
    for (int nId : {IDI_SITE_ROOT, IDI_PAGE, IDI_FOLDER}) {
        CScopedIcon icon(static_cast<HICON>(::LoadImageW(GetExtensionModuleHandle(), MAKEINTRESOURCEW(nId), IMAGE_ICON,
                                                          nSize, nSize, LR_DEFAULTCOLOR)));
        m_images.Add(icon.Get());
    }
    m_tree.SetImageList(m_images.GetSafeHandle(), TVSIL_NORMAL);
}

BOOL CSelectPageDialog::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    InitResizing(true, true, WS_CLIPCHILDREN | WS_THICKFRAME);
    LoadImages();

    HTREEITEM hRoot = m_tree.InsertItem(kSiteRootText, PAGE_IMAGE_ROOT, PAGE_IMAGE_ROOT, TVI_ROOT, TVI_LAST);
    if (m_pSiteStructure) AddChildItems(&m_pSiteStructure->m_root, hRoot);
    m_bExpandingItself = true;
    m_tree.Expand(hRoot, TVE_EXPAND);
    m_bExpandingItself = false;

    if (IsInitialPageName(m_strInitialPage)) {
        if (HTREEITEM hItem = FindItemByText(m_strInitialPage)) {
            m_tree.SelectItem(hItem);
            // A page deep in the tree stands beyond its width.
            m_tree.EnsureTextVisible(hItem);
        }
    } else {
        CString strLast = AfxGetApp()->GetProfileString(kProfileSection, kLastExpandedEntry, u"");
        HTREEITEM hItem = strLast.IsEmpty() ? nullptr : FindItemByText(strLast);
        if (hItem) {
            m_bExpandingItself = true;
            m_tree.EnsureVisible(hItem);
            m_tree.Expand(hItem, TVE_EXPAND);
            m_bExpandingItself = false;
        }
    }
    return TRUE;
}

void CSelectPageDialog::AddChildItems(CXmlElement* pElement, HTREEITEM hParent)
{
    if (!m_pSiteStructure) return;
    CTreeView view(m_tree);
    ::AddChildItems(*m_pSiteStructure, pElement, hParent, view);
}

HTREEITEM CSelectPageDialog::FindItemByText(const CString& strText) const
{
    CTreeView view(const_cast<CTreeCtrl&>(m_tree));
    return static_cast<HTREEITEM>(::FindItemByText(view, strText));
}

void CSelectPageDialog::OnOK()
{
    HTREEITEM hRoot = m_tree.GetRootItem();
    HTREEITEM hSelected = m_tree.GetSelectedItem();
    auto* pElement = hSelected ? reinterpret_cast<CXmlElement*>(m_tree.GetItemData(hSelected)) : nullptr;
    EOkOutcome eOutcome = DecideOk(hSelected != nullptr, hSelected == hRoot, pElement);
    if (eOutcome == EOkOutcome::Ignore) return;
    m_pSelected = pElement;
    if (eOutcome == EOkOutcome::Close) EndDialog(IDOK);
}

void CSelectPageDialog::OnDblclkTree(NMHDR*, LRESULT* pResult)
{
    OnOK();
    *pResult = 0;  // the tree still expands or collapses a folder
}

void CSelectPageDialog::OnItemExpandedTree(NMHDR* pHdr, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bExpandingItself) return;
    const auto* pInfo = reinterpret_cast<const NMTREEVIEWW*>(pHdr);
    HTREEITEM hItem = pInfo->itemNew.hItem;
    if (RemembersExpansion(hItem, m_tree.GetRootItem(), pInfo->itemNew.state))
        AfxGetApp()->WriteProfileString(kProfileSection, kLastExpandedEntry, m_tree.GetItemText(hItem));
}

void CSelectPageDialog::OnSelchangedTree(NMHDR* pHdr, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pInfo = reinterpret_cast<const NMTREEVIEWW*>(pHdr);
    HTREEITEM hItem = pInfo->itemNew.hItem;
    auto* pElement = hItem ? reinterpret_cast<const CXmlElement*>(m_tree.GetItemData(hItem)) : nullptr;
    EOkButtonChange eChange = OkButtonForSelection((pInfo->itemNew.state & TVIS_SELECTED) != 0, pElement);
    if (eChange != EOkButtonChange::Keep) ::EnableWindow(GetDlgItem(IDOK), eChange == EOkButtonChange::Enable);
}
