// An exported entry for the test host and the Windows tests: runs the page
// selection dialog over an object's site tree, as the event editor does.
#pragma once

#include "core/Api.h"
#include "platform/WinTypes.h"

class CTessaroExtension;

extern "C" {
// Runs the dialog modally over pObject's site tree with pszInitial (null: none)
// to preselect. Returns 1 (OK: the page's "name" and "url" attributes copied
// into the buffers with the GetDescription copy rule), 2 (cancelled), -1 when
// the dialog cannot be shown (no windowing system, no object, no template).
ORDALEN_API int OrdalenSelectPage(CTessaroExtension* pObject, HWND hParent, const char16_t* pszInitial,
                                  char16_t* pszName, unsigned int nNameCapacity, char16_t* pszUrl,
                                  unsigned int nUrlCapacity);
}
