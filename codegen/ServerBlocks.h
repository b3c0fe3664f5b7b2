// The PHP blocks that read the events on the web server for the server-side data sources.
#pragma once

#include "codegen/ServerBlockParts.h"
#include "core/Settings.h"
#include "platform/String.h"

// Appends the PHP block of the object's server-side kind (CSV, MySQL, JSON or iCalendar online),
// which prints the line that declares the script's events, "   var events = [...];", on the
// server; appends nothing for any other kind. For the subscription the same reader prints each
// event as a VEVENT instead, and nothing else.
// With the "structured" option the block also writes each event's schema.org data for the body
// (CalendarFeed.h), after an opening that holds the calendar functions.
void AppendServerBlock(CString& strOut, const CSettings& settings, EBlockOutput eOutput = EBlockOutput::ScriptList);
