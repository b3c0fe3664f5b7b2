// The subscription of a page with a server-side source: the PHP block the page opens with, which
// answers the page's own address with "?format=ics&object=<element id>" (or "?format=ics" alone,
// answered by the first object that offers one) by the object's whole list as an iCalendar text
// and ends the page there, and the link to it the object's markup shows.
#pragma once

#include "core/Settings.h"
#include "platform/String.h"

// True for a server-side kind whose "subscribe" option is on.
bool OffersSubscription(const CSettings& settings);

// The block for the start of the page, before anything else it prints (its headers go first);
// empty without a subscription.
CString CalendarFeedBlock(const CSettings& settings);

// The paragraph with the link to the subscription, after the table; empty without one.
CString SubscriptionMarkup(const CSettings& settings);
