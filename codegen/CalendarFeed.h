// The subscription of a page with a server-side source: the PHP block the page opens with, which
// answers the page's own address with "?format=ics&object=<element id>" (or "?format=ics" alone,
// answered by the first object that offers one) by the object's whole list as an iCalendar text
// and ends the page there, and the link to it the object's markup shows; and the server kinds'
// structured data printed into the markup.
#pragma once

#include "core/Settings.h"
#include "platform/String.h"

// True for a server-side kind whose "subscribe" option is on.
bool OffersSubscription(const CSettings& settings);

// The block for the start of the page, before anything else it prints (its headers go first);
// empty without a subscription.
CString CalendarFeedBlock(const CSettings& settings);

// What follows the table: for a server kind with "structured" the block that prints the events'
// JSON-LD (written by the head's block as it read them), and the paragraph with the link to the
// subscription; empty without either.
CString CalendarMarkup(const CSettings& settings);
