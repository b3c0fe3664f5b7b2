// The head script of a page with options (core/PageOptions.h). The events array gains the end
// date, and the colour with the colour option; the script after it reads, filters, sorts and
// renders the events as the options ask, in the visitor's browser. A page whose browser options
// are all at their defaults takes the path without options and is written byte for byte as before.
#pragma once

#include <vector>

#include "codegen/EventArrayWriter.h"
#include "core/PageOptions.h"
#include "core/Settings.h"
#include "platform/String.h"

// True when an option that the browser script implements is not at its default. An option read
// on the server only (the iCalendar feed's refresh) never makes it true, nor does a foreign extra
// text, whose options read as their defaults.
bool TakesOptionsPath(const CPageOptions& options);
bool TakesOptionsPath(const CSettings& settings);

// The properties of the events array on the options path, without names (each event an array of
// its values): those of a page without options, then the end date, and the colour last when the
// colour option is on.
std::vector<CEventProperty> OptionsEventProperties(const CPageOptions& options);

// Everything after the events declaration on the options path: the name arrays, the options as
// script values, the handler of DOMContentLoaded with the script that implements them, and the
// closing of the function around them (EventScript opens it) and of the script element.
CString OptionsScriptTail(const CSettings& settings, const CPageOptions& options);
