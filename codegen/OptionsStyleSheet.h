// The style sheet's rules for what the page options add to the table.
#pragma once

#include "platform/String.h"

// The rules scoped to "$ID$" for the colour marker (a small square with a thin dark edge before
// the title), the description under the title (a little smaller) and the row that stands for an
// empty list (its text centred, in italics). Only a page on the options path holds them.
CString OptionsStyleRules();
