#include "ui/OptionsPage_win.h"

#include <commctrl.h>

#include "core/PageOptions.h"
#include "platform/DataExchange_win.h"
#include "platform/WinText_win.h"

namespace {

// A check box's value, "1" when checked, "0" otherwise.
void ExchangeCheck(CDataExchange* pDX, int nId, CString& rValue)
{
    HWND hWnd = pDX->PrepareCtrl(nId);
    if (!hWnd) return;
    if (pDX->m_bSaveAndValidate) rValue = ::SendMessageW(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? u"1" : u"0";
    else ::SendMessageW(hWnd, BM_SETCHECK, rValue == u"1" ? BST_CHECKED : BST_UNCHECKED, 0);
}

// A choice list's value: the choice of its selected entry.
void ExchangeChoice(CDataExchange* pDX, const CDisplayControl& control, CString& rValue)
{
    int nIndex = ChoiceIndex(control, rValue);
    DDX_CBIndex(pDX, control.nControlId, nIndex);
    if (pDX->m_bSaveAndValidate) rValue = ChoiceValue(control, nIndex);
}

}  // namespace

COptionsPage::COptionsPage(UINT nIdTemplate, const std::vector<CDisplayControl>& controls, int nForeignId,
                           CSettings& settings)
    : CManualPropertyPage(nIdTemplate), m_settings(settings), m_controls(controls), m_nForeignId(nForeignId),
      m_values(controls.size())
{
    for (const CDisplayControl& control : m_controls)
        m_spins.push_back(control.nSpinId ? std::make_unique<CSpinButtonCtrl>() : nullptr);
}

void COptionsPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_controls.size(); ++i) {
        const CDisplayControl& control = m_controls[i];
        if (m_spins[i]) DDX_Control(pDX, control.nSpinId, *m_spins[i]);
        CString& rValue = m_values[i];
        switch (ControlKind(control)) {
        case EDisplayControlKind::CheckBox: ExchangeCheck(pDX, control.nControlId, rValue); break;
        case EDisplayControlKind::ChoiceList: ExchangeChoice(pDX, control, rValue); break;
        default:
            DDX_Text(pDX, control.nControlId, rValue);
            if (pDX->m_bSaveAndValidate) {
                const CString strRefusal = RefusalOf(control, rValue);
                if (!strRefusal.IsEmpty()) {
                    ::MessageBoxW(m_hWnd, WinText(strRefusal), L"Ordalen", MB_OK | MB_ICONEXCLAMATION);
                    pDX->Fail();
                }
            }
            break;
        }
    }
}

BOOL COptionsPage::OnInitDialog()
{
    const CPageOptions options = CPageOptions::Parse(m_settings.m_strExtra);
    m_values = ShownValues(options, m_controls);
    // The lists and the spins' ranges are there before the first exchange selects and fills.
    for (const CDisplayControl& control : m_controls) {
        const std::vector<CString> items = ControlItems(control);
        for (const CString& strItem : items)
            ::SendMessageW(GetDlgItem(control.nControlId), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WinText(strItem)));
        if (control.nSpinId) {
            const COptionInfo& info = OptionOf(control);
            ::SendMessageW(GetDlgItem(control.nSpinId), UDM_SETRANGE32, static_cast<WPARAM>(info.nMin),
                           static_cast<LPARAM>(info.nMax));
        }
    }
    CPropertyPage::OnInitDialog();
    // What the controls show, read back as leaving the page reads them: a page left as it
    // opened changes nothing, whatever a control made of its value.
    UpdateData(true);
    m_shown = m_values;
    m_bForeign = options.IsForeign();
    if (m_bForeign) {
        // Not our text: every control but the line that says so is disabled.
        for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            if (::GetDlgCtrlID(hChild) != m_nForeignId) ::EnableWindow(hChild, FALSE);
        ::ShowWindow(GetDlgItem(m_nForeignId), SW_SHOW);
    }
    return TRUE;
}

void COptionsPage::OnOK()
{
    // From the extra text as it stands at OK, so that options other pages set are kept.
    m_settings.m_strExtra = ExtraTextAfterEditing(m_settings.m_strExtra, m_controls, m_shown, m_values);
}
