// The visitors' calendar script of the options path: per event a link that downloads it as a
// one-event iCalendar file (a data: address made in the browser) and a link to a web calendar's
// form for a new event, and the events as schema.org data for search engines (JSON-LD in a script
// element the script inserts into the object's element). The options script calls
// visitor.links(item) for each row it writes and visitor.finish(shown) once the table is filled;
// without these options visitor is null and the options script calls neither.
#include "codegen/CalendarScript.h"

#include <string_view>

#include "codegen/OptionsScriptParts.h"
#include "codegen/ScriptEscaping.h"

namespace {

// The script after the options' declaration, from its second line on: its lines end in LF here
// and in CR LF on the page. It reuses the options script's readers (textOf, dayOf, minutesOf,
// dateOfDay, isLinkable, escapeHtml), which are declared in the same function.
const char16_t kCalendarBody[] = uR"JS(
   // Two digits, four for a year.
   function pad(number, width)
   {
      var text = String(number);
      while (text.length < width)
      {
         text = '0' + text;
      }
      return text;
   }
   // A day number as YYYYMMDD, or with dashes; a minute of a day number as HHMMSS.
   function compactDate(days)
   {
      var date = dateOfDay(days);
      return pad(date.year, 4) + pad(date.month, 2) + pad(date.day, 2);
   }
   function isoDayText(days)
   {
      var date = dateOfDay(days);
      return pad(date.year, 4) + '-' + pad(date.month, 2) + '-' + pad(date.day, 2);
   }
   function compactTime(minute)
   {
      return pad(Math.floor(minute / 60), 2) + pad(minute % 60, 2) + '00';
   }
   // The times of an event as the calendar texts need them: all day (no start time that can be
   // read) from its day to the day after its end date (exclusive), else from its start to its
   // end in minutes since 1970 on the wall clock. An event without an end time ends an hour after
   // its start, or at the end of its end date when that is a later day; an end at or before the
   // start is read the same way.
   function timesOf(item)
   {
      var endDate = textOf(item.event.enddate);
      var endDay = endDate ? dayOf(endDate) : NaN;
      if (isNaN(endDay) || endDay < item.day)
      {
         endDay = item.day;
      }
      if (item.start < 0)
      {
         return { allDay: true, startDay: item.day, endDay: endDay + 1 };
      }
      var start = item.day * 1440 + item.start;
      var end = item.end >= 0 ? endDay * 1440 + item.end : endDay > item.day ? (endDay + 1) * 1440 : start + 60;
      if (end <= start)
      {
         end = start + 60;
      }
      return { allDay: false, start: start, end: end };
   }
   function compactMinute(minute)
   {
      var days = Math.floor(minute / 1440);
      return compactDate(days) + 'T' + compactTime(minute - days * 1440);
   }
   // FNV-1a of the UTF-8 bytes of a text as eight hex digits.
   function fnv(text)
   {
      var bytes = unescape(encodeURIComponent(text));
      var hash = 0x811c9dc5;
      for (var i = 0; i < bytes.length; i++)
      {
         hash = Math.imul(hash ^ bytes.charCodeAt(i), 16777619) >>> 0;
      }
      return pad(hash.toString(16), 8);
   }
   // The same event (title, date and start time as typed) always has the same UID, on every page
   // and in the subscription the server sends.
   function uidOf(item)
   {
      var key = item.title + '\n' + textOf(item.event.date) + '\n' + item.starttime;
      return fnv(key) + fnv('ordalen\n' + key) + '@ordalen.invalid';
   }
   function textValue(text)
   {
      return String(text).replace(/[\\;,]/g, '\\$&').replace(/\r\n|[\r\n]/g, '\\n').replace(/[\x00-\x08\x0a-\x1f\x7f]/g, '');
   }
   // A content line folded at 75 octets of UTF-8, never inside a character; each following line
   // starts with a blank, which counts among its octets.
   function folded(line)
   {
      var out = '';
      var octets = 0;
      for (var i = 0; i < line.length; i++)
      {
         var code = line.charCodeAt(i);
         var pair = code >= 0xd800 && code <= 0xdbff && i + 1 < line.length;
         var size = code < 0x80 ? 1 : code < 0x800 ? 2 : pair ? 4 : 3;
         if (octets + size > 75)
         {
            out += '\r\n ';
            octets = 1;
         }
         out += pair ? line.substr(i++, 2) : line[i];
         octets += size;
      }
      return out + '\r\n';
   }
   function linkOf(item)
   {
      var url = item.url.replace(/[\x00-\x20\x7f]/g, '');
      return /^https?:\/\//i.test(url) ? url : '';
   }
   // The event as one VEVENT, its times in the zone of the options or floating without one.
   function eventLines(item, stamp)
   {
      var times = timesOf(item);
      var zone = visitor.zone ? ';TZID=' + visitor.zone.replace(/[\x00-\x1f\x7f";:,]/g, '') : '';
      var lines = ['BEGIN:VEVENT', 'UID:' + uidOf(item), 'DTSTAMP:' + stamp];
      if (times.allDay)
      {
         lines.push('DTSTART;VALUE=DATE:' + compactDate(times.startDay), 'DTEND;VALUE=DATE:' + compactDate(times.endDay));
      }
      else
      {
         lines.push('DTSTART' + zone + ':' + compactMinute(times.start), 'DTEND' + zone + ':' + compactMinute(times.end));
      }
      lines.push('SUMMARY:' + textValue(item.title));
      var description = textOf(item.event.description);
      if (description)
      {
         lines.push('DESCRIPTION:' + textValue(description));
      }
      var url = linkOf(item);
      if (url)
      {
         lines.push('URL:' + url);
      }
      var location = textOf(item.event.location);
      if (location)
      {
         lines.push('LOCATION:' + textValue(location));
      }
      lines.push('END:VEVENT');
      return lines;
   }
   function calendarFile(item)
   {
      var now = new Date();
      var stamp = pad(now.getUTCFullYear(), 4) + pad(now.getUTCMonth() + 1, 2) + pad(now.getUTCDate(), 2) + 'T' +
         pad(now.getUTCHours(), 2) + pad(now.getUTCMinutes(), 2) + pad(now.getUTCSeconds(), 2) + 'Z';
      var lines = ['BEGIN:VCALENDAR', 'VERSION:2.0', 'PRODID:-//Ordalen//Events table//EN', 'CALSCALE:GREGORIAN']
         .concat(eventLines(item, stamp), ['END:VCALENDAR']);
      return lines.map(folded).join('');
   }
   // The address of the web calendar's form for a new event with the event's fields.
   function webCalendarAddress(item)
   {
      var times = timesOf(item);
      var dates = times.allDay ? compactDate(times.startDay) + '/' + compactDate(times.endDay) :
         compactMinute(times.start) + '/' + compactMinute(times.end);
      var details = textOf(item.event.description) || '';
      var url = linkOf(item);
      if (url)
      {
         details += (details ? '\n\n' : '') + url;
      }
      var address = 'https://calendar.google.com/calendar/render?action=TEMPLATE&text=' + encodeURIComponent(item.title) +
         '&dates=' + encodeURIComponent(dates) + '&details=' + encodeURIComponent(details);
      var location = textOf(item.event.location);
      if (location)
      {
         address += '&location=' + encodeURIComponent(location);
      }
      if (visitor.zone && !times.allDay)
      {
         address += '&ctz=' + encodeURIComponent(visitor.zone);
      }
      return address;
   }
   // A file name for the download: the title's letters, digits and dashes, else "event".
   function fileName(title)
   {
      var name = title.replace(/[^A-Za-z0-9]+/g, '-').replace(/^-+|-+$/g, '').slice(0, 40);
      return (name || 'event') + '.ics';
   }
   // The links of an item; none for a text that cannot be encoded (encodeURIComponent throws on a
   // lone surrogate), so that one event never stops the table.
   visitor.links = function(item)
   {
      if (!visitor.calendar)
      {
         return '';
      }
      try
      {
         return calendarLinks(item);
      }
      catch (error)
      {
         return '';
      }
   };
   function calendarLinks(item)
   {
      return '<div class="calendar"><a href="data:text/calendar;charset=utf-8,' + encodeURIComponent(calendarFile(item)) +
         '" download="' + escapeHtml(fileName(item.title)) + '" aria-label="' + escapeHtml(visitor.calendarText + ': ' + item.title) +
         '">' + escapeHtml(visitor.calendarText) + '</a> <a href="' + escapeHtml(webCalendarAddress(item)) +
         '" target="_blank" rel="noopener" aria-label="' + escapeHtml(visitor.webCalendarText + ': ' + item.title) + '">' +
         escapeHtml(visitor.webCalendarText) + '</a></div>';
   }
   // The UTC offset of the zone of the options at a wall-clock minute, as +HH:MM, or '' without a
   // zone or when the browser does not know it: the offset at the instant that minute names.
   function offsetAt(minute)
   {
      if (!visitor.zone)
      {
         return '';
      }
      try
      {
         var format = new Intl.DateTimeFormat('en-US', { timeZone: visitor.zone, hourCycle: 'h23', year: 'numeric',
            month: 'numeric', day: 'numeric', hour: 'numeric', minute: 'numeric' });
         var offsetOf = function(instant)
         {
            var parts = format.formatToParts(new Date(instant * 60000));
            var fields = {};
            for (var i = 0; i < parts.length; i++)
            {
               fields[parts[i].type] = parts[i].value;
            }
            return dayNumber(+fields.year, +fields.month, +fields.day) * 1440 + (+fields.hour % 24) * 60 + +fields.minute - instant;
         };
         var offset = offsetOf(minute - offsetOf(minute));
         if (isNaN(offset))
         {
            return '';
         }
         var size = Math.abs(offset);
         return (offset < 0 ? '-' : '+') + pad(Math.floor(size / 60), 2) + ':' + pad(size % 60, 2);
      }
      catch (error)
      {
         return '';
      }
   }
   function isoMinute(minute)
   {
      var days = Math.floor(minute / 1440);
      var rest = minute - days * 1440;
      return isoDayText(days) + 'T' + pad(Math.floor(rest / 60), 2) + ':' + pad(rest % 60, 2) + ':00' + offsetAt(minute);
   }
   // One schema.org Event of an item: an unknown location is left out (the event stays, for the
   // readers that do not need one).
   function structuredEvent(item)
   {
      var times = timesOf(item);
      var data = { '@context': 'https://schema.org', '@type': 'Event', name: item.title };
      data.startDate = times.allDay ? isoDayText(times.startDay) : isoMinute(times.start);
      data.endDate = times.allDay ? isoDayText(times.endDay - 1) : isoMinute(times.end);
      var description = textOf(item.event.description);
      if (description)
      {
         data.description = description;
      }
      var url = linkOf(item);
      if (url)
      {
         data.url = url;
      }
      var location = textOf(item.event.location);
      if (location)
      {
         data.location = { '@type': 'Place', name: location };
      }
      return data;
   }
   visitor.finish = function(shown)
   {
      if (!visitor.structured)
      {
         return;
      }
      // No less-than sign (so nothing that ends the element or opens a comment in it) and no line
      // or paragraph separator inside the element: each is written as its JSON escape.
      var json = JSON.stringify(shown.map(structuredEvent)).replace(/</g, '\\u003c').replace(/\u2028/g, '\\u2028')
         .replace(/\u2029/g, '\\u2029');
      var element = document.createElement('script');
      element.type = 'application/ld+json';
      element.text = json;
      document.getElementById('$ID$').appendChild(element);
   };
)JS";

void AppendOption(CString& s, const char16_t* pszName, const CString& strValue, bool bLast)
{
    s += u"      ";
    s += pszName;
    s += u": '";
    AppendJsStringContent(s.Str(), strValue.View());
    s += bLast ? u"'\r\n" : u"',\r\n";
}

}  // namespace

bool TakesCalendarScript(const CPageOptions& options, bool bServerKind)
{
    return options.Flag("calendar") || (options.Flag("structured") && !bServerKind);
}

CString CalendarScript(const CPageOptions& options, bool bServerKind)
{
    CString s;
    if (!TakesCalendarScript(options, bServerKind)) {
        s += u"   var visitor = null;\r\n";
        return s;
    }
    s += u"   var visitor =\r\n";
    s += u"   {\r\n";
    s += options.Flag("calendar") ? u"      calendar: true,\r\n" : u"      calendar: false,\r\n";
    // A server kind's PHP prints the structured data into the page itself.
    s += options.Flag("structured") && !bServerKind ? u"      structured: true,\r\n" : u"      structured: false,\r\n";
    AppendOption(s, u"calendarText", options.Text("calendartext"), false);
    AppendOption(s, u"webCalendarText", options.Text("webcalendartext"), false);
    AppendOption(s, u"zone", options.Text("zone"), true);
    s += u"   };\r\n";
    AppendWithCrLf(s, std::u16string_view(kCalendarBody).substr(1));
    return s;
}
