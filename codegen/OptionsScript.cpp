// The head script's options path: the option values as script values, then one fixed script
// that implements them. In the browser it reads each event's values as the path without options
// does (a missing value is the empty text, an event holding an object where a text belongs or a
// date that cannot be read is left out), keeps the upcoming ones (their end against the present
// moment of the zone, through Intl, or of the visitor's clock), sorts them by one number each
// (their day and minute), keeps the first of the limit and builds the rows in one pass into one
// text, set once. Event texts and option texts go into the table escaped as text, a URL as an
// attribute value through the rule of the path without options, and a colour only when it is
// "#RRGGBB".
#include "codegen/OptionsScript.h"

#include <string_view>

#include "codegen/CalendarScript.h"
#include "codegen/NameArrays.h"
#include "codegen/OptionsScriptParts.h"
#include "codegen/ScriptEscaping.h"
#include "core/DataSourceKind.h"
#include "core/TextFunctions.h"

namespace {

// The options the browser script implements; every other option of the table is read on the
// server only.
const char* const kBrowserOptions[] = {
    "upcoming", "limit", "empty", "description", "colour", "range", "allday", "clock", "zone",
    "calendar", "calendartext", "webcalendartext", "subscribe", "subscribetext", "structured",
    "caption", "stack", "search", "searchlabel"};

// The script after the options, from its second line on (the first is empty), up to the row
// writer (OptionsRowsScript.cpp): its lines end in LF here and in CR LF on the page.
const char16_t kOptionsBody[] = uR"JS(
   // A text as it stands when it holds nothing to escape (most do), else escaped.
   function escapeHtml(text)
   {
      text = String(text == null ? '' : text);
      return !/[&<>"']/.test(text) ? text : text.replace(/[&<>"']/g, function(ch)
      {
         return '&#' + ch.charCodeAt(0) + ';';
      });
   }
   // The link rule of the page without options, an address beginning with http:// or https://
   // taken at once.
   function isLinkable(url)
   {
      if (/^https?:\/\//i.test(url))
      {
         return true;
      }
      let scheme = String(url).replace(/[\t\n\r]/g, '').replace(/^[\x00-\x20]+/, '').split(':')[0].toLowerCase();
      return scheme !== 'javascript' && scheme !== 'vbscript' && scheme !== 'data';
   }
   // A value of an event as text: missing is the empty text, a number its decimal text, and
   // anything else (an object, whose conversion to text could throw) null.
   function textOf(value)
   {
      if (typeof value === 'string')
      {
         return value;
      }
      if (value == null)
      {
         return '';
      }
      return typeof value === 'number' ? String(value) : null;
   }
   // Days since 1970-01-01 of a date of the Gregorian calendar (a day past the end of its month
   // runs on into the next), and the date of such a day number.
   function dayNumber(year, month, day)
   {
      var y = month <= 2 ? year - 1 : year;
      var era = Math.floor(y / 400);
      var yearOfEra = y - era * 400;
      var dayOfYear = Math.floor((153 * (month > 2 ? month - 3 : month + 9) + 2) / 5) + day - 1;
      return era * 146097 + yearOfEra * 365 + Math.floor(yearOfEra / 4) - Math.floor(yearOfEra / 100) + dayOfYear - 719468;
   }
   function dateOfDay(days)
   {
      var z = days + 719468;
      var era = Math.floor(z / 146097);
      var dayOfEra = z - era * 146097;
      var yearOfEra = Math.floor((dayOfEra - Math.floor(dayOfEra / 1460) + Math.floor(dayOfEra / 36524) - Math.floor(dayOfEra / 146096)) / 365);
      var dayOfYear = dayOfEra - (365 * yearOfEra + Math.floor(yearOfEra / 4) - Math.floor(yearOfEra / 100));
      var m = Math.floor((5 * dayOfYear + 2) / 153);
      var month = m < 10 ? m + 3 : m - 9;
      return { year: yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month: month, day: dayOfYear - Math.floor((153 * m + 2) / 5) + 1 };
   }
   // The number the decimal digits of text from start to end make, or -1 when another character
   // is among them.
   function digits(text, start, end)
   {
      var number = 0;
      for (var i = start; i < end; i++)
      {
         var digit = text.charCodeAt(i) - 48;
         if (!(digit >= 0 && digit <= 9))
         {
            return -1;
         }
         number = number * 10 + digit;
      }
      return number;
   }
   // The day number of a date, or NaN when it cannot be read: YYYY-MM-DD here (a month from 1 to
   // 12, a day from 1 to 31), any other text as the browser reads it, alone and with a time of
   // day, as the page without options does.
   function dayOf(text)
   {
      if (text.length === 10 && text.charCodeAt(4) === 45 && text.charCodeAt(7) === 45)
      {
         var year = digits(text, 0, 4);
         var month = digits(text, 5, 7);
         var day = digits(text, 8, 10);
         if (year >= 0 && month >= 0 && day >= 0)
         {
            return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? dayNumber(year, month, day) : NaN;
         }
      }
      var dateTime = new Date(text + 'T00:00:00');
      if (text === '' || isNaN(dateTime) || isNaN(new Date(text)))
      {
         return NaN;
      }
      return dayNumber(dateTime.getFullYear(), dateTime.getMonth() + 1, dateTime.getDate());
   }
   // Minutes after midnight of a time as typed (9:00, 14:30, 2:30 PM, 12:05 am, with or
   // without seconds, blanks around), or -1 for a text that is no time. H:MM, HH:MM and the same
   // with a blank and AM or PM are read here, any other text by the expression.
   function minutesOf(text)
   {
      var length = text.length;
      var colon = text.charCodeAt(1) === 58 ? 1 : text.charCodeAt(2) === 58 ? 2 : 0;
      if (colon > 0 && (length === colon + 3 || length === colon + 6 && text.charCodeAt(colon + 3) === 32))
      {
         var hours = digits(text, 0, colon);
         var minutes = digits(text, colon + 1, colon + 3);
         var half = text.charCodeAt(colon + 4) | 32;
         if (hours >= 0 && minutes >= 0 && minutes <= 59 && length === colon + 3)
         {
            return hours <= 23 ? hours * 60 + minutes : -1;
         }
         if (hours >= 0 && minutes >= 0 && minutes <= 59 && (half === 97 || half === 112) && (text.charCodeAt(colon + 5) | 32) === 109)
         {
            return hours >= 1 && hours <= 12 ? (hours % 12 + (half === 112 ? 12 : 0)) * 60 + minutes : -1;
         }
      }
      var parts = /^\s*(\d{1,2}):([0-5]\d)(?::[0-5]\d)?\s*([AaPp][Mm])?\s*$/.exec(text);
      if (!parts)
      {
         return -1;
      }
      var hours = +parts[1];
      if (parts[3])
      {
         if (hours < 1 || hours > 12)
         {
            return -1;
         }
         hours = hours % 12 + (parts[3][0] === 'P' || parts[3][0] === 'p' ? 12 : 0);
      }
      else if (hours > 23)
      {
         return -1;
      }
      return hours * 60 + +parts[2];
   }
   // A time on the clock of the options, or as typed without one or when it is no time.
   function clockText(text, minutes)
   {
      if (minutes < 0 || options.clock === '')
      {
         return text;
      }
      var hours = Math.floor(minutes / 60);
      var rest = (minutes % 60 < 10 ? ':0' : ':') + minutes % 60;
      if (options.clock === '24')
      {
         return (hours < 10 ? '0' : '') + hours + rest;
      }
      return (hours % 12 === 0 ? 12 : hours % 12) + rest + (hours < 12 ? ' AM' : ' PM');
   }
   // The present moment in minutes since 1970-01-01 on the events' clock: the wall clock of the
   // zone of the options (through Intl), or the visitor's own without a zone or when the browser
   // does not know it.
   function presentMinute()
   {
      var now = new Date();
      if (options.zone !== '')
      {
         try
         {
            var parts = new Intl.DateTimeFormat('en-US', { timeZone: options.zone, hourCycle: 'h23', year: 'numeric',
               month: 'numeric', day: 'numeric', hour: 'numeric', minute: 'numeric' }).formatToParts(now);
            var fields = {};
            for (var i = 0; i < parts.length; i++)
            {
               fields[parts[i].type] = parts[i].value;
            }
            var minute = dayNumber(+fields.year, +fields.month, +fields.day) * 1440 + (+fields.hour % 24) * 60 + +fields.minute;
            if (!isNaN(minute))
            {
               return minute;
            }
         }
         catch (error)
         {
            // A zone the browser does not know (a RangeError): the visitor's clock.
         }
      }
      return dayNumber(now.getFullYear(), now.getMonth() + 1, now.getDate()) * 1440 + now.getHours() * 60 + now.getMinutes();
   }
   // The names of a day's month and weekday: from the lists of the settings, else the browser's.
   var monthFormat = monthNames ? null : new Intl.DateTimeFormat('default', { month: 'short' });
   var dayFormat = dayNames ? null : new Intl.DateTimeFormat('default', { weekday: 'long' });
   function localDate(date)
   {
      var dateTime = new Date(2000, 0, 1);
      dateTime.setFullYear(date.year, date.month - 1, date.day);
      return dateTime;
   }
   function monthName(date)
   {
      return monthNames ? monthNames[date.month - 1] : monthFormat.format(localDate(date)).toUpperCase();
   }
   function dayName(days, date)
   {
      return dayNames ? dayNames[((days + 4) % 7 + 7) % 7] : dayFormat.format(localDate(date));
   }
   // Each event that can be shown, with its sort key (its day and minute, an unreadable start
   // time as the start of its day) and, for upcoming events only, left out once it has ended.
   // The wall clock of any zone is within sixteen hours of universal time: an end before or after
   // that window is judged by the visitor's clock alone, and the zone's present minute (whose
   // first reading through Intl costs the browser some milliseconds) is read for the first end
   // inside it.
   var utcMinute = Math.floor(Date.now() / 60000);
   var present = NaN;
   var shown = [];
   for (var i = 0; i < events.length; i++)
   {
      var event = events[i];
      if (valuesInOrder && Array.isArray(event))
      {
         // A local source's event: its values in the order of the page's array (the end date after
         // the URL, then the colour).
         event = { title: event[0], description: event[1], date: event[2], starttime: event[3], endtime: event[4],
            url: event[5], enddate: event[6], color: event[7] };
      }
      if (!event || typeof event !== 'object')
      {
         continue;
      }
      var title = textOf(event.title);
      var date = textOf(event.date);
      var starttime = textOf(event.starttime);
      var endtime = textOf(event.endtime);
      var url = textOf(event.url);
      if (title === null || date === null || starttime === null || endtime === null || url === null)
      {
         continue;
      }
      var day = dayOf(date);
      if (isNaN(day))
      {
         continue;
      }
      var start = minutesOf(starttime);
      var end = endtime === '' ? -1 : minutesOf(endtime);
      var key = day * 1440 + (start < 0 ? 0 : start);
      var enddate = options.upcoming || options.range ? textOf(event.enddate) : '';
      var endDay = enddate ? dayOf(enddate) : NaN;
      if (options.upcoming)
      {
         // The end: the end date and time, the start date and end time, the end of the end date
         // or of the start date; an end before the start is the end time of the start date when
         // that is after the start, else the end of the start date.
         var last = isNaN(endDay) ? day : endDay;
         var ends = end >= 0 ? last * 1440 + end : (last + 1) * 1440;
         if (ends < key)
         {
            ends = end >= 0 && day * 1440 + end > key ? day * 1440 + end : (day + 1) * 1440;
         }
         if (ends <= utcMinute - 960)
         {
            continue;
         }
         if (ends <= utcMinute + 960)
         {
            present = isNaN(present) ? presentMinute() : present;
            if (ends <= present)
            {
               continue;
            }
         }
      }
      shown.push({ key: key, day: day, start: start, end: end, endDay: endDay, title: title, starttime: starttime,
         endtime: endtime, url: url, description: options.description ? textOf(event.description) : '',
         color: options.colour ? textOf(event.color) : '', event: event });
   }
   // Earliest first, events of one key in their order: each key and position packed into one
   // number and sorted as numbers without a comparison function, or with one by the keys when
   // the packed numbers would not stay exact.
   var least = Infinity;
   var most = -Infinity;
   for (var i = 0; i < shown.length; i++)
   {
      least = Math.min(least, shown[i].key);
      most = Math.max(most, shown[i].key);
   }
   if (shown.length > 1 && (most - least + 1) * shown.length <= Number.MAX_SAFE_INTEGER)
   {
      var packed = new Float64Array(shown.length);
      for (var i = 0; i < shown.length; i++)
      {
         packed[i] = (shown[i].key - least) * shown.length + i;
      }
      packed.sort();
      var sorted = new Array(shown.length);
      for (var i = 0; i < shown.length; i++)
      {
         sorted[i] = shown[packed[i] % shown.length];
      }
      shown = sorted;
   }
   else
   {
      shown.sort(function(a, b)
      {
         return a.key - b.key;
      });
   }
   if (options.limit > 0 && shown.length > options.limit)
   {
      shown.length = options.limit;
   }
)JS";

// Writes one true or false property of the options object, for example "range: true," on a line of
// its own. The comma is always there, so a flag cannot be the object's last property; a text
// written with bLast has to follow. The name goes out unquoted and unescaped, so it must be a
// plain script identifier, spelled as the script reads it.
void AppendFlag(CString& s, const char16_t* pszName, bool bValue)
{
    s += u"      ";
    s += pszName;
    // The CR LF is spelled out here because this text is appended directly and does not pass
    // through AppendWithCrLf, unlike the fixed scripts.
    s += bValue ? u": true,\r\n" : u": false,\r\n";
}

// Writes one text property between single quotes. bLast leaves out the comma and belongs to the
// final property only; a false one in the middle of the object is what keeps the next property
// apart from this one.
void AppendText(CString& s, const char16_t* pszName, const CString& strValue, bool bLast)
{
    s += u"      ";
    s += pszName;
    s += u": '";
    // The value comes from the page's settings, so it goes through the string writer and is never
    // appended raw: a bare apostrophe or line end would break off the literal and with it the
    // whole script. The quotes around it are written here.
    AppendJsStringContent(s.Str(), strValue.View());
    s += bLast ? u"'\r\n" : u"',\r\n";
}

}  // namespace

