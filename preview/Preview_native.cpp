// Without a device context there is nothing to draw.
#include "core/Extension.h"

void CTessaroExtension::Draw(HDC, const RECT*) {}
