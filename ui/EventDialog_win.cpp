#include "ui/EventDialog_win.h"

#include <iterator>

#include "platform/ComboBox_win.h"
#include "resources/resource.h"
#include "ui/SelectPageDialog_win.h"

BEGIN_MESSAGE_TABLE(CEventDialog, CDialog)
    ON_CONTROL_CODE(CBN_SELCHANGE, IDC_EVENT_LINK_KIND, &CEventDialog::OnSelchangeLinkKind)
    ON_BUTTON_CLICKED(IDC_EVENT_SELECT_PAGE, &CEventDialog::OnSelectPage)
END_MESSAGE_TABLE()

namespace {

// The history of addresses typed in earlier events, shared by every object.
const char16_t kUrlHistorySection[] = u"URL_History";

// Items of the "Link to:" combo, at the index of their link kind.
const char16_t* const kLinkKindItems[] = {u"External web address", u"Page in this project"};
// Items of the "Target:" combo; the choice is not stored anywhere.
const char16_t* const kTargetItems[] = {u"_blank", u"_self", u"_parent", u"_top"};

// A grey hint in an empty edit box, hidden while the box has the focus.
void SetCueBanner(HWND hEdit, const wchar_t* pszHint)
{
    ::SendMessageW(hEdit, EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(pszHint));
}

}  // namespace

CEventDialog::CEventDialog(HWND hParent) : CDialog(IDD_EVENT, hParent) {}

void CEventDialog::SetFields(const CEventFields& fields)
{
    m_strTitle = fields.strTitle;
    m_strStartDate = fields.strStartDate;
    m_strStartTime = fields.strStartTime;
    m_strEndDate = fields.strEndDate;
    m_strEndTime = fields.strEndTime;
    m_crColor = static_cast<COLORREF>(fields.crColor);
    m_strUrl = fields.strUrl;
}

CEventFields CEventDialog::GetFields() const
{
    CEventFields fields;
    fields.strTitle = m_strTitle;
    fields.strStartDate = m_strStartDate;
    fields.strStartTime = m_strStartTime;
    fields.strEndDate = m_strEndDate;
    fields.strEndTime = m_strEndTime;
    fields.crColor = static_cast<int>(m_crColor);
    fields.strUrl = m_strUrl;
    return fields;
}

void CEventDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EVENT_COLOR, m_pickerColor);
    DDX_Text(pDX, IDC_EVENT_START_DATE, m_strStartDate, m_shown);
    DDX_Text(pDX, IDC_EVENT_START_TIME, m_strStartTime, m_shown);
    DDX_Text(pDX, IDC_EVENT_END_DATE, m_strEndDate, m_shown);
    DDX_Text(pDX, IDC_EVENT_END_TIME, m_strEndTime, m_shown);
    DDX_Text(pDX, IDC_EVENT_TITLE, m_strTitle, m_shown);
    DDX_Control(pDX, IDC_EVENT_URL, m_comboUrl);
    DDX_Text(pDX, IDC_EVENT_URL, m_strUrl, m_shown);
    DDX_CBIndex(pDX, IDC_EVENT_LINK_KIND, m_nLinkKind);
    DDX_Text(pDX, IDC_EVENT_PAGE, m_strPage);
    DDX_ColorPicker(pDX, IDC_EVENT_COLOR, m_crColor);
}

BOOL CEventDialog::OnInitDialog()
{
    // The items are in place before the first exchange selects one by index.
    AddComboBoxItems(GetDlgItem(IDC_EVENT_LINK_KIND), kLinkKindItems, std::size(kLinkKindItems));
    AddComboBoxItems(GetDlgItem(IDC_EVENT_TARGET), kTargetItems, std::size(kTargetItems));
    CDialog::OnInitDialog();

    SetCueBanner(GetDlgItem(IDC_EVENT_START_DATE), L"YYYY-MM-DD");
    SetCueBanner(GetDlgItem(IDC_EVENT_END_DATE), L"YYYY-MM-DD");
    SetCueBanner(GetDlgItem(IDC_EVENT_START_TIME), L"HH:MM");
    SetCueBanner(GetDlgItem(IDC_EVENT_END_TIME), L"HH:MM");

    m_comboUrl.LoadHistory(kUrlHistorySection);
    ShowLinkForUrl();
    if (m_strUrl.IsEmpty()) OnSelchangeLinkKind();
    return TRUE;  // the focus goes to the first control that takes it, the start date
}

void CEventDialog::ShowLinkForUrl()
{
    CLinkOpening opening = ClassifyLink(m_strUrl, m_pSiteStructure);
    if (!opening.bHasAddress) return;
    m_nLinkKind = opening.nLinkKind;
    ::SendMessageW(GetDlgItem(IDC_EVENT_LINK_KIND), CB_SETCURSEL, static_cast<WPARAM>(m_nLinkKind), 0);
    if (opening.eMode == ELinkMode::Page) {
        m_strPage = opening.strPage;
        SetDlgItemText(IDC_EVENT_PAGE, m_strPage);
    }
    ShowLinkMode(opening.eMode);
}

void CEventDialog::OnSelchangeLinkKind()
{
    UpdateData(true);
    ApplyLinkKind(m_nLinkKind);
    UpdateData(false);
}

void CEventDialog::ApplyLinkKind(int nKind)
{
    CLinkChange change = ApplyLinkKindToFields(nKind, m_strUrl, m_strPage);
    if (change.bSetsMode) ShowLinkMode(change.eMode);
    if (change.eFocus == ELinkFocus::SelectButton) ::SetFocus(GetDlgItem(IDC_EVENT_SELECT_PAGE));
    else FocusUrlEdit();
}

void CEventDialog::ShowLinkMode(ELinkMode eMode)
{
    const bool bPage = eMode == ELinkMode::Page;
    ::EnableWindow(GetDlgItem(IDC_EVENT_TARGET_LABEL), TRUE);
    ::EnableWindow(GetDlgItem(IDC_EVENT_TARGET), TRUE);
    ::ShowWindow(GetDlgItem(IDC_EVENT_SELECT_PAGE), bPage ? SW_SHOW : SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_EVENT_PAGE), bPage ? SW_SHOW : SW_HIDE);
    ::ShowWindow(GetDlgItem(IDC_EVENT_URL), bPage ? SW_HIDE : SW_SHOW);
    SetDlgItemText(IDC_EVENT_LINK_LABEL, LinkLabel(eMode));
}

void CEventDialog::FocusUrlEdit()
{
    if (HWND hEdit = m_comboUrl.GetEditCtrl()) ::SetFocus(hEdit);
}

void CEventDialog::OnSelectPage()
{
    UpdateData(true);  // text typed since the last exchange is kept
    CSelectPageDialog dlg;
    dlg.m_pSiteStructure = m_pSiteStructure;
    dlg.m_strInitialPage = m_strPage;
    if (dlg.DoModal() != IDOK) return;
    TakeChosenPage(dlg.m_pSelected, m_strUrl, m_strPage, m_nLinkKind);
    UpdateData(false);
}

void CEventDialog::OnOK()
{
    m_comboUrl.AddToHistory();
    CDialog::OnOK();
}
