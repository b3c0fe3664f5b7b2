// The head script that sorts, groups and renders the events in the browser.
//
// Kinds "(none)", "CSV (local)" and "MS Access Database (local)" write their rows as an array
// literal; the server-side kinds write a PHP block in its place (ServerBlocks.cpp). Values go
// between apostrophes escaped as JavaScript string content. In the browser the script reads a
// missing value as the empty text, leaves out events holding other things than texts and rows
// whose date cannot be read, sorts an unreadable start time as the start of its day, and writes
// event texts and name lists into the table as text (the URL as an attribute value, and never
// as a link when its scheme runs script or embeds data).
//
// A page whose extra text holds options the browser implements takes the options path instead
// (OptionsScript.cpp): more properties in the array and a script of its own after it.
#include <new>
#include <string_view>

#include "codegen/EventScript.h"

#include "codegen/EventArrayWriter.h"
#include "codegen/NameArrays.h"
#include "codegen/OptionsScript.h"
#include "codegen/ServerBlocks.h"
#include "core/DataSourceKind.h"
#include "core/EventRows.h"
#include "core/PageOptions.h"

namespace {

// Everything after the events declaration: name arrays, helpers, sort, grouping, rendering, closing.
CString ScriptTail(const CString& strMonthNames, const CString& strDayNames)
{
    CString s;
    if (!strMonthNames.IsEmpty()) AppendNameArray(s, u"monthNames", strMonthNames);
    if (!strDayNames.IsEmpty()) AppendNameArray(s, u"dayNames", strDayNames);

    s += u"   function parseTime(timeStr)\r\n";
    s += u"   {\r\n";
    // A missing or malformed start time sorts as the start of its day instead of stopping the script.
    s += u"      if (typeof timeStr !== 'string' || timeStr.indexOf(':') < 0)\r\n";
    s += u"      {\r\n";
    s += u"         return '00:00';\r\n";
    s += u"      }\r\n";
    s += u"      let [hours, minutes] = timeStr.split(':');\r\n";
    s += u"      let period = minutes.slice(-2).toUpperCase();\r\n";
    s += u"      minutes = minutes.slice(0, 2);\r\n";
    s += u"      hours = parseInt(hours);\r\n";
    s += u"      if (period === 'PM' && hours !== 12)\r\n";
    s += u"      {\r\n";
    s += u"         hours += 12;\r\n";
    s += u"      } \r\n";
    s += u"      else\r\n";
    s += u"      if (period === 'AM' && hours === 12)\r\n";
    s += u"      {\r\n";
    s += u"         hours = 0;\r\n";
    s += u"      } \r\n";
    s += u"      else \r\n";
    s += u"      if (hours === 12 && minutes === '00' && period === 'AM')\r\n";
    s += u"      {\r\n";
    s += u"         hours = 0;\r\n";
    s += u"      }\r\n";
    s += u"      let time = hours.toString().padStart(2, '0') + ':' + minutes.padStart(2, '0');\r\n";
    s += uR"(      return /^([01][0-9]|2[0-3]):[0-5][0-9]$/.test(time) ? time : '00:00';)" u"\r\n";
    s += u"   }\r\n";

    s += u"   function escapeHtml(text)\r\n";
    s += u"   {\r\n";
    s += uR"(      return String(text == null ? '' : text).replace(/[&<>"']/g, function(ch))" u"\r\n";
    s += uR"(      {)" u"\r\n";
    s += uR"(         return '&#' + ch.charCodeAt(0) + ';';)" u"\r\n";
    s += uR"(      });)" u"\r\n";
    s += uR"(   })" u"\r\n";
    s += uR"(   function isLinkable(url))" u"\r\n";
    s += uR"(   {)" u"\r\n";
    s += uR"(      let scheme = String(url).replace(/[\t\n\r]/g, '').replace(/^[\x00-\x20]+/, '').split(':')[0].toLowerCase();)" u"\r\n";
    s += uR"(      return scheme !== 'javascript' && scheme !== 'vbscript' && scheme !== 'data';)" u"\r\n";
    s += uR"(   })" u"\r\n";
    // Each event becomes the five texts the rest reads: a missing value is the empty text and a
    // number its decimal text; an event holding anything else where a text belongs (an object,
    // whose conversion to text could throw) is left out, as is a row whose date cannot be read.
    s += uR"(   events = events.map(function(event))" u"\r\n";
    s += uR"(   {)" u"\r\n";
    s += uR"(      if (!event || typeof event !== 'object'))" u"\r\n";
    s += uR"(      {)" u"\r\n";
    s += uR"(         return null;)" u"\r\n";
    s += uR"(      })" u"\r\n";
    s += uR"(      var texts = {};)" u"\r\n";
    s += uR"(      for (var name of ['title', 'date', 'starttime', 'endtime', 'url']))" u"\r\n";
    s += uR"(      {)" u"\r\n";
    s += uR"(         var value = event[name];)" u"\r\n";
    s += uR"(         if (value == null))" u"\r\n";
    s += uR"(         {)" u"\r\n";
    s += uR"(            value = '';)" u"\r\n";
    s += uR"(         })" u"\r\n";
    s += uR"(         else if (typeof value === 'number'))" u"\r\n";
    s += uR"(         {)" u"\r\n";
    s += uR"(            value = String(value);)" u"\r\n";
    s += uR"(         })" u"\r\n";
    s += uR"(         else if (typeof value !== 'string'))" u"\r\n";
    s += uR"(         {)" u"\r\n";
    s += uR"(            return null;)" u"\r\n";
    s += uR"(         })" u"\r\n";
    s += uR"(         texts[name] = value;)" u"\r\n";
    s += uR"(      })" u"\r\n";
    s += uR"(      return texts;)" u"\r\n";
    s += uR"(   }).filter(function(event))" u"\r\n";
    s += uR"(   {)" u"\r\n";
    s += uR"(      return event && !isNaN(new Date(event.date)) && !isNaN(new Date(event.date + 'T00:00:00'));)" u"\r\n";
    s += uR"(   });)" u"\r\n";

    s += u"   events.sort(function(a, b)\r\n";
    s += u"   {\r\n";
    s += u"      var timeA = parseTime(a.starttime);\r\n";
    s += u"      var timeB = parseTime(b.starttime);\r\n";
    s += u"      var dateA = new Date(a.date + 'T' + timeA);\r\n";
    s += u"      var dateB = new Date(b.date + 'T' + timeB);\r\n";
    s += u"      if (dateA < dateB) \r\n";
    s += u"      {\r\n";
    s += u"         return -1;\r\n";
    s += u"      } \r\n";
    s += u"      else\r\n";
    s += u"      if (dateA > dateB)\r\n";
    s += u"      {\r\n";
    s += u"         return 1;\r\n";
    s += u"      }\r\n";
    s += u"      else\r\n";
    s += u"      {\r\n";
    s += u"         return 0;\r\n";
    s += u"      }\r\n";
    s += u"   });\r\n";

    s += u"   var groupedEvents = {};\r\n";
    s += u"   for (var i = 0; i < events.length; i++)\r\n";
    s += u"   {\r\n";
    s += u"      var event = events[i];\r\n";
    s += u"      var dateTime = new Date(event.date);\r\n";
    s += u"      var dateKey = dateTime.toISOString().slice(0,10);\r\n";
    s += u"      if (!groupedEvents[dateKey]) \r\n";
    s += u"      {\r\n";
    s += u"         groupedEvents[dateKey] = [];\r\n";
    s += u"      }\r\n";
    s += u"      groupedEvents[dateKey].push(event);\r\n";
    s += u"   }\r\n";

    s += u"   var html = '';\r\n";
    s += u"   for (var dateKey in groupedEvents)\r\n";
    s += u"   {\r\n";
    s += u"      var eventsForDate = groupedEvents[dateKey];\r\n";
    s += u"      var dateTime = new Date(eventsForDate[0].date + 'T00:00:00');\r\n";
    if (!strMonthNames.IsEmpty())
        s += u"      var month = monthNames[dateTime.getMonth()];\r\n";
    else
        s += u"      var month = dateTime.toLocaleString('default', { month: 'short' }).toUpperCase();\r\n";
    s += u"      var year = dateTime.getFullYear();\r\n";
    if (!strDayNames.IsEmpty())
        s += u"      var dayofweek = dayNames[dateTime.getDay()];\r\n";
    else
        s += u"      var dayofweek = dateTime.toLocaleString('default', { weekday: 'long'});\r\n";
    s += u"      var dayofmonth = dateTime.getDate();\r\n";
    s += u"      html += '<tr>';\r\n";
    s += u"      html += '<td class=\"date\" rowspan=\"' + eventsForDate.length + '\">';\r\n";
    s += u"      html += '<div class=\"dayofmonth\">' + dayofmonth + '</div>';\r\n";
    // The author's month and day names are text, like titles; a list too short for the date
    // gives the empty text.
    s += u"      html += '<div class=\"dayofweek\">' + escapeHtml(dayofweek) + '</div>';\r\n";
    s += u"      html += '<div class=\"monthyear\">' + escapeHtml(month) + ', ' + year + '</div>';\r\n";
    s += u"      html += '</td>';\r\n";
    s += u"      for (var i = 0; i < eventsForDate.length; i++)\r\n";
    s += u"      {\r\n";
    s += u"         var event = eventsForDate[i];\r\n";
    s += u"         var time = event.starttime;\r\n";
    s += u"         if (event.endtime)\r\n";
    s += u"         {\r\n";
    s += u"            time += ' - ';\r\n";
    s += u"            time += event.endtime;\r\n";
    s += u"         }\r\n";
    s += u"         html += '<td class=\"time\">' + escapeHtml(time) + '</td>';\r\n";
    s += u"         if (event.url && isLinkable(event.url))\r\n";
    s += u"         {\r\n";
    s += u"            html += '<td><a href=\"' + escapeHtml(event.url) + '\">' + escapeHtml(event.title) + "
         u"'</a></td>';\r\n";
    s += u"         }\r\n";
    s += u"         else\r\n";
    s += u"         {\r\n";
    s += u"            html += '<td>' + escapeHtml(event.title) + '</td>';\r\n";
    s += u"         }\r\n";
    s += u"         html += '</tr>';\r\n";
    s += u"         if (i < eventsForDate.length - 1)\r\n";
    s += u"         {\r\n";
    s += u"            html += '<tr>';\r\n";
    s += u"         }\r\n";
    s += u"      }\r\n";
    s += u"   }\r\n";

    s += u"   document.querySelector('#$ID$ table tbody').innerHTML = html;\r\n";
    s += u"});\r\n";
    s += u"</SCRIPT>\r\n";
    return s;
}

}  // namespace

