// Without a windowing system there is no dialog to show.
#include "ui/SelectPageExport.h"

int OrdalenSelectPage(CTessaroExtension*, HWND, const char16_t*, char16_t*, unsigned int, char16_t*, unsigned int)
{
    return -1;
}
