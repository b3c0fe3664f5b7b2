// Without a windowing system there is no editor to show.
#include "ui/EventEditExport.h"

int OrdalenEditEvent(CTessaroExtension*, HWND, OrdalenEventFields*) { return -1; }