CString EventScript(const CSettings& settings, const CLocalEventRows* pRows)
{
    // Options the browser implements take the options path (OptionsScript.cpp): its own array
    // properties and script after them.
    const CPageOptions options = CPageOptions::Parse(settings.m_strExtra);
    const bool bOptions = TakesOptionsPath(options);
    const std::vector<CEventProperty> properties = bOptions ? OptionsEventProperties(options) : PlainEventProperties();
    CString strTail = bOptions ? OptionsScriptTail(settings, options)
                               : ScriptTail(settings.m_strMonthNames, settings.m_strDayNames);
    CString s;
    s += u"<SCRIPT type=\"text/javascript\">\r\n";
    // On the options path the array stands in a function run at once, outside the handler, which
    // its tail adds (OptionsScriptTail): the browser compiles a handler only when the event calls
    // it, after skimming it once, so an array in it of a large file would be read twice, the
    // second time while the visitor waits for the table.
    if (bOptions) s += u"(function()\r\n";
    else s += u"document.addEventListener('DOMContentLoaded', function(event)\r\n";
    s += u"{\r\n";
    const size_t nOpening = s.Str().size();
    try {
        switch (settings.m_nDataSource) {
        case DS_NONE:
            AppendEventsArray(s.Str(), settings.m_events, u'|', strTail.View(), properties);
            break;
        case DS_CSV_LOCAL: {
            // The lines as ReadCsvLines gives them, cut at the first character of the separator.
            char16_t chSeparator = settings.m_strSeparator.IsEmpty() ? u',' : settings.m_strSeparator.GetAt(0);
            AppendEventsArray(s.Str(), pRows, chSeparator, strTail.View(), properties);
            break;
        }
        case DS_ACCESS_LOCAL:
            AppendEventsArray(s.Str(), pRows, u';', strTail.View(), properties);
            break;
        case DS_CSV_ONLINE:
        case DS_MYSQL_ONLINE:
        case DS_JSON_ONLINE:
        case DS_ICAL_ONLINE:
            AppendServerBlock(s, settings);
            break;
        default:
            // A kind this version does not know (a damaged block, or one from a later version)
            // gives an empty table instead of a script that stops at an undeclared list.
            AppendEventsArray(s.Str(), CStringArray(), u'|', strTail.View());
            break;
        }
    } catch (const std::bad_alloc&) {
        // Memory ran out while the rows were read or written (a file too large for its
        // script): no events, as for a file that cannot be read, and the page still works.
        s.Str().resize(nOpening);
        s.Str().shrink_to_fit();
        AppendEventsArray(s.Str(), CStringArray(), u'|', strTail.View());
    }
    s += strTail;
    return s;
}
