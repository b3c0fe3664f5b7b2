// Where the sheet's Help button finds the manual: a PDF named after the module.
#pragma once

#include "platform/String.h"

// The module path with every ".qvx64", then every ".qvx", then every ".uqvx"
// replaced by ".pdf" (exact case); a path without them comes back unchanged.
CString HelpFilePath(const CString& strModulePath);

// Asks the shell to open the manual beside the module; a failure is ignored.
// Does nothing without a windowing system.
void OpenHelpFile();
