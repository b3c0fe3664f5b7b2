// The body markup of a page on the options path (codegen/OptionsScript.h, TakesOptionsPath).
#pragma once

#include "core/PageOptions.h"
#include "core/Settings.h"
#include "platform/String.h"

// The element, with the search box above the table when the search option is on (a label with
// the searchlabel text, the default's when it is blank, an input of type search), the table's caption (the caption option's
// text, or the event column's label hidden but for screen readers when it is empty; none when
// both are), the header row's cells for their columns, and one empty row group that the head
// script replaces. Option texts are written as text; the labels, as on the path without
// options, as markup.
CString OptionsBodyMarkup(const CSettings& settings, const CPageOptions& options);
