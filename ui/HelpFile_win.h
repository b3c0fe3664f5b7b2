// The Help button of the property sheet's pages.
#pragma once

#include <windows.h>

#include "ui/HelpFile.h"

// Opens the manual when the notification is the sheet's Help (PSN_HELP);
// true when it was. Every page passes every notification on afterwards.
bool HandleHelpNotify(LPARAM lParam);
