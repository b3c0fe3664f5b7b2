// The options path's fixed script as the tests compare it: a copy of what follows the options'
// declaration, kept here so that any change to the page's script shows as a failing test.
#pragma once

#include <string_view>

#include "platform/String.h"
#include "tests/unit/codegen/ScriptText.h"

namespace OptionsScriptText {

// The script from the first helper to the end of the table's filling, its lines ending in LF.
inline constexpr char16_t kBodyLf[] = uR"JS(   // A text as it stands when it holds nothing to escape (most do), else escaped.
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
   // Names of the common named colours, which a screen reader can say for a colour marker.
   var colourNames = { '#000000': 'black', '#FFFFFF': 'white', '#808080': 'grey', '#C0C0C0': 'light grey',
      '#FF0000': 'red', '#800000': 'dark red', '#FFFF00': 'yellow', '#808000': 'olive', '#00FF00': 'green',
      '#008000': 'green', '#00FFFF': 'cyan', '#008080': 'teal', '#0000FF': 'blue', '#000080': 'dark blue',
      '#FF00FF': 'magenta', '#800080': 'purple', '#FFA500': 'orange', '#FFC0CB': 'pink', '#A52A2A': 'brown' };
   // A colour carries meaning only when the markers shown do not all have the same one.
   var colourTold = false;
   var firstColour = '';
   for (var i = 0; i < shown.length && !colourTold; i++)
   {
      var colour = /^#[0-9A-Fa-f]{6}$/.test(shown[i].color) ? shown[i].color.toUpperCase() : '';
      colourTold = colour !== '' && firstColour !== '' && colour !== firstColour;
      firstColour = firstColour || colour;
   }
   function twoDigits(number)
   {
      return (number < 10 ? '0' : '') + number;
   }
   // A day as a time element's date (YYYY-MM-DD), or the empty text for a year it cannot hold.
   function isoDate(date)
   {
      if (date.year < 1 || date.year > 9999)
      {
         return '';
      }
      return String(10000 + date.year).slice(1) + '-' + twoDigits(date.month) + '-' + twoDigits(date.day);
   }
   // A text in a time element with the machine-readable value, or as plain text without one.
   function timeElement(text, value)
   {
      return value ? '<time datetime="' + value + '">' + escapeHtml(text) + '</time>' : escapeHtml(text);
   }
   function clockValue(minutes)
   {
      return minutes < 0 ? '' : twoDigits(Math.floor(minutes / 60)) + ':' + twoDigits(minutes % 60);
   }
   // The rows in one pass: each date a row group, its header cell spanning the date's events, then
   // each event's time and title.
   var html = '';
   for (var i = 0; i < shown.length;)
   {
      var day = shown[i].day;
      var next = i + 1;
      while (next < shown.length && shown[next].day === day)
      {
         next++;
      }
      var group = dateOfDay(day);
      var dateValue = isoDate(group);
      html += '<tbody><tr><th class="date" scope="rowgroup" rowspan="' + (next - i) + '">' +
         (dateValue ? '<time datetime="' + dateValue + '">' : '') + '<span class="dayofmonth">' + group.day +
         '</span> <span class="dayofweek">' + escapeHtml(dayName(day, group)) + '</span> <span class="monthyear">' +
         escapeHtml(monthName(group)) + ', ' + group.year + '</span>' + (dateValue ? '</time>' : '') + '</th>';
      for (; i < next; i++)
      {
         var item = shown[i];
         var time;
         if (options.allday !== '' && !/\S/.test(item.starttime))
         {
            time = escapeHtml(options.allday);
         }
         else
         {
            time = timeElement(clockText(item.starttime, item.start), clockValue(item.start));
            var until = item.endtime ? clockText(item.endtime, item.end) : '';
            var untilValue = item.endtime ? clockValue(item.end) : '';
            if (options.range && item.endDay > item.day)
            {
               var endDate = dateOfDay(item.endDay);
               var endValue = isoDate(endDate);
               until = endDate.day + ' ' + (monthName(endDate) || '') + (until ? ' ' + until : '');
               untilValue = endValue && untilValue ? endValue + 'T' + untilValue : endValue;
            }
            if (until)
            {
               time += ' - ' + timeElement(until, untilValue);
            }
         }
         html += '<td class="time">' + time + '</td><td>';
         if (item.color && /^#[0-9A-Fa-f]{6}$/.test(item.color))
         {
            html += '<span class="colour" style="background-color: ' + item.color + '" aria-hidden="true"></span>';
            var colourName = colourTold ? colourNames[item.color.toUpperCase()] : '';
            if (colourName)
            {
               html += '<span class="visually-hidden">' + colourName + ': </span>';
            }
         }
         if (item.url && isLinkable(item.url))
         {
            html += '<a href="' + escapeHtml(item.url) + '">' + escapeHtml(item.title) + '</a>';
         }
         else
         {
            html += escapeHtml(item.title);
         }
         if (item.description && /\S/.test(item.description))
         {
            html += '<div class="description">' + escapeHtml(item.description).replace(/\r\n|[\r\n]/g, '<br>') + '</div>';
         }
         // An event's further content (its own links) goes here, at the end of its title cell.
         if (visitor)
         {
            html += visitor.links(item);
         }
         html += '</td></tr>';
         if (i < next - 1)
         {
            html += '<tr>';
         }
      }
      html += '</tbody>';
   }
   if (html === '' && options.empty !== '')
   {
      html = '<tbody><tr><td colspan="3">' + escapeHtml(options.empty) + '</td></tr></tbody>';
   }
   // The groups take the place of the markup's empty row group, after the caption and the head.
   var table = document.querySelector('#$ID$ table');
   var placeholder = table.tBodies[0];
   placeholder.insertAdjacentHTML('afterend', html);
   placeholder.remove();
   if (visitor)
   {
      visitor.finish(shown);
   }
)JS";

// The search box's filter, which follows the table's filling with the search option, its lines
// ending in LF.
inline constexpr char16_t kSearchLf[] = uR"JS(   // The search box filters the rows as the visitor types: a row stays when its title and its
   // description hold every word typed, without regard to case or accents; a date whose events all
   // fail is hidden, and the date's cell moves to its first row left and spans the rows left. The
   // texts are folded once, and a keystroke only changes the rows whose state changes.
   (function()
   {
      var input = document.getElementById('$ID$-search');
      if (!input)
      {
         return;
      }
      function fold(text)
      {
         return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
      }
      var groups = [];
      var index = 0;
      for (var b = 0; b < table.tBodies.length && index < shown.length; b++)
      {
         var rows = table.tBodies[b].rows;
         var group = { body: table.tBodies[b], cell: rows[0].cells[0], rows: [], texts: [], kept: [], at: 0, span: rows.length };
         for (var r = 0; r < rows.length; r++, index++)
         {
            group.rows.push(rows[r]);
            group.texts.push(fold(shown[index].title + '\n' + (shown[index].description || '')));
            group.kept.push(true);
         }
         groups.push(group);
      }
      table.insertAdjacentHTML('beforeend', '<tbody class="no-match" hidden><tr><td colspan="3">' +
         escapeHtml(options.empty !== '' ? options.empty : 'No events match the search.') + '</td></tr></tbody>');
      var noMatch = table.tBodies[table.tBodies.length - 1];
      function filter()
      {
         var words = fold(input.value).split(/\s+/).filter(function(word)
         {
            return word !== '';
         });
         var any = false;
         for (var g = 0; g < groups.length; g++)
         {
            var group = groups[g];
            var first = -1;
            var count = 0;
            for (var r = 0; r < group.rows.length; r++)
            {
               var keep = true;
               for (var w = 0; w < words.length && keep; w++)
               {
                  keep = group.texts[r].indexOf(words[w]) >= 0;
               }
               if (keep !== group.kept[r])
               {
                  group.kept[r] = keep;
                  group.rows[r].hidden = !keep;
               }
               if (keep)
               {
                  first = first < 0 ? r : first;
                  count++;
               }
            }
            if (group.body.hidden !== (count === 0))
            {
               group.body.hidden = count === 0;
            }
            if (count > 0)
            {
               any = true;
               if (group.at !== first)
               {
                  group.rows[first].insertBefore(group.cell, group.rows[first].firstChild);
                  group.at = first;
               }
               if (group.span !== count)
               {
                  group.cell.rowSpan = count;
                  group.span = count;
               }
            }
         }
         noMatch.hidden = any || groups.length === 0;
      }
      input.addEventListener('input', filter);
      // A box the browser filled again (going back to the page) filters at once.
      if (input.value !== '')
      {
         filter();
      }
   })();
)JS";

