// The Visitors page's rules that need no window: which control holds which of the visitors'
// options (calendar links, the subscription, data for search engines, the table's caption, the
// stacking width and the search box) and which controls take input.
//
// The page reads, shows and writes its options by the Display page's rules
// (ui/DisplayPageRules.h) over a control table of its own; what it adds is that a link's text
// takes input only while its link is offered, and the subscription only for a source the web
// server reads.
#pragma once

#include <vector>

#include "platform/String.h"
#include "ui/DisplayPageRules.h"

// The page's controls in their Tab order, which is the option table's order.
const std::vector<CDisplayControl>& VisitorsControls();

// Whether each control of VisitorsControls() takes input, given the values they hold now (in that
// order; a missing value reads as unchecked) and the data source kind the General page holds:
// the calendar links' texts while "calendar" is checked; the subscription flag for a kind the
// web server reads (IsServerSideKind), its text while it is also checked; the search box's
// label while "search" is checked; every other control always.
std::vector<bool> VisitorsControlsEnabled(const std::vector<CString>& values, int nDataSource);
