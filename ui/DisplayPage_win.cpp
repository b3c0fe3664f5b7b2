#include "ui/DisplayPage_win.h"

#include "resources/resource.h"
#include "ui/DisplayPageRules.h"

CDisplayPage::CDisplayPage(CSettings& settings)
    : COptionsPage(IDD_DISPLAY, DisplayControls(), IDC_DISPLAY_FOREIGN, settings)
{
}