// The opening of the options path's script: a function run at once holds the events array, so
// that the browser reads it once, outside the handler.
inline const CString kOpening = ScriptText::Lines({
    u"<SCRIPT type=\"text/javascript\">",
    u"(function()",
    u"{",
});

// The same with the page's line ends after the handler's opening, then the closing of the
// handler, of the function around it and of the script element. With the search option the
// search box's filter comes before them. A local source's events are read by position.
inline CString BodyAndClosing(bool bSearch = false, bool bLocal = true)
{
    // The calendar script's declaration without its options comes first.
    CString s = bLocal ? u"   var valuesInOrder = true;\r\n" : u"   var valuesInOrder = false;\r\n";
    // The declaration above sits outside the handler, in the function that kOpening opens, and the
    // handler reads it through its closure when the event fires. With true, an event that is an
    // array is unpacked by position. With false it stays an array without named fields, so its
    // date reads as the empty text, dayOf returns NaN and the event is skipped. The handler waits
    // for DOMContentLoaded because the body looks up the table with querySelector and replaces its
    // first row group. visitor is null here, so both tests of it in the body fail and neither
    // links nor finish is called.
    s += u"document.addEventListener('DOMContentLoaded', function(event)\r\n{\r\n   var visitor = null;\r\n";
    // The order of the two parts matters. The filter uses table, shown, options and escapeHtml
    // from the body's scope, and it pairs the table's rows with the entries of shown by a running
    // index. That pairing holds only once the body has sorted and cut shown, inserted the row
    // groups and removed the placeholder; run earlier, the filter would count the placeholder's
    // rows as events. Without the search option the second part is an empty view, whose loop runs
    // zero times, so the closing follows the body directly. Each view ends before its literal's
    // terminating null, which therefore never reaches the text.
    for (std::u16string_view part : {std::u16string_view(kBodyLf), std::u16string_view(bSearch ? kSearchLf : u"")}) {
        // The text is copied one character at a time because only its line ends change. Everything
        // else, the $ID$ marks included, passes through as it stands, so the result still holds
        // those marks. The pieces added outside this loop already carry their own CR LF and must
        // not be passed through it: a CR LF pair in a part would come out as CR CR LF, since the
        // loop does not look at the character before an LF.
        for (char16_t ch : part) {
            // A CR goes in ahead of each LF, so the seven characters of "{\n   }" with a real line
            // end become eight, "{\r\n   }". Only real line ends count. The constants are raw
            // literals, in which an escape of the script, such as the '\n' between title and
            // description in the filter or the /\r\n|[\r\n]/g of the description's line breaks, is
            // a backslash followed by a letter. Those stay untouched, as they must: a real line
            // end inside a quoted JavaScript string or a regular expression would be a syntax
            // error.
            if (ch == u'\n') s += u'\r';
            // This runs for every character, the LF included, so the CR above is an addition and
            // not a replacement. The text therefore grows by one character for each line of the
            // two constants, and a blank line would become a bare CR LF.
            s += ch;
        }
    }
    // The closings run from the inside out. The first ends the handler's function and the
    // addEventListener call begun above; the second ends the function that kOpening begins and
    // calls it at once, which is what registers the handler; the last ends the script element.
    // Both constants end in a line end, so the first closing starts on a line of its own whether
    // or not the filter is there. A change to the nesting in kOpening or in the handler's opening
    // needs the matching change here, or the brackets no longer pair up.
    return s + u"});\r\n})();\r\n</SCRIPT>\r\n";
}

