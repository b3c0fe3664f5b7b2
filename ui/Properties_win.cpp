// The modal property sheet.
#include <windows.h>

#include "core/Extension.h"

void CTessaroExtension::Properties(HWND) {}
