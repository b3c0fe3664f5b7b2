<?php
// The subscription a page with a server-side source answers with when it is asked for its own
// address with "?format=ics": the whole list as one iCalendar text, printed one event at a time
// as the source is read, so that what is held at once is one event. Every value is checked
// before it is used (PHP 8 throws on the wrong types): an event that is not a list of values, or
// whose date cannot be read, is left out.

// A value of an event as text: missing is the empty text, a text is as it is, a number its
// decimal text, and anything else (a list, an object) null, which leaves the event out as the
// browser does.
function ordalen_ics_value($event, $name)
{
   if (!isset($event[$name]))
   {
      return '';
   }
   $value = $event[$name];
   if (is_string($value))
   {
      return $value;
   }
   return is_int($value) || is_float($value) ? (string)$value : NULL;
}

// Text that is not UTF-8 substituted (U+FFFD), so that a folded line never cuts a character.
function ordalen_ics_utf8($text)
{
   if (preg_match('//u', $text) === 1)
   {
      return $text;
   }
   $json = json_encode($text, JSON_INVALID_UTF8_SUBSTITUTE);
   $decoded = is_string($json) ? json_decode($json) : NULL;
   return is_string($decoded) ? $decoded : '';
}

// A TEXT value: backslash, semicolon and comma escaped, each line break as \n, other controls
// left out.
function ordalen_ics_text($text)
{
   $text = strtr(ordalen_ics_utf8($text), array('\\' => '\\\\', ';' => '\\;', ',' => '\\,', "\r\n" => '\\n',
      "\r" => '\\n', "\n" => '\\n'));
   return preg_replace('/[\x00-\x08\x0A-\x1F\x7F]/', '', $text);
}

// A content line folded at 75 octets, never inside a UTF-8 character; each following line starts
// with a blank, which counts among its octets. The line ends with CR LF.
function ordalen_ics_fold($line)
{
   $out = '';
   $octets = 0;
   $n = strlen($line);
   for ($i = 0; $i < $n;)
   {
      $byte = ord($line[$i]);
      $size = $byte < 0x80 ? 1 : ($byte >= 0xF0 ? 4 : ($byte >= 0xE0 ? 3 : 2));
      if ($octets + $size > 75)
      {
         $out .= "\r\n ";
         $octets = 1;
      }
      $out .= substr($line, $i, $size);
      $octets += $size;
      $i += $size;
   }
   return $out . "\r\n";
}

// The day number (days since 1970-01-01) of a date: YYYY-MM-DD with a month from 1 to 12 and a
// day from 1 to 31 (a day past the end of its month runs on into the next, as in the browser),
// else what strtotime reads of a short text; null when it is no date.
function ordalen_ics_day($text)
{
   if (preg_match('/^(\d{4})-(\d{2})-(\d{2})$/', $text, $m) === 1)
   {
      $month = (int)$m[2];
      $day = (int)$m[3];
      if ($month < 1 || $month > 12 || $day < 1 || $day > 31)
      {
         return NULL;
      }
      return intdiv(gmmktime(12, 0, 0, $month, $day, (int)$m[1]), 86400);
   }
   if ($text === '' || strlen($text) > 64 || strpos($text, "\0") !== FALSE)
   {
      return NULL;
   }
   $time = strtotime($text . ' 12:00 UTC');
   return is_int($time) ? intdiv($time, 86400) : NULL;
}

// Minutes after midnight of a time as typed (9:00, 14:30, 2:30 PM, with or without seconds), or
// -1 for a text that is no time.
function ordalen_ics_minutes($text)
{
   if (preg_match('/^\s*(\d{1,2}):([0-5]\d)(?::[0-5]\d)?\s*([AaPp][Mm])?\s*$/', $text, $m) !== 1)
   {
      return -1;
   }
   $hours = (int)$m[1];
   if (isset($m[3]) && $m[3] !== '')
   {
      if ($hours < 1 || $hours > 12)
      {
         return -1;
      }
      $hours = $hours % 12 + (strtoupper($m[3][0]) === 'P' ? 12 : 0);
   }
   else if ($hours > 23)
   {
      return -1;
   }
   return $hours * 60 + (int)$m[2];
}

function ordalen_ics_date($day)
{
   return gmdate('Ymd', $day * 86400);
}

function ordalen_ics_minute($minute)
{
   return gmdate('Ymd\THis', $minute * 60);
}

