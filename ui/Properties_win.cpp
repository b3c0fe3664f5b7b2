// The modal property sheet: the General and Style pages over copies of the
// object's settings, written back only after OK.
#include <windows.h>

#include "core/Extension.h"
#include "platform/PropertySheet_win.h"
#include "ui/GeneralPage_win.h"
#include "ui/PropertiesExport.h"
#include "ui/StylePage_win.h"

namespace {

void CopyIn(const CTessaroExtension& o, CGeneralPage& g, CStylePage& s)
{
    g.m_nDataSource = o.m_nDataSource;
    g.m_strDataFile = o.m_strDataFile;
    g.m_strSeparator = o.m_strSeparator;
    g.m_strMySqlDatabase = o.m_strMySqlDatabase;
    g.m_strMySqlPassword = o.m_strMySqlPassword;
    g.m_strMySqlServer = o.m_strMySqlServer;
    g.m_strMySqlTable = o.m_strMySqlTable;
    g.m_strMySqlUser = o.m_strMySqlUser;
    g.m_strDataUrl = o.m_strDataUrl;
    g.m_strTableName = o.m_strTableName;
    g.m_strMySqlFilter = o.m_strMySqlFilter;
    g.m_strMonthNames = o.m_strMonthNames;
    g.m_strDayNames = o.m_strDayNames;
    g.m_strDateHeader = o.m_strDateHeader;
    g.m_strTimeHeader = o.m_strTimeHeader;
    g.m_strEventHeader = o.m_strEventHeader;
    g.m_nDisplayMode = o.m_nDisplayMode;
    g.m_events.Copy(o.m_events);

    s.m_strFontName = o.m_strFontName;
    s.m_nFontSize = o.m_nFontSize;
    s.m_nDayFontSize = o.m_nDayFontSize;
    s.m_crBorder = static_cast<COLORREF>(o.m_crBorder);
    s.m_nBorderWidth = o.m_nBorderWidth;
    s.m_crBackground = static_cast<COLORREF>(o.m_crBackground);
    s.m_crText = static_cast<COLORREF>(o.m_crText);
    s.m_nPadding = o.m_nPadding;
    s.m_nDateColumnWidth = o.m_nDateColumnWidth;
    s.m_nTimeColumnWidth = o.m_nTimeColumnWidth;
}

void CopyBack(const CGeneralPage& g, const CStylePage& s, CTessaroExtension& o)
{
    o.m_nDataSource = g.m_nDataSource;
    o.m_strDataFile = g.m_strDataFile;
    o.m_strSeparator = g.m_strSeparator;
    o.m_strMySqlDatabase = g.m_strMySqlDatabase;
    o.m_strMySqlPassword = g.m_strMySqlPassword;
    o.m_strMySqlServer = g.m_strMySqlServer;
    o.m_strMySqlTable = g.m_strMySqlTable;
    o.m_strMySqlUser = g.m_strMySqlUser;
    o.m_strDataUrl = g.m_strDataUrl;
    o.m_strTableName = g.m_strTableName;
    o.m_strMySqlFilter = g.m_strMySqlFilter;
    o.m_strMonthNames = g.m_strMonthNames;
    o.m_strDayNames = g.m_strDayNames;
    o.m_strDateHeader = g.m_strDateHeader;
    o.m_strTimeHeader = g.m_strTimeHeader;
    o.m_strEventHeader = g.m_strEventHeader;
    o.m_nDisplayMode = g.m_nDisplayMode;
    o.m_events.Copy(g.m_events);

    o.m_strFontName = s.m_strFontName;
    o.m_nFontSize = s.m_nFontSize;
    o.m_nDayFontSize = s.m_nDayFontSize;
    o.m_crBorder = static_cast<int>(s.m_crBorder);
    o.m_nBorderWidth = s.m_nBorderWidth;
    o.m_crBackground = static_cast<int>(s.m_crBackground);
    o.m_crText = static_cast<int>(s.m_crText);
    o.m_nPadding = s.m_nPadding;
    o.m_nDateColumnWidth = s.m_nDateColumnWidth;
    o.m_nTimeColumnWidth = s.m_nTimeColumnWidth;
}

// The sheet's result: IDOK, IDCANCEL, or -1 when it could not be shown.
INT_PTR RunSheet(CTessaroExtension& object, HWND hWndParent)
{
    CPropertySheet sheet(u"Ordalen", hWndParent, 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    CGeneralPage general;
    CStylePage style;
    general.m_psp.dwFlags |= PSP_HASHELP;
    style.m_psp.dwFlags |= PSP_HASHELP;
    sheet.AddPage(&general);
    sheet.AddPage(&style);
    CopyIn(object, general, style);
    general.m_pSiteStructure = &object.m_siteStructure;
    INT_PTR nResult = sheet.DoModal();
    if (nResult == IDOK) {
        CopyBack(general, style, object);
        object.StoreBreakpointData();
    }
    return nResult;
}

}  // namespace

void CTessaroExtension::Properties(HWND hWndParent) { RunSheet(*this, hWndParent); }

int OrdalenRunProperties(CTessaroExtension* pObject, HWND hParent)
{
    if (!pObject) return -1;
    INT_PTR nResult = RunSheet(*pObject, hParent);
    if (nResult == -1) return -1;
    return nResult == IDOK ? 1 : 2;
}
