// The property sheet's Display page: the page options kept in the object's extra text
// (core/PageOptions.h), one control for each, as the rules of ui/DisplayPageRules.h lay down.
#pragma once

#include <memory>
#include <vector>

#include "core/Settings.h"
#include "platform/PropertySheet_win.h"
#include "platform/SpinButtonCtrl_win.h"
#include "platform/String.h"
#include "ui/HelpFile_win.h"

class CDisplayPage : public CManualPropertyPage {
public:
    explicit CDisplayPage(CSettings& settings);

    // The sheet's copy of the settings: after OK the page writes the options the author changed
    // into its extra text, and nothing at all when none changed or the text is not ours.
    CSettings& m_settings;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Every control's value in the order of DisplayControls(): what the controls showed once the
    // page was filled, as the exchange read them back, and what they held when the page was
    // last left.
    std::vector<CString> m_shown;
    std::vector<CString> m_values;
    // The number boxes' spins, in the order of DisplayControls(); null for the other controls.
    std::vector<std::unique_ptr<CSpinButtonCtrl>> m_spins;
};
