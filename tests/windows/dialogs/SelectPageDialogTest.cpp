// The page selection dialog in its real modal loop, driven by window messages.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "module/Extension.h"
#include "platform/ModuleInstance.h"
#include "platform/Application_win.h"
#include "platform/WinText_win.h"
#include "resources/resource.h"
#include "tests/windows/ModalDriver.h"
#include "ui/PageTree.h"
#include "ui/ResizableDialog_win.h"
#include "ui/SelectPageDialog_win.h"
#include "module/DialogExports.h"

namespace {

const char kTree[] = "tree";
const char kOk[] = "OK";
const char kCancel[] = "Cancel";
const char kGrip[] = "size grip";

CXmlElement* Add(CXmlDocument& doc, CXmlElement* pParent, const char16_t* pszTag, const char16_t* pszName,
                 const char16_t* pszUrl = nullptr)
{
    if (pszUrl) return doc.AddElement(pParent, pszTag, {{u"name", pszName}, {u"url", pszUrl}});
    return doc.AddElement(pParent, pszTag, {{u"name", pszName}});
}

class SelectPageDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::RegDeleteKeyW(HKEY_CURRENT_USER, WinText(AfxGetApp()->SectionKeyPath(u"Settings")));
        CXmlElement* root = &m_doc.m_root;
        m_doc.AddElement(nullptr, u"site");
        m_pProducts = Add(m_doc, root, u"folder", u"Products");
        m_pInner = Add(m_doc, m_pProducts, u"FOLDER", u"Inner");
        m_pTwinDeep = Add(m_doc, m_pInner, u"Page", u"Twin", u"./products/inner/twin.html");
        Add(m_doc, m_pProducts, u"page", u"Catalogue", u"./products/catalogue.html");
        CXmlElement* pImage = Add(m_doc, m_pProducts, u"image", u"logo.png");
        Add(m_doc, pImage, u"page", u"Hidden below an image");
        m_pTwinTop = Add(m_doc, root, u"page", u"twin", u"./twin.html");
        m_pAbout = Add(m_doc, root, u"PAGE", u"About", u"./about.html");
        Add(m_doc, Add(m_doc, root, u"folder", u"Archive"), u"page", u"2025", u"./archive/2025.html");
    }

    INT_PTR Run(CSelectPageDialog& dlg, const CModalDriver::Script& script)
    {
        return CModalDriver::Run(L"Select Page", [&] { return dlg.DoModal(); }, script);
    }

    // The tree takes the focus and then selects its first item, the root, by itself.
    static void ExpectNothingChosen(CModalWindow& w)
    {
        HTREEITEM hSelected = w.TreeSelection(IDC_PAGE_TREE);
        if (hSelected) {
            EXPECT_EQ(w.TreeText(IDC_PAGE_TREE, hSelected), u"Web Site") << "only the root may be selected";
        }
    }

    static CString LastExpanded() { return AfxGetApp()->GetProfileString(u"Settings", u"LastExpanded", u"<none>"); }

    CXmlDocument m_doc;
    CXmlElement* m_pProducts = nullptr;
    CXmlElement* m_pInner = nullptr;
    CXmlElement* m_pTwinDeep = nullptr;
    CXmlElement* m_pTwinTop = nullptr;
    CXmlElement* m_pAbout = nullptr;
};

}  // namespace

