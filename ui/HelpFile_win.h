// The Help button of the property sheet's pages.
#pragma once

#include <windows.h>

#include "ui/HelpFile.h"

#include "platform/PropertySheet_win.h"

// A page of the property sheet whose Help button opens the manual: its
// OnNotify opens it on the sheet's Help (PSN_HELP) and passes every
// notification, Help included, on to CPropertyPage.
class CManualPropertyPage : public CPropertyPage {
public:
    using CPropertyPage::CPropertyPage;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