// FNV-1a of a text's bytes as eight hex digits, as the browser's links compute it.
function ordalen_ics_hash($text)
{
   $hash = 0x811C9DC5;
   $n = strlen($text);
   for ($i = 0; $i < $n; $i++)
   {
      $hash = (($hash ^ ord($text[$i])) * 16777619) & 0xFFFFFFFF;
   }
   return sprintf('%08x', $hash);
}

// The calendar's opening, sent with its content type before anything else of the page.
function ordalen_ics_begin($name, $zone)
{
   if (!headers_sent())
   {
      header('Content-Type: text/calendar; charset=utf-8');
      header('Content-Disposition: inline; filename="events.ics"');
   }
   $lines = array('BEGIN:VCALENDAR', 'VERSION:2.0', 'PRODID:-//Ordalen//Events table//EN', 'CALSCALE:GREGORIAN',
      'METHOD:PUBLISH', 'X-WR-CALNAME:' . ordalen_ics_text($name));
   if ($zone !== '')
   {
      $lines[] = 'X-WR-TIMEZONE:' . ordalen_ics_text($zone);
   }
   foreach ($lines as $line)
   {
      echo ordalen_ics_fold($line);
   }
}

// One event as a VEVENT, as the browser's link writes it: all day without a start time that can
// be read (its end the day after its end date), else from its start to its end time on its end
// date (or its date), an hour after the start without an end time or with an end at or before
// the start, or the end of a later end date without an end time. Times carry TZID of the zone
// when there is one, else they are floating.
function ordalen_ics_event($event, $zone)
{
   if (is_object($event))
   {
      $event = get_object_vars($event);
   }
   if (!is_array($event))
   {
      return;
   }
   $title = ordalen_ics_value($event, 'title');
   $date = ordalen_ics_value($event, 'date');
   $startText = ordalen_ics_value($event, 'starttime');
   $endText = ordalen_ics_value($event, 'enddate');
   $endTime = ordalen_ics_value($event, 'endtime');
   $url = ordalen_ics_value($event, 'url');
   $description = ordalen_ics_value($event, 'description');
   $location = ordalen_ics_value($event, 'location');
   if ($title === NULL || $date === NULL || $startText === NULL || $endText === NULL || $endTime === NULL || $url === NULL)
   {
      return;
   }
   $day = ordalen_ics_day($date);
   if ($day === NULL)
   {
      return;
   }
   $endDay = $endText !== '' ? ordalen_ics_day($endText) : NULL;
   if ($endDay === NULL || $endDay < $day)
   {
      $endDay = $day;
   }
   $start = ordalen_ics_minutes($startText);
   $end = $endTime === '' ? -1 : ordalen_ics_minutes($endTime);
   $key = $title . "\n" . $date . "\n" . $startText;
   $lines = array('BEGIN:VEVENT', 'UID:' . ordalen_ics_hash($key) . ordalen_ics_hash("ordalen\n" . $key) . '@ordalen.invalid',
      'DTSTAMP:' . gmdate('Ymd\THis\Z'));
   if ($start < 0)
   {
      $lines[] = 'DTSTART;VALUE=DATE:' . ordalen_ics_date($day);
      $lines[] = 'DTEND;VALUE=DATE:' . ordalen_ics_date($endDay + 1);
   }
   else
   {
      $from = $day * 1440 + $start;
      $until = $end >= 0 ? $endDay * 1440 + $end : ($endDay > $day ? ($endDay + 1) * 1440 : $from + 60);
      if ($until <= $from)
      {
         $until = $from + 60;
      }
      $tzid = $zone !== '' ? ';TZID=' . preg_replace('/[\x00-\x1F\x7F";:,]/', '', $zone) : '';
      $lines[] = 'DTSTART' . $tzid . ':' . ordalen_ics_minute($from);
      $lines[] = 'DTEND' . $tzid . ':' . ordalen_ics_minute($until);
   }
   $lines[] = 'SUMMARY:' . ordalen_ics_text($title);
   if (is_string($description) && $description !== '')
   {
      $lines[] = 'DESCRIPTION:' . ordalen_ics_text($description);
   }
   $url = preg_replace('/[\x00-\x20\x7F]/', '', $url);
   if (is_string($url) && preg_match('#^https?://#i', $url) === 1)
   {
      $lines[] = 'URL:' . ordalen_ics_utf8($url);
   }
   if (is_string($location) && $location !== '')
   {
      $lines[] = 'LOCATION:' . ordalen_ics_text($location);
   }
   $lines[] = 'END:VEVENT';
   $text = '';
   foreach ($lines as $line)
   {
      $text .= ordalen_ics_fold($line);
   }
   echo $text;
}
