// The style sheet's rules for what the page options add to the table.
#pragma once

#include "core/PageOptions.h"
#include "core/Settings.h"
#include "platform/String.h"

// The rules scoped to "$ID$" that only a page on the options path holds: the colour marker (a
// small square with a thin dark edge before the title), the description under the title (a
// little smaller), the row that stands for an empty list (its text centred, in italics), text for
// screen readers only, the caption and search box on the table's background, the date's header
// cell as the plain date cell looks, long words broken, a focused link outlined; with the stack
// option, the events as blocks when the object is at most that wide (a container query, the
// window's width where the browser has none); and the rules for print.
CString OptionsStyleRules(const CSettings& settings, const CPageOptions& options);

// The declarations that hide an element but for screen readers (clipped to nothing, out of the flow).
CString VisuallyHiddenDeclarations();
