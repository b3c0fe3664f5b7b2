// The modal property sheet: the General and Style pages over copies of the
// object's settings, written back only after OK.
#include <windows.h>

#include "core/Extension.h"
#include "platform/PropertySheet_win.h"
#include "ui/GeneralPage_win.h"
#include "ui/PropertiesExport.h"
#include "ui/StylePage_win.h"

namespace {

// One setting's value into its copy or back: numbers and colours as their
// bits (COLORREF and int hold the same 32), lists as a whole.
template <class To, class From>
void Assign(To& rTo, const From& from)
{
    rTo = static_cast<To>(from);
}

void Assign(CStringArray& rTo, const CStringArray& from) { rTo.Copy(from); }

// Every setting the sheet edits with the page member that holds its copy, in
// the order they are copied in: fn(setting, copy).
template <class Fn>
void ForEachEdited(CTessaroExtension& o, CGeneralPage& g, CStylePage& s, Fn fn)
{
    fn(o.m_nDataSource, g.m_nDataSource);
    fn(o.m_strDataFile, g.m_strDataFile);
    fn(o.m_strSeparator, g.m_strSeparator);
    fn(o.m_strMySqlDatabase, g.m_strMySqlDatabase);
    fn(o.m_strMySqlPassword, g.m_strMySqlPassword);
    fn(o.m_strMySqlServer, g.m_strMySqlServer);
    fn(o.m_strMySqlTable, g.m_strMySqlTable);
    fn(o.m_strMySqlUser, g.m_strMySqlUser);
    fn(o.m_strDataUrl, g.m_strDataUrl);
    fn(o.m_strTableName, g.m_strTableName);
    fn(o.m_strMySqlFilter, g.m_strMySqlFilter);
    fn(o.m_strMonthNames, g.m_strMonthNames);
    fn(o.m_strDayNames, g.m_strDayNames);
    fn(o.m_strDateHeader, g.m_strDateHeader);
    fn(o.m_strTimeHeader, g.m_strTimeHeader);
    fn(o.m_strEventHeader, g.m_strEventHeader);
    fn(o.m_nDisplayMode, g.m_nDisplayMode);
    fn(o.m_events, g.m_events);

    fn(o.m_strFontName, s.m_strFontName);
    fn(o.m_nFontSize, s.m_nFontSize);
    fn(o.m_nDayFontSize, s.m_nDayFontSize);
    fn(o.m_crBorder, s.m_crBorder);
    fn(o.m_nBorderWidth, s.m_nBorderWidth);
    fn(o.m_crBackground, s.m_crBackground);
    fn(o.m_crText, s.m_crText);
    fn(o.m_nPadding, s.m_nPadding);
    fn(o.m_nDateColumnWidth, s.m_nDateColumnWidth);
    fn(o.m_nTimeColumnWidth, s.m_nTimeColumnWidth);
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
    ForEachEdited(object, general, style, [](auto& setting, auto& copy) { Assign(copy, setting); });
    general.m_pSiteStructure = &object.m_siteStructure;
    INT_PTR nResult = sheet.DoModal();
    if (nResult == IDOK) {
        ForEachEdited(object, general, style, [](auto& setting, auto& copy) { Assign(setting, copy); });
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
