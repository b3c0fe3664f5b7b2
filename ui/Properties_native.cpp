// Without a windowing system there is no property sheet to show.
#include "core/Extension.h"

void CTessaroExtension::Properties(HWND) {}
