// Without a windowing system there is no window to show.
#include "ui/controls/PickColorExport.h"

int OrdalenPickColor(HWND, uint32_t, uint32_t*) { return -1; }
