// A property page of page options (core/PageOptions.h) kept in the object's extra text, one
// control for each option of its control table, as the rules of ui/DisplayPageRules.h lay down:
// the Display and Visitors pages.
#pragma once

#include <memory>
#include <vector>

#include "core/Settings.h"
#include "platform/PropertySheet_win.h"
#include "platform/SpinButtonCtrl_win.h"
#include "platform/String.h"
#include "ui/DisplayPageRules.h"
#include "ui/HelpFile_win.h"

class COptionsPage : public CManualPropertyPage {
public:
    // The page of template nIdTemplate, whose controls are the rows of controls (a table that
    // outlives the page) and whose line nForeignId says why they are disabled.
    COptionsPage(UINT nIdTemplate, const std::vector<CDisplayControl>& controls, int nForeignId, CSettings& settings);

    // The sheet's copy of the settings: after OK the page writes the options the author changed
    // into its extra text, and nothing at all when none changed or the text is not ours.
    CSettings& m_settings;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // True once the page opened on an extra text that is not ours: every control is disabled.
    bool IsForeignText() const { return m_bForeign; }
    const std::vector<CDisplayControl>& Controls() const { return m_controls; }

private:
    const std::vector<CDisplayControl>& m_controls;
    const int m_nForeignId;
    bool m_bForeign = false;
    // Every control's value in the order of m_controls: what the controls showed once the page
    // was filled, as the exchange read them back, and what they held when the page was last left.
    std::vector<CString> m_shown;
    std::vector<CString> m_values;
    // The number boxes' spins, in the order of m_controls; null for the other controls.
    std::vector<std::unique_ptr<CSpinButtonCtrl>> m_spins;
};
