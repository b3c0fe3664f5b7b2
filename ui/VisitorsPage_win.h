// The property sheet's Visitors page: the page options of what visitors can do with the events
// (the rows of VisitorsControls(), ui/VisitorsPageRules.h). A link's text takes input only while
// its flag is checked, the subscription only for a data source the web server reads, as the
// General page holds it when this page is shown.
#pragma once

#include "core/Settings.h"
#include "ui/OptionsPage_win.h"

class CVisitorsPage : public COptionsPage {
public:
    explicit CVisitorsPage(CSettings& settings);

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // A flag was checked or cleared: the controls that follow it are enabled or disabled.
    void OnFlagClicked();
    DECLARE_MESSAGE_TABLE()

private:
    // Enables each control (and a box's label) as the rules say for the check boxes' states now
    // and the sheet's data source kind; does nothing for a text that is not ours.
    void UpdateEnabledControls();
};
