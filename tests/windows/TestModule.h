// What every Windows test program shares: the program stands in for the
// module (its instance joins the resource chain, so the module's dialogs and
// the test-only templates load from it), it is the host whose registry
// identity the profile code reads ("Ordalen Tests" / "windows-tests"), and
// documents the code under test opens are recorded instead of launched.
#pragma once

#include <vector>

#include "platform/String.h"

// The paths handed to ShellOpenDocument since the last ForgetOpenedDocuments.
const std::vector<CString>& OpenedDocuments();
void ForgetOpenedDocuments();