TEST_F(SelectPageDialogTest, ShowsTheSiteNestedUnderWebSiteWithIconsForTheScreen)
{
    CSelectPageDialog dlg;
    dlg.m_pSiteStructure = &m_doc;
    INT_PTR nResult = Run(dlg, [&](CModalWindow& w) {
        EXPECT_EQ(w.TreeDump(IDC_PAGE_TREE),
                  "Web Site\n"
                  "  Products\n"
                  "    Inner\n"
                  "      Twin\n"
                  "    Catalogue\n"
                  "  twin\n"
                  "  About\n"
                  "  Archive\n"
                  "    2025\n");
        HTREEITEM hRoot = TreeView_GetRoot(w.Control(IDC_PAGE_TREE, kTree));
        EXPECT_TRUE(w.TreeIsExpanded(IDC_PAGE_TREE, hRoot)) << "Web Site should open expanded";
        ExpectNothingChosen(w);
        HIMAGELIST hList = TreeView_GetImageList(w.Control(IDC_PAGE_TREE, kTree), TVSIL_NORMAL);
        ASSERT_NE(hList, nullptr);
        EXPECT_EQ(ImageList_GetImageCount(hList), 3);
        int cx = 0, cy = 0;
        ImageList_GetIconSize(hList, &cx, &cy);
        HDC hdc = ::GetDC(nullptr);
        int nDpi = ::GetDeviceCaps(hdc, LOGPIXELSX);
        ::ReleaseDC(nullptr, hdc);
        if (const char* pszExpected = std::getenv("ORDALEN_EXPECT_DPI")) {
            EXPECT_EQ(nDpi, std::atoi(pszExpected)) << "the screen resolution set for this run";
        }
        EXPECT_EQ(cx, ChooseIconSize(nDpi)) << nDpi << " pixels per inch";
        EXPECT_EQ(cy, cx);
        w.ExpectText(IDOK, kOk, u"OK");
        w.ExpectText(IDCANCEL, kCancel, u"Cancel");
        w.ExpectVisible(IDC_SIZE_GRIP, kGrip, true);
        w.TreeSelect(IDC_PAGE_TREE, kTree, w.TreeFind(IDC_PAGE_TREE, kTree, u"Catalogue"));
        w.Screenshot("select-page");
        w.Click(IDCANCEL, kCancel);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(m_pInner->m_strName, u"folder") << "the dialog lowers element names in the document";
}

TEST_F(SelectPageDialogTest, PreselectsTheFirstMatchInDisplayOrderAndOkReturnsIt)
{
    CSelectPageDialog dlg;
    dlg.m_pSiteStructure = &m_doc;
    dlg.m_strInitialPage = u"TWIN";
    AfxGetApp()->WriteProfileString(u"Settings", u"LastExpanded", u"Archive");
    INT_PTR nResult = Run(dlg, [&](CModalWindow& w) {
        HTREEITEM hSelected = w.TreeSelection(IDC_PAGE_TREE);
        ASSERT_NE(hSelected, nullptr);
        EXPECT_EQ(TreeView_GetParent(w.Control(IDC_PAGE_TREE, kTree), hSelected),
                  w.TreeFind(IDC_PAGE_TREE, kTree, u"Inner"))
            << "the nested Twin comes first in display order";
        EXPECT_FALSE(w.TreeIsExpanded(IDC_PAGE_TREE, w.TreeFind(IDC_PAGE_TREE, kTree, u"Archive")))
            << "a preselection leaves the remembered folder alone";
        w.ExpectEnabled(IDOK, kOk, true);
        w.Click(IDOK, kOk);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dlg.m_pSelected, m_pTwinDeep);
}

TEST_F(SelectPageDialogTest, PlaceholderExpandsTheRememberedFolderAndStoresNothing)
{
    CSelectPageDialog dlg;
    dlg.m_pSiteStructure = &m_doc;
    dlg.m_strInitialPage = kChoosePagePlaceholder;
    // Stored in other letter case: a write by the dialog would show as "Inner".
    AfxGetApp()->WriteProfileString(u"Settings", u"LastExpanded", u"inner");
    INT_PTR nResult = Run(dlg, [&](CModalWindow& w) {
        EXPECT_TRUE(w.TreeIsExpanded(IDC_PAGE_TREE, w.TreeFind(IDC_PAGE_TREE, kTree, u"Inner")));
        ExpectNothingChosen(w);
        w.Cancel();
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(LastExpanded(), u"inner");
}

TEST_F(SelectPageDialogTest, AnInitialNameThatNamesNoItemUsesNothing)
{
    CSelectPageDialog dlg;
    dlg.m_pSiteStructure = &m_doc;
    dlg.m_strInitialPage = u"Nowhere";
    AfxGetApp()->WriteProfileString(u"Settings", u"LastExpanded", u"Archive");
    Run(dlg, [&](CModalWindow& w) {
        ExpectNothingChosen(w);
        EXPECT_FALSE(w.TreeIsExpanded(IDC_PAGE_TREE, w.TreeFind(IDC_PAGE_TREE, kTree, u"Archive")));
        w.Cancel();
    });
}

TEST_F(SelectPageDialogTest, AFolderNeverClosesTheDialogAPageDoubleClickedDoes)
{
    CSelectPageDialog dlg;
    dlg.m_pSiteStructure = &m_doc;
    INT_PTR nResult = Run(dlg, [&](CModalWindow& w) {
        HTREEITEM hArchive = w.TreeFind(IDC_PAGE_TREE, kTree, u"Archive");
        w.TreeSelect(IDC_PAGE_TREE, kTree, hArchive);
        w.ExpectEnabled(IDOK, kOk, false);
        w.PressKey(IDC_PAGE_TREE, kTree, VK_RETURN);
        ASSERT_TRUE(w.IsOpen()) << "Enter on a folder closed the dialog";
        w.TreeDoubleClick(IDC_PAGE_TREE, kTree, hArchive);
        ASSERT_TRUE(w.IsOpen()) << "a double click on a folder closed the dialog";
        EXPECT_TRUE(w.TreeIsExpanded(IDC_PAGE_TREE, hArchive)) << "the tree still opens the folder";
        w.TreeSelect(IDC_PAGE_TREE, kTree, w.TreeFind(IDC_PAGE_TREE, kTree, u"About"));
        w.ExpectEnabled(IDOK, kOk, true);
        w.TreeSelect(IDC_PAGE_TREE, kTree, TreeView_GetRoot(w.Control(IDC_PAGE_TREE, kTree)));
        w.ExpectEnabled(IDOK, kOk, true);  // the root leaves the button as it was
        w.Click(IDOK, kOk);
        ASSERT_TRUE(w.IsOpen()) << "OK on the root closed the dialog";
        w.TreeDoubleClick(IDC_PAGE_TREE, kTree, w.TreeFind(IDC_PAGE_TREE, kTree, u"2025"));
        EXPECT_FALSE(w.IsOpen()) << "a double click on a page should close the dialog";
    });
    EXPECT_EQ(nResult, IDOK);
    ASSERT_NE(dlg.m_pSelected, nullptr);
    EXPECT_EQ(dlg.m_pSelected->GetAttribute(u"url"), u"./archive/2025.html");
}

TEST_F(SelectPageDialogTest, AFolderTheUserExpandsIsRememberedACollapseIsNot)
{
    CSelectPageDialog dlg;
    dlg.m_pSiteStructure = &m_doc;
    Run(dlg, [&](CModalWindow& w) {
        HTREEITEM hProducts = w.TreeFind(IDC_PAGE_TREE, kTree, u"Products");
        w.TreeClickButton(IDC_PAGE_TREE, kTree, hProducts);
        EXPECT_TRUE(w.TreeIsExpanded(IDC_PAGE_TREE, hProducts));
        EXPECT_EQ(LastExpanded(), u"Products");
        AfxGetApp()->WriteProfileString(u"Settings", u"LastExpanded", u"marker");
        w.TreeClickButton(IDC_PAGE_TREE, kTree, hProducts);
        EXPECT_FALSE(w.TreeIsExpanded(IDC_PAGE_TREE, hProducts));
        EXPECT_EQ(LastExpanded(), u"marker");
        w.Cancel();
    });
}

TEST_F(SelectPageDialogTest, ResizingGrowsTheTreeMovesTheButtonsAndKeepsTheOpeningSizeAsMinimum)
{
    CSelectPageDialog dlg;
    dlg.m_pSiteStructure = &m_doc;
    Run(dlg, [&](CModalWindow& w) {
        SIZE szOpen = w.WindowSize();
        RECT rcTree = w.ControlRect(IDC_PAGE_TREE, kTree);
        RECT rcOk = w.ControlRect(IDOK, kOk);
        RECT rcCancel = w.ControlRect(IDCANCEL, kCancel);
        RECT rcGrip = w.ControlRect(IDC_SIZE_GRIP, kGrip);

        w.SetWindowSize(szOpen.cx + 120, szOpen.cy + 70);
        RECT rc = w.ControlRect(IDC_PAGE_TREE, kTree);
        EXPECT_EQ(rc.left, rcTree.left);
        EXPECT_EQ(rc.top, rcTree.top);
        EXPECT_EQ(rc.right, rcTree.right + 120) << "tree width";
        EXPECT_EQ(rc.bottom, rcTree.bottom + 70) << "tree height";
        for (auto [nId, pszName, rcBefore] : {std::tuple{IDOK, kOk, rcOk}, std::tuple{IDCANCEL, kCancel, rcCancel},
                                              std::tuple{int(IDC_SIZE_GRIP), kGrip, rcGrip}}) {
            RECT rcNow = w.ControlRect(nId, pszName);
            EXPECT_EQ(rcNow.left, rcBefore.left + 120) << pszName;
            EXPECT_EQ(rcNow.top, rcBefore.top + 70) << pszName;
            EXPECT_EQ(rcNow.right - rcNow.left, rcBefore.right - rcBefore.left) << pszName;
            EXPECT_EQ(rcNow.bottom - rcNow.top, rcBefore.bottom - rcBefore.top) << pszName;
        }
        w.Screenshot("select-page-larger");

        MINMAXINFO info{};
        ::SendMessageW(w.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMinTrackSize.x, szOpen.cx);
        EXPECT_EQ(info.ptMinTrackSize.y, szOpen.cy);

        w.Show(SW_MAXIMIZE);
        w.ExpectVisible(IDC_SIZE_GRIP, kGrip, false);
        w.Show(SW_RESTORE);
        w.ExpectVisible(IDC_SIZE_GRIP, kGrip, true);
        RECT rcRestored = w.ControlRect(IDC_PAGE_TREE, kTree);
        w.Show(SW_MINIMIZE);
        RECT rcMinimised = w.ControlRect(IDC_PAGE_TREE, kTree);
        EXPECT_EQ(rcMinimised.right - rcMinimised.left, rcRestored.right - rcRestored.left)
            << "minimising must not lay the controls out";
        w.Show(SW_RESTORE);
        w.Cancel();
    });
}

TEST_F(SelectPageDialogTest, AnEmptySiteShowsOnlyWebSiteAndOkDoesNothing)
{
    CXmlDocument empty;
    CSelectPageDialog dlg;
    dlg.m_pSiteStructure = &empty;
    INT_PTR nResult = Run(dlg, [&](CModalWindow& w) {
        EXPECT_EQ(w.TreeDump(IDC_PAGE_TREE), "Web Site\n");
        w.Click(IDOK, kOk);
        EXPECT_TRUE(w.IsOpen()) << "OK without a page closed the dialog";
        w.PressKey(IDC_PAGE_TREE, kTree, VK_ESCAPE);
        EXPECT_FALSE(w.IsOpen()) << "Escape should cancel";
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(dlg.m_pSelected, nullptr);
}

TEST(HostApplication, ProfileValuesLandUnderTheHostsKeyAndProfile)
{
    CWinApp* pApp = AfxGetApp();
    EXPECT_EQ(pApp->m_strRegistryKey, u"Ordalen Tests");
    EXPECT_EQ(pApp->m_strProfileName, u"windows-tests");
    ASSERT_TRUE(pApp->WriteProfileString(u"Settings", u"Probe", u"value with blanks"));
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Ordalen Tests\\windows-tests\\Settings", 0, KEY_READ, &hKey),
              ERROR_SUCCESS);
    wchar_t buf[64] = {0};
    DWORD cb = sizeof(buf);
    DWORD dwType = 0;
    EXPECT_EQ(::RegQueryValueExW(hKey, L"Probe", nullptr, &dwType, reinterpret_cast<BYTE*>(buf), &cb), ERROR_SUCCESS);
    ::RegCloseKey(hKey);
    EXPECT_EQ(dwType, static_cast<DWORD>(REG_SZ));
    EXPECT_STREQ(buf, L"value with blanks");
    EXPECT_EQ(cb, sizeof(L"value with blanks"));  // the terminator is written
    EXPECT_EQ(pApp->GetProfileString(u"Settings", u"Probe"), u"value with blanks");
    EXPECT_EQ(pApp->GetProfileString(u"Settings", u"Missing", u"default"), u"default");
    EXPECT_EQ(pApp->GetProfileString(u"No Such Section", u"Probe", u"default"), u"default");
}

TEST(HostApplication, WithoutTheExportTheDefaultsNameTheExecutable)
{
    // The module itself exports no identity: the defaults apply.
    HMODULE hModule = ::LoadLibraryW(L"Ordalen.uqvx");
    ASSERT_NE(hModule, nullptr);
    CWinApp app = CWinApp::FromExecutable(hModule);
    EXPECT_EQ(app.m_strRegistryKey, u"Ordalen");
    EXPECT_EQ(app.m_strProfileName, u"Ordalen");
    EXPECT_EQ(app.SectionKeyPath(u"Settings"), u"Software\\Ordalen\\Ordalen\\Settings");
    ::FreeLibrary(hModule);
}

TEST(SelectPageExport, TheModuleRunsTheDialogOverTheTreeItReadFromTheSiteText)
{
    HMODULE hModule = ::LoadLibraryW(L"Ordalen.uqvx");
    ASSERT_NE(hModule, nullptr);
    auto pfnCreate = reinterpret_cast<CTessaroExtension* (*)()>(
        reinterpret_cast<void*>(::GetProcAddress(hModule, "CreateExtensionObject")));
    auto pfnDelete = reinterpret_cast<void (*)(CTessaroExtension*)>(
        reinterpret_cast<void*>(::GetProcAddress(hModule, "DeleteExtensionObject")));
    auto pfnSelect = reinterpret_cast<decltype(&OrdalenSelectPage)>(
        reinterpret_cast<void*>(::GetProcAddress(hModule, "OrdalenSelectPage")));
    ASSERT_TRUE(pfnCreate && pfnDelete && pfnSelect);
    CTessaroExtension* pObject = pfnCreate();
    ASSERT_NE(pObject, nullptr);
    pObject->SetSiteStructure(u"<?xml version=\"1.0\"?><site><!-- pages --><Folder name=\"A\">"
                              u"<page name=\"B\" url=\"b.html\"/></Folder><page name=\"C\" url=\"c.html\"></page>"
                              u"<image name=\"D\"/></site>");
    char16_t szName[64] = {u'#'}, szUrl[64] = {u'#'};
    auto fnRun = [&](const char16_t* pszInitial) {
        return static_cast<int>(pfnSelect(pObject, nullptr, pszInitial, szName, 64, szUrl, 64));
    };
    int nResult = static_cast<int>(CModalDriver::Run(L"Select Page", [&] { return fnRun(nullptr); },
                                                     [&](CModalWindow& w) {
                                                         EXPECT_EQ(w.TreeDump(IDC_PAGE_TREE),
                                                                   "Web Site\n  A\n    B\n  C\n");
                                                         w.Click(IDCANCEL, kCancel);
                                                     }));
    EXPECT_EQ(nResult, 2);
    EXPECT_EQ(szName[0], u'#') << "nothing copied after Cancel";

    nResult = static_cast<int>(CModalDriver::Run(L"Select Page", [&] { return fnRun(u"b"); },
                                                 [&](CModalWindow& w) {
                                                     HTREEITEM hSelected = w.TreeSelection(IDC_PAGE_TREE);
                                                     EXPECT_EQ(w.TreeText(IDC_PAGE_TREE, hSelected), u"B");
                                                     w.PressKey(IDC_PAGE_TREE, kTree, VK_RETURN);
                                                 }));
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(CString(szName), u"B");
    EXPECT_EQ(CString(szUrl), u"b.html");
    EXPECT_EQ(pfnSelect(nullptr, nullptr, nullptr, szName, 64, szUrl, 64), -1);
    pfnDelete(pObject);
    ::FreeLibrary(hModule);
}

namespace {

// A site nDepth folders deep as the editor hands it over: folder i holds page i and folder i + 1.
CString DeepSiteText(int nDepth)
{
    std::string str = "<site name=\"Deep\">";
    for (int i = 1; i <= nDepth; ++i) {
        const std::string strNumber = std::to_string(i);
        str += "<folder name=\"Folder " + strNumber + "\"><page name=\"Page " + strNumber + "\" url=\"./" + strNumber +
               ".html\"/>";
    }
    for (int i = 0; i < nDepth; ++i) str += "</folder>";
    return CString::FromUtf8(str + "</site>");
}

// Runs fn on a thread of its own whose call stack holds nStackBytes, and waits for it.
void OnThreadWithStack(size_t nStackBytes, const std::function<void()>& fn)
{
    auto pfnThread = [](LPVOID p) -> DWORD {
        (*static_cast<const std::function<void()>*>(p))();
        return 0;
    };
    HANDLE hThread = ::CreateThread(nullptr, nStackBytes, pfnThread, const_cast<std::function<void()>*>(&fn),
                                    STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(hThread, nullptr);
    ::WaitForSingleObject(hThread, INFINITE);
    DWORD dwExit = 1;
    ::GetExitCodeThread(hThread, &dwExit);
    ::CloseHandle(hThread);
    EXPECT_EQ(dwExit, 0u) << "the thread ended abnormally";
}

}  // namespace

TEST(SelectPageExport, ASiteTwentyThousandFoldersDeepShowsEveryPageOnASmallStackAndTheChoiceComesBack)
{
    // The tree control walks its levels with calls of its own: far deeper than the tree's
    // limit it overflows the stack (at 20,000 levels even the host's main thread of 2 MB), and
    // the choice is lost. On a stack of 256 KB the tree at its limit still leaves room.
    HMODULE hModule = ::LoadLibraryW(L"Ordalen.uqvx");
    ASSERT_NE(hModule, nullptr);
    auto pfnCreate = reinterpret_cast<CTessaroExtension* (*)()>(
        reinterpret_cast<void*>(::GetProcAddress(hModule, "CreateExtensionObject")));
    auto pfnDelete = reinterpret_cast<void (*)(CTessaroExtension*)>(
        reinterpret_cast<void*>(::GetProcAddress(hModule, "DeleteExtensionObject")));
    auto pfnSelect = reinterpret_cast<decltype(&OrdalenSelectPage)>(
        reinterpret_cast<void*>(::GetProcAddress(hModule, "OrdalenSelectPage")));
    ASSERT_TRUE(pfnCreate && pfnDelete && pfnSelect);
    CTessaroExtension* pObject = pfnCreate();
    ASSERT_NE(pObject, nullptr);
    pObject->SetSiteStructure(DeepSiteText(20000));
    struct CCase {
        const char16_t* pszPage;
        int nLevel;  // of its item, the root's 0
        const char16_t* pszFolder;
        int nPagesBeside;  // items in its folder
        const char16_t* pszUrl;
    };
    // Folders 1 to 999 are shown; the pages of the deeper ones stand in folder 999 with its own.
    const CCase cases[] = {
        {u"Page 20000", kPageTreeDepthLimit, u"Folder 999", 20000 - 999 + 1, u"./20000.html"},
        {u"Page 1000", kPageTreeDepthLimit, u"Folder 999", 20000 - 999 + 1, u"./1000.html"},
        {u"Page 500", 501, u"Folder 500", 2, u"./500.html"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(CString(c.pszPage).ToUtf8());
        char16_t szName[64] = {0}, szUrl[64] = {0};
        int nResult = 0;
        OnThreadWithStack(256 * 1024, [&] {
            nResult = static_cast<int>(CModalDriver::Run(
                L"Select Page",
                [&] { return static_cast<INT_PTR>(pfnSelect(pObject, nullptr, c.pszPage, szName, 64, szUrl, 64)); },
                [&](CModalWindow& w) {
                    HWND hTree = w.Control(IDC_PAGE_TREE, kTree);
                    HTREEITEM hSelected = w.TreeSelection(IDC_PAGE_TREE);
                    ASSERT_NE(hSelected, nullptr);
                    EXPECT_EQ(w.TreeText(IDC_PAGE_TREE, hSelected), c.pszPage);
                    int nLevel = 0;
                    for (HTREEITEM h = TreeView_GetParent(hTree, hSelected); h; h = TreeView_GetParent(hTree, h)) ++nLevel;
                    EXPECT_EQ(nLevel, c.nLevel);
                    // Indented far beyond the tree's width, the chosen page's name is scrolled into view.
                    RECT rcText{}, rcTree{};
                    ASSERT_TRUE(TreeView_GetItemRect(hTree, hSelected, &rcText, TRUE));
                    ::GetClientRect(hTree, &rcTree);
                    EXPECT_GE(rcText.left, 0);
                    EXPECT_LT(rcText.left, rcTree.right);
                    HTREEITEM hFolder = TreeView_GetParent(hTree, hSelected);
                    EXPECT_EQ(w.TreeText(IDC_PAGE_TREE, hFolder), c.pszFolder);
                    int nBeside = 0;
                    for (HTREEITEM h = TreeView_GetChild(hTree, hFolder); h; h = TreeView_GetNextSibling(hTree, h)) {
                        ++nBeside;
                        if (c.nLevel == kPageTreeDepthLimit) {
                            EXPECT_EQ(TreeView_GetChild(hTree, h), nullptr) << "an item below the limit";
                        }
                    }
                    EXPECT_EQ(nBeside, c.nPagesBeside);
                    w.PressKey(IDC_PAGE_TREE, kTree, VK_RETURN);
                },
                60000));
        });
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(CString(szName), c.pszPage);
        EXPECT_EQ(CString(szUrl), c.pszUrl);
    }
    // The picture, from the main thread (Wine draws no window of another thread on the screen here).
    char16_t szName[64] = {0}, szUrl[64] = {0};
    CModalDriver::Run(
        L"Select Page", [&] { return static_cast<INT_PTR>(pfnSelect(pObject, nullptr, u"Page 20000", szName, 64, szUrl, 64)); },
        [&](CModalWindow& w) {
            w.Screenshot("select-page-deep");
            w.Click(IDCANCEL, kCancel);
        },
        60000);
    pfnDelete(pObject);
    ::FreeLibrary(hModule);
}
