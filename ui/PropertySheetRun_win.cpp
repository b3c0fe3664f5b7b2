// The modal property sheet: the General, Style, Display and Visitors pages over one copy of the
// settings, written back only after OK.
#include <windows.h>

#include <utility>

#include "platform/PropertySheet_win.h"
#include "ui/Dialogs.h"
#include "ui/DisplayPage_win.h"
#include "ui/GeneralPage_win.h"
#include "ui/StylePage_win.h"
#include "ui/VisitorsPage_win.h"

int RunPropertySheet(CSettings& settings, CXmlDocument* pSiteStructure, HWND hParent)
{
    CSettings copy(settings);
    CPropertySheet sheet(u"Ordalen", hParent, 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    CGeneralPage general(copy);
    CStylePage style(copy);
    CDisplayPage display(copy);
    CVisitorsPage visitors(copy);
    CPropertyPage* const apPages[] = {&general, &style, &display, &visitors};
    for (CPropertyPage* pPage : apPages) {
        pPage->m_psp.dwFlags |= PSP_HASHELP;
        sheet.AddPage(pPage);
    }
    general.m_pSiteStructure = pSiteStructure;
    INT_PTR nResult = sheet.DoModal();
    if (nResult == -1) return -1;
    if (nResult != IDOK) return 2;
    settings = std::move(copy);
    return 1;
}
