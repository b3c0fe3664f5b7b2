// The property sheet's Display page: the page options of which events the table shows and what
// it shows of each (the rows of DisplayControls(), ui/DisplayPageRules.h).
#pragma once

#include "core/Settings.h"
#include "ui/OptionsPage_win.h"

class CDisplayPage : public COptionsPage {
public:
    explicit CDisplayPage(CSettings& settings);
};
