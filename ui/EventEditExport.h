// An exported entry for the test host and the Windows tests: runs the event
// editor over an object's site tree on one event's fields, as the General
// page does for "Edit...".
#pragma once

#include "core/Api.h"
#include "platform/WinTypes.h"

class CTessaroExtension;

// The fields of one event, read before the editor opens and written after OK.
struct OrdalenEventFields {
    // Title, start date, start time, end date, end time and address, each a
    // NUL-terminated buffer of nCapacity code units; after OK each receives
    // the editor's text with the GetDescription copy rule.
    char16_t* apszText[6];
    unsigned int nCapacity;
    int crColor;  // 0x00BBGGRR, carried through
};

// Indexes of OrdalenEventFields::apszText.
enum { EVENT_FIELD_TITLE, EVENT_FIELD_START_DATE, EVENT_FIELD_START_TIME, EVENT_FIELD_END_DATE,
       EVENT_FIELD_END_TIME, EVENT_FIELD_URL, EVENT_FIELD_COUNT };

extern "C" {
// Runs the editor modally, owned by hParent (null: the active window). Returns
// 1 after OK (the fields written back), 2 after Cancel (the fields untouched),
// -1 when the editor cannot be shown (no windowing system, no object or fields,
// no template).
ORDALEN_API int OrdalenEditEvent(CTessaroExtension* pObject, HWND hParent, OrdalenEventFields* pFields);
}