// Compares the text of each browser option with the default in the option table and stops at the
// first difference. Only kBrowserOptions is looked at, so an option newly read by the browser
// script must be added there too, or a page that sets nothing else stays on the path without
// options.
bool TakesOptionsPath(const CPageOptions& options)
{
    // The list is wider than the options object written below: "stack" acts through the style
    // sheet and "search" through the choice of script parts, yet either one alone has to bring the
    // page onto this path.
    for (const char* pszKey : kBrowserOptions) {
        const COptionInfo* pInfo = FindPageOption(pszKey);
        // A key the option table does not know is skipped and counts as unchanged. The null test
        // must stay first, since the default is read through the same pointer.
        if (pInfo && options.Text(pszKey) != pInfo->pszDefault) return true;
    }
    return false;
}

// Parses the extra text anew on each call. A caller that already holds the parsed options can use
// the other overload and gets the same answer.
bool TakesOptionsPath(const CSettings& settings) { return TakesOptionsPath(CPageOptions::Parse(settings.m_strExtra)); }

// The place in this list, not the number beside it, decides what the script takes a value for: the
// second entry becomes event[1], the description, and the seventh event[6], the end date. An entry
// added or moved in the middle shifts all later ones, so the index list at the top of the script's
// event loop has to change with it.
std::vector<CEventProperty> OptionsEventProperties(const CPageOptions& options)
{
    // Without names: each event an array of its values, which the script reads by position
    // (valuesInOrder).
    std::vector<CEventProperty> properties = {
        {u"", 0}, {u"", 7}, {u"", 1}, {u"", 2}, {u"", 4}, {u"", 6}, {u"", 3},
    };
    // The colour comes last so that leaving it out moves no other value. Without it event[7] is
    // undefined, which does no harm: the script reads the colour only under options.colour, and
    // that is written from this same flag. Both functions must therefore be given the same
    // options.
    if (options.Flag("colour")) properties.push_back({u"", 5});
    return properties;
}

