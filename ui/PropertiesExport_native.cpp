// Without a windowing system there is no sheet to show.
#include "ui/PropertiesExport.h"

int OrdalenRunProperties(CTessaroExtension*, HWND) { return -1; }
