// An exported entry for the test host and the Windows tests: runs an object's
// property sheet and says how it ended, which Properties itself does not.
#pragma once

#include "core/Api.h"
#include "platform/WinTypes.h"

class CTessaroExtension;

extern "C" {
// Runs pObject's property sheet modally, owned by hParent, exactly as
// Properties does. Returns 1 (OK: the settings were written back and the font
// size stored for the current breakpoint), 2 (cancelled: nothing changed), -1
// when the sheet cannot be shown (no windowing system, no object, no template).
ORDALEN_API int OrdalenRunProperties(CTessaroExtension* pObject, HWND hParent);
}
