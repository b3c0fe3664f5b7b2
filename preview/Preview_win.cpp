// The design-time placeholder.
#include <windows.h>

#include "core/Extension.h"

void CTessaroExtension::Draw(HDC, const RECT*) {}
