#include "ui/VisitorsPage_win.h"

#include <vector>

#include "resources/resource.h"
#include "ui/VisitorsPageRules.h"

BEGIN_MESSAGE_TABLE(CVisitorsPage, COptionsPage)
    ON_BUTTON_CLICKED(IDC_VISITORS_CALENDAR, &CVisitorsPage::OnFlagClicked)
    ON_BUTTON_CLICKED(IDC_VISITORS_SUBSCRIBE, &CVisitorsPage::OnFlagClicked)
    ON_BUTTON_CLICKED(IDC_VISITORS_SEARCH, &CVisitorsPage::OnFlagClicked)
END_MESSAGE_TABLE()

namespace {

bool IsStatic(HWND hWnd)
{
    wchar_t szClass[16] = {0};
    ::GetClassNameW(hWnd, szClass, 16);
    return ::lstrcmpiW(szClass, L"Static") == 0;
}

}  // namespace

CVisitorsPage::CVisitorsPage(CSettings& settings)
    : COptionsPage(IDD_VISITORS, VisitorsControls(), IDC_VISITORS_FOREIGN, settings)
{
}

BOOL CVisitorsPage::OnInitDialog()
{
    COptionsPage::OnInitDialog();
    UpdateEnabledControls();
    return TRUE;
}

BOOL CVisitorsPage::OnSetActive()
{
    // The General page may have changed the data source kind since the page was last shown.
    UpdateEnabledControls();
    return COptionsPage::OnSetActive();
}

void CVisitorsPage::OnFlagClicked() { UpdateEnabledControls(); }

void CVisitorsPage::UpdateEnabledControls()
{
    if (!m_hWnd || IsForeignText()) return;
    // The check boxes as they stand, without an exchange (which would refuse a number being typed).
    const std::vector<CDisplayControl>& controls = Controls();
    std::vector<CString> values;
    for (const CDisplayControl& control : controls) {
        const bool bChecked = ControlKind(control) == EDisplayControlKind::CheckBox &&
                              ::SendMessageW(GetDlgItem(control.nControlId), BM_GETCHECK, 0, 0) == BST_CHECKED;
        values.emplace_back(bChecked ? u"1" : u"0");
    }
    const std::vector<bool> enabled = VisitorsControlsEnabled(values, m_settings.m_nDataSource);
    for (size_t i = 0; i < controls.size(); ++i) {
        HWND hControl = GetDlgItem(controls[i].nControlId);
        ::EnableWindow(hControl, enabled[i] ? TRUE : FALSE);
        // A box's label stands right before it in the template and greys with it.
        HWND hLabel = ::GetWindow(hControl, GW_HWNDPREV);
        if (ControlKind(controls[i]) != EDisplayControlKind::CheckBox && hLabel && IsStatic(hLabel))
            ::EnableWindow(hLabel, enabled[i] ? TRUE : FALSE);
    }
}
