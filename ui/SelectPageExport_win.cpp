// Runs the page selection dialog over an object's site tree for the test host.
#include "ui/SelectPageExport.h"

#include "core/Extension.h"
#include "core/ModuleExports.h"
#include "platform/WinText_win.h"
#include "ui/SelectPageDialog_win.h"

int OrdalenSelectPage(CTessaroExtension* pObject, HWND hParent, const char16_t* pszInitial, char16_t* pszName,
                      unsigned int nNameCapacity, char16_t* pszUrl, unsigned int nUrlCapacity)
{
    if (!pObject) return -1;
    CSelectPageDialog dlg(hParent);
    dlg.m_pSiteStructure = &pObject->m_siteStructure;
    dlg.m_strInitialPage = pszInitial;
    INT_PTR nResult = dlg.DoModal();
    if (nResult == -1) return -1;
    if (nResult != IDOK || !dlg.m_pSelected) return 2;
    CopyTextTruncated(dlg.m_pSelected->GetAttribute(u"name"), pszName, nNameCapacity);
    CopyTextTruncated(dlg.m_pSelected->GetAttribute(u"url"), pszUrl, nUrlCapacity);
    return 1;
}
