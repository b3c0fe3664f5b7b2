#include "ui/GeneralPage_win.h"

#include <iterator>

#include "core/DataSourceKind.h"
#include "datasource/TableList.h"
#include "platform/CommonDialogs_win.h"
#include "resources/resource.h"
#include "ui/EventDialog_win.h"
#include "ui/GeneralPageEvents.h"
#include "ui/GeneralPageRules.h"
#include "ui/ErrorBox.h"

BEGIN_MESSAGE_TABLE(CGeneralPage, CManualPropertyPage)
    ON_CONTROL_CODE(CBN_SELCHANGE, IDC_GENERAL_DATA_SOURCE, &CGeneralPage::OnSelchangeDataSource)
    ON_CONTROL_CODE(CBN_SELCHANGE, IDC_GENERAL_TABLE, &CGeneralPage::OnSelchangeTable)
    ON_BUTTON_CLICKED(IDC_GENERAL_BROWSE, &CGeneralPage::OnBrowse)
    ON_BUTTON_CLICKED(IDC_GENERAL_ADD, &CGeneralPage::OnAddEvent)
    ON_BUTTON_CLICKED(IDC_GENERAL_EDIT, &CGeneralPage::OnEditEvent)
    ON_BUTTON_CLICKED(IDC_GENERAL_DELETE, &CGeneralPage::OnDeleteEvent)
    ON_BUTTON_CLICKED(IDC_GENERAL_MOVE_UP, &CGeneralPage::OnMoveUp)
    ON_BUTTON_CLICKED(IDC_GENERAL_MOVE_DOWN, &CGeneralPage::OnMoveDown)
    ON_NOTIFY_CODE(NM_DBLCLK, IDC_GENERAL_EVENTS, &CGeneralPage::OnDblclkEventList)
END_MESSAGE_TABLE()

namespace {

const char16_t* const kDisplayModeItems[] = {u"false", u"true"};

// The page's controls as the visibility rule sees them.
class CPageSourceControls : public ISourceControls {
public:
    explicit CPageSourceControls(CWnd& page) : m_page(page) {}
    void Show(int nId, bool bShow) override { ::ShowWindow(m_page.GetDlgItem(nId), bShow ? SW_SHOW : SW_HIDE); }
    void SetText(int nId, const CString& str) override { m_page.SetDlgItemText(nId, str); }

private:
    CWnd& m_page;
};

}  // namespace

CGeneralPage::CGeneralPage(CSettings& settings) : CManualPropertyPage(IDD_GENERAL), m_settings(settings) {}

void CGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GENERAL_EVENTS, m_listEvents);
    DDX_Control(pDX, IDC_GENERAL_TABLE, m_comboTables);
    DDX_CBIndex(pDX, IDC_GENERAL_DATA_SOURCE, m_settings.m_nDataSource, m_shown);
    DDX_Text(pDX, IDC_GENERAL_DATA_FILE, m_settings.m_strDataFile, m_shown);
    DDX_Text(pDX, IDC_GENERAL_MYSQL_DATABASE, m_settings.m_strMySqlDatabase, m_shown);
    DDX_Text(pDX, IDC_GENERAL_MYSQL_PASSWORD, m_settings.m_strMySqlPassword, m_shown);
    DDX_Text(pDX, IDC_GENERAL_MYSQL_SERVER, m_settings.m_strMySqlServer, m_shown);
    DDX_Text(pDX, IDC_GENERAL_MYSQL_TABLE, m_settings.m_strMySqlTable, m_shown);
    DDX_Text(pDX, IDC_GENERAL_MYSQL_USER, m_settings.m_strMySqlUser, m_shown);
    DDX_Text(pDX, IDC_GENERAL_DATA_URL, m_settings.m_strDataUrl, m_shown);
    DDX_Text(pDX, IDC_GENERAL_SEPARATOR, m_settings.m_strSeparator, m_shown);
    DDX_Text(pDX, IDC_GENERAL_MYSQL_FILTER, m_settings.m_strMySqlFilter, m_shown);
    DDX_Text(pDX, IDC_GENERAL_MONTH_NAMES, m_settings.m_strMonthNames, m_shown);
    DDX_CBIndex(pDX, IDC_GENERAL_FULL_WIDTH, m_settings.m_nDisplayMode, m_shown);
    DDX_Text(pDX, IDC_GENERAL_DATE_HEADER, m_settings.m_strDateHeader, m_shown);
    DDX_Text(pDX, IDC_GENERAL_EVENT_HEADER, m_settings.m_strEventHeader, m_shown);
    DDX_Text(pDX, IDC_GENERAL_TIME_HEADER, m_settings.m_strTimeHeader, m_shown);
    DDX_Text(pDX, IDC_GENERAL_DAY_NAMES, m_settings.m_strDayNames, m_shown);
}