// One element of the events array on the options path: an array of the values on one line, the
// colour last and only with the colour option.
inline CString Element(const CString& title, const CString& description, const CString& date, const CString& start,
                       const CString& endDate, const CString& end, const CString& url, const char16_t* pszColor,
                       bool bLast)
{
    // The order of the values differs from the order of the parameters: endDate is passed before
    // end but written after url. The written order is the one the body's script unpacks, with
    // event[4] the end time, event[5] the URL and event[6] the end date, so a swap here would put
    // values in the wrong fields. For title A, description B, date 2024-05-01, start 9:00, endDate
    // 2024-05-02, end 17:00 and url U the text so far is
    // ['A','B','2024-05-01','9:00','17:00','U','2024-05-02 after three blanks. The last quote
    // stays open, for the colour or the closing to end. Values go in as passed, so a caller gives
    // them in the form they have inside the script's single quotes.
    CString s = u"   ['" + title + u"','" + description + u"','" + date + u"','" + start + u"','" + end + u"','" + url +
                u"','" + endDate;
    // Null and the empty text mean different things. Null leaves the element at seven values, the
    // form without the colour option; an empty text still adds an eighth value, written as ''. The
    // added piece first closes the quote left open after the end date and then opens one for the
    // colour, so #FF0000 turns '2024-05-02 into '2024-05-02','#FF0000 with its own quote open in
    // turn. It lands at index 7, where the body's script reads the colour. The pointer is wrapped
    // in a CString because + cannot join a literal and a plain character pointer.
    if (pszColor) s += u"','" + CString(pszColor);
    // Both endings close the quote still open, whichever value came last, and then the array. They
    // differ only in the comma that separates this element from the next. The function keeps no
    // count of elements, so the caller has to pass bLast as true for the final one and false for
    // those before it. JavaScript would read the array the same with a comma after its last
    // element, but a comparison of the exact text would not match. The parentheses are needed
    // because + binds more tightly than the conditional operator, which would otherwise take the
    // joined text as part of its condition.
    return s + (bLast ? u"']\r\n" : u"'],\r\n");
}

}  // namespace OptionsScriptText
