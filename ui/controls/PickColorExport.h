// An exported entry for the test host: a small window captioned "Colour"
// with one colour picker and OK, so that a person can try the picker.
#pragma once

#include <cstdint>

#include "core/Api.h"
#include "platform/WinTypes.h"

extern "C" {
// Runs the window modally with the picker holding crInitial (0x00BBGGRR).
// Returns 1 after OK (*pcrChosen: the picker's colour), 2 after Cancel or
// Escape (*pcrChosen: crInitial), -1 when the window cannot be shown (no
// windowing system, no template).
ORDALEN_API int OrdalenPickColor(HWND hParent, uint32_t crInitial, uint32_t* pcrChosen);
}