BOOL CGeneralPage::OnInitDialog()
{
    // The two fixed lists exist before the first exchange selects their entries.
    AddComboBoxItems(GetDlgItem(IDC_GENERAL_DATA_SOURCE), kDataSourceLabels, std::size(kDataSourceLabels));
    AddComboBoxItems(GetDlgItem(IDC_GENERAL_FULL_WIDTH), kDisplayModeItems, std::size(kDisplayModeItems));
    CPropertyPage::OnInitDialog();
    UpdateSourceControls(false);
    // The rows are the records of the sheet's copy, shown and edited where they are.
    m_listEvents.Show(m_settings.m_events);
    return TRUE;
}

void CGeneralPage::UpdateSourceControls(bool bTakeTable)
{
    CPageSourceControls controls(*this);
    ApplySourceVisibility(m_settings.m_nDataSource, controls);
    if (ListsTables(m_settings.m_nDataSource)) FillTableCombo(bTakeTable);
}

void CGeneralPage::FillTableCombo(bool bTakeTable)
{
    CStringArray names;
    const CSourceStatus status = ListAccessTables(m_settings.m_strDataFile, names);
    if (!status.IsRead()) ShowErrorBox(status.strMessage);
    m_comboTables.ResetContent();
    for (const CString& strName : names) m_comboTables.AddString(strName);
    // The stored name becomes the selected entry's once the author chose the kind or the file;
    // an empty list keeps it.
    const int nIndex = SelectStoredTable(names, m_settings.m_strTableName);
    if (nIndex < 0) return;
    m_comboTables.SetCurSel(nIndex);
    if (bTakeTable) m_settings.m_strTableName = names[nIndex];
}

void CGeneralPage::OnSelchangeDataSource()
{
    // The controls are not reloaded: text typed into any box survives a change of kind.
    UpdateData(true);
    UpdateSourceControls(true);
}

void CGeneralPage::OnSelchangeTable()
{
    const int nIndex = m_comboTables.GetCurSel();
    if (nIndex >= 0) m_settings.m_strTableName = m_comboTables.GetLBText(nIndex);
}

void CGeneralPage::OnBrowse()
{
    bool bAccess = ListsTables(m_settings.m_nDataSource);
    CFileDialog dlg(true, bAccess ? L"mdb" : L"csv", bAccess ? L"*.mdb" : L"*.csv", OFN_HIDEREADONLY | OFN_NOVALIDATE,
                    bAccess ? L"MS Access Database (*.mdb)|*.mdb|All files (*.*)|*.*||"
                            : L"CSV (*.csv)|*.csv|All files (*.*)|*.*||",
                    GetSafeHwnd());
    if (dlg.DoModal() != IDOK) return;
    UpdateData(true);
    m_settings.m_strDataFile = dlg.GetPathName();
    UpdateData(false);
    if (ListsTables(m_settings.m_nDataSource)) FillTableCombo(true);
}

void CGeneralPage::OnAddEvent()
{
    CEventDialog dlg(GetParent());
    dlg.m_pSiteStructure = m_pSiteStructure;
    dlg.SetFields(CEventFields());
    if (dlg.DoModal() != IDOK) return;
    m_listEvents.FitColumns(AddEventRow(m_listEvents, dlg.GetFields()));
}

void CGeneralPage::OnEditEvent()
{
    int nSelected = m_listEvents.GetSelectedRow();
    if (nSelected < 0) return;
    CEventDialog dlg(GetParent());
    dlg.m_pSiteStructure = m_pSiteStructure;
    dlg.SetFields(EventFieldsOfRow(GetEventRow(m_listEvents, nSelected)));
    if (dlg.DoModal() != IDOK) return;
    // The same row, all seven cells, its description kept; unchanged fields keep the record.
    if (EditEventRow(m_listEvents, nSelected, dlg.GetFields())) m_listEvents.FitColumns(nSelected);
}

void CGeneralPage::OnDeleteEvent()
{
    int nSelected = m_listEvents.GetSelectedRow();
    if (nSelected >= 0) m_listEvents.DeleteRow(nSelected);
}

void CGeneralPage::OnMoveUp() { MoveSelectedRow(m_listEvents, true); }

void CGeneralPage::OnMoveDown() { MoveSelectedRow(m_listEvents, false); }

void CGeneralPage::OnDblclkEventList(NMHDR*, LRESULT* pResult)
{
    OnEditEvent();
    *pResult = 0;
}
