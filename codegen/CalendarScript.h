// The visitors' calendar script on the options path: each event's links to take it into a
// calendar (a one-event iCalendar file made in the browser, a web calendar's new-event form) and
// the events as schema.org data (JSON-LD), as the options "calendar" and "structured" ask.
#pragma once

#include "core/PageOptions.h"
#include "platform/String.h"

// True when the calendar links are asked for, or the structured data of a kind the browser makes
// it for (the server kinds' PHP prints it into the page).
bool TakesCalendarScript(const CPageOptions& options, bool bServerKind);

// The script's declaration of "visitor", the values and functions the options script calls for
// each row and once the table is filled; "   var visitor = null;" when it has nothing to do.
CString CalendarScript(const CPageOptions& options, bool bServerKind);
