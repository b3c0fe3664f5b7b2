// The options path's row writer: the events the script kept, written in one pass into one text
// and set once, one row group (tbody) per date whose header cell names the date for the rows of
// the group, dates and times that can be read in time elements, the colour marker hidden from
// screen readers and its colour's name, where it tells events apart, as text they read.
#include "codegen/OptionsScriptParts.h"

namespace {

// Its lines end in LF here and in CR LF on the page; it follows the helpers of OptionsScript.cpp
// and reads their values (shown, options, escapeHtml, dateOfDay, the names and the clock).
const char16_t kRowsScript[] = uR"JS(   // Names of the common named colours, which a screen reader can say for a colour marker.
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

// The search box's filter; it follows the row writer and reads its values (shown, table).
const char16_t kSearchScript[] = uR"JS(   // The search box filters the rows as the visitor types: a row stays when its title and its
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

}  // namespace

std::u16string_view OptionsRowsScript() { return kRowsScript; }

std::u16string_view OptionsSearchScript() { return kSearchScript; }

void AppendWithCrLf(CString& s, std::u16string_view text)
{
    size_t nStart = 0;
    for (size_t nEnd = text.find(u'\n'); nEnd != std::u16string_view::npos; nEnd = text.find(u'\n', nStart)) {
        s += text.substr(nStart, nEnd - nStart);
        s += u"\r\n";
        nStart = nEnd + 1;
    }
    s += text.substr(nStart);
}
