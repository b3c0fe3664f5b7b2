#include "codegen/CalendarStyleSheet.h"

#include "codegen/CalendarFeed.h"
#include "core/PageOptions.h"

CString CalendarStyleRules(const CSettings& settings)
{
    CString s;
    if (!CPageOptions::Parse(settings.m_strExtra).Flag("calendar") && !OffersSubscription(settings)) return s;
    // The table's links take the text's colour; these are underlined so that they read as links
    // beside the titles, smaller, with a gap between the two of an event.
    s += u"#$ID$ .calendar\r\n";
    s += u"{\r\n";
    s += u"   margin-top: 0.25em;\r\n";
    s += u"   font-size: 0.85em;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .calendar a, #$ID$ .subscribe a\r\n";
    s += u"{\r\n";
    s += u"   text-decoration: underline;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .calendar a + a\r\n";
    s += u"{\r\n";
    s += u"   margin-left: 0.75em;\r\n";
    s += u"}\r\n";
    return s;
}
