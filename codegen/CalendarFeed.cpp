#include "codegen/CalendarFeed.h"


#include "codegen/ScriptEscaping.h"
#include "codegen/ServerBlocks.h"
#include "core/DataSourceKind.h"
#include "core/PageOptions.h"

namespace {

// Text as HTML text: the five characters of markup as entities.
CString EscapedText(const CString& strText)
{
    CString s;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char16_t ch = strText.GetAt(i);
        switch (ch) {
        case u'&': s += u"&amp;"; break;
        case u'<': s += u"&lt;"; break;
        case u'>': s += u"&gt;"; break;
        case u'"': s += u"&quot;"; break;
        case u'\'': s += u"&#39;"; break;
        default: s += ch; break;
        }
    }
    return s;
}

}  // namespace

bool OffersSubscription(const CSettings& settings)
{
    return IsServerSideKind(settings.m_nDataSource) && CPageOptions::Parse(settings.m_strExtra).Flag("subscribe");
}

CString CalendarFeedBlock(const CSettings& settings)
{
    CString s;
    if (!OffersSubscription(settings)) return s;
    const CPageOptions options = CPageOptions::Parse(settings.m_strExtra);
    // A value of the query that is a list (format[]=ics) is no text and answers nothing; the
    // printing functions once per page, a second object's block finds them defined.
    s += u"<?php\r\n";
    s += u"   if (isset($_GET['format']) && $_GET['format'] === 'ics' && (!isset($_GET['object']) || "
         u"$_GET['object'] === '$ID$'))\r\n";
    s += u"   {\r\n";
    AppendCalendarFunctions(s);
    s += u"      $ics_zone = '" + PhpSingleQuotedContent(options.Text("zone")) + u"';\r\n";
    s += u"      ordalen_ics_begin('" + PhpSingleQuotedContent(settings.m_strEventHeader) + u"', $ics_zone);\r\n";
    s += u"?>\r\n";
    AppendServerBlock(s, settings, EBlockOutput::Calendar);
    s += u"<?php\r\n";
    s += u"      echo \"END:VCALENDAR\\r\\n\";\r\n";
    s += u"      exit;\r\n";
    s += u"   }\r\n";
    s += u"?>\r\n";
    return s;
}

CString CalendarMarkup(const CSettings& settings)
{
    CString s;
    // The structured data a server kind's block wrote while it read the events.
    if (IsServerSideKind(settings.m_nDataSource) && CPageOptions::Parse(settings.m_strExtra).Flag("structured"))
        s += u"<?php if (isset($ordalen_ld['$ID$'])) { ordalen_ld_print($ordalen_ld['$ID$']); } ?>\r\n";
    if (!OffersSubscription(settings)) return s;
    // The page's own address with the query: relative, so that it follows the page wherever it
    // is published, over http or https as the page is.
    const CString strText = CPageOptions::Parse(settings.m_strExtra).Text("subscribetext");
    s += u"<p class=\"subscribe\"><a href=\"?format=ics&amp;object=$ID$\" type=\"text/calendar\">" +
         MarkupWithoutPhpTags(EscapedText(strText)) + u"</a></p>\r\n";
    return s;
}
