// The parts of the options path's fixed script after its helpers, as texts whose lines end in LF.
#pragma once

#include <string_view>

#include "platform/String.h"

// The row writer: one row group per date, its date cell a header of the group, dates and times
// in time elements, the colour marker hidden from screen readers; it fills the table.
std::u16string_view OptionsRowsScript();
// The search box's filter, written only with the search option: it hides the rows and dates
// that fail what the visitor types, keeps each date's cell on its first row left with the right
// span, and shows a row saying nothing matches (the empty option's text, else a sentence of its own).
std::u16string_view OptionsSearchScript();
// Appends a fixed script text whose lines end in LF with the page's CR LF line ends.
void AppendWithCrLf(CString& s, std::u16string_view text);
