// The visitors' calendar script on the options path: each event's links to take it into a
// calendar (a one-event iCalendar file made in the browser, a web calendar's new-event form) and
// the events as schema.org data (JSON-LD), as the options "calendar" and "structured" ask.
#pragma once

#include "core/PageOptions.h"
#include "platform/String.h"

// True when the calendar links or the structured data are asked for.
bool TakesCalendarScript(const CPageOptions& options);

// The script's declaration of "visitor", the values and functions the options script calls for
// each row and once the table is filled; "   var visitor = null;" when neither option is on.
CString CalendarScript(const CPageOptions& options);
