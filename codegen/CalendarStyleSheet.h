// The style rules of the visitors' calendar links and the subscription's link.
#pragma once

#include "core/Settings.h"
#include "platform/String.h"

// The rules for the links under each event and the subscription's paragraph, for an object with
// the calendar links or a subscription; empty for any other.
CString CalendarStyleRules(const CSettings& settings);