// Puts the pieces together in the order the browser runs them. The declarations up to
// valuesInOrder stand in the outer function, and everything after them runs inside one handler, so
// the calendar, body, row and search parts share a single scope: a name declared in one is visible
// in the others and must not clash.
CString OptionsScriptTail(const CSettings& settings, const CPageOptions& options)
{
    CString s;
    // The script reads a name list as null when its setting is empty: the browser's names then.
    if (!settings.m_strMonthNames.IsEmpty()) AppendNameArray(s, u"monthNames", settings.m_strMonthNames);
    else s += u"   var monthNames = null;\r\n";
    // The script picks the name by ((days + 4) % 7 + 7) % 7, so the list has to begin with Sunday:
    // day 0, 1970-01-01, gives 4, Thursday. The second + 7 serves dates before 1970, where day -5
    // gives 6, Saturday. The null must be written out, as reading an undeclared name would throw.
    if (!settings.m_strDayNames.IsEmpty()) AppendNameArray(s, u"dayNames", settings.m_strDayNames);
    else s += u"   var dayNames = null;\r\n";
    // The property names below are the ones the script looks up. A misspelt one raises no error in
    // the browser: it reads as undefined, and a flag then simply counts as off.
    s += u"   var options =\r\n";
    s += u"   {\r\n";
    // When on, an event is dropped once its end is reached. One on day 20000 at 9:00 without an
    // end time or end date has the key 28800540 and ends at 20001 * 1440 = 28801440, so it stays
    // until its day is over.
    AppendFlag(s, u"upcoming", options.Flag("upcoming"));
    // Written as a bare number because the script compares it with 0 and with the count of events.
    // Zero or less means no limit. The cut comes after the filter and the sort, so a limit of 3
    // keeps the three earliest events left.
    s += u"      limit: " + FormatInt(options.Number("limit")) + u",\r\n";
    AppendText(s, u"empty", options.Text("empty"), false);
    // An event whose description is an object is still shown, with null as its description,
    // whereas such a value in the title, date, times or URL drops the whole event.
    AppendFlag(s, u"description", options.Flag("description"));
    AppendFlag(s, u"colour", options.Flag("colour"));
    // The end date is read when this or upcoming is on; with both off the script keeps NaN as the
    // end day, whatever the event holds.
    AppendFlag(s, u"range", options.Flag("range"));
    AppendText(s, u"allday", options.Text("allday"), false);
    // An empty clock leaves times as typed, "24" pads the hour to two digits, and any other text
    // gives AM and PM. 14:05 is 845 minutes and becomes "14:05" or "2:05 PM"; 0:05 becomes "00:05"
    // or "12:05 AM".
    AppendText(s, u"clock", options.Text("clock"), false);
    // The last property, hence no comma; one added after it needs this argument turned to false.
    // An empty zone, or one the browser rejects, makes the script use the visitor's clock.
    AppendText(s, u"zone", options.Text("zone"), true);
    s += u"   };\r\n";
    // The local kinds write each event as an array of its values (OptionsEventProperties); the
    // server kinds print objects, and an array they print stays no event.
    s += IsServerSideKind(settings.m_nDataSource) ? u"   var valuesInOrder = false;\r\n" : u"   var valuesInOrder = true;\r\n";
    // The handler that fills the table; the function around it holds the array and the values
    // above (EventScript).
    s += u"document.addEventListener('DOMContentLoaded', function(event)\r\n";
    // The script stands in the head and runs before the table is parsed, so the work waits for
    // this handler. The loop of the body declares its own variable named event, which is the
    // handler's parameter: once the loop has run, that name no longer holds the browser's event.
    s += u"{\r\n";
    // Runs ahead of the filter and the sort, so it cannot use their results. Its text is appended
    // as it comes, without the line end conversion the fixed scripts get.
    s += CalendarScript(options, IsServerSideKind(settings.m_nDataSource));
    // The raw literal starts with a line end right after its opening bracket, and substr(1) takes
    // it off. The view is measured up to the first null character, which works only because the
    // literal is raw: the \x00 in the link rule stays four plain characters. In an ordinary
    // literal it would end the script there.
    AppendWithCrLf(s, std::u16string_view(kOptionsBody).substr(1));
    // By now shown is filtered, sorted and cut, with the events of one date side by side. For keys
    // 1000, 940 and 1000 the sort packs 180, 1 and 182, orders them 1, 180, 182, and the
    // remainders by 3 give positions 1, 0, 2: earliest first, equal keys in their old order.
    AppendWithCrLf(s, OptionsRowsScript());
    // Decided here and not in the browser, so the options object has no search property. It has to
    // follow the row writer, because it works on the rows that one creates.
    if (options.Flag("search")) AppendWithCrLf(s, OptionsSearchScript());
    // Closes the handler and the addEventListener call; the next line ends the function around
    // them and calls it. Script text added later has to go in before this line to see the
    // handler's variables.
    s += u"});\r\n";
    s += u"})();\r\n";
    s += u"</SCRIPT>\r\n";
    return s;
}
