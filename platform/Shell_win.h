// Opening a document with the program the user's system chooses for it.
#pragma once

#include "platform/String.h"

// Opens strPath with the shell's "open" verb in a normal window; the shell's
// answer is not reported (true when it said it started something). Every
// document the module opens goes through here.
bool ShellOpenDocument(const CString& strPath);

// Replaces what ShellOpenDocument does (tests record the path instead of
// launching anything); null puts the shell back. Returns the previous handler.
using PFN_ShellOpenDocument = bool (*)(const CString& strPath);
PFN_ShellOpenDocument SetShellOpenHandler(PFN_ShellOpenDocument pfn);
