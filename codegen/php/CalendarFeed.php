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
      $time = gmmktime(12, 0, 0, $month, $day, (int)$m[1]);
      return is_int($time) ? (int)floor($time / 86400) : NULL;
   }
   if ($text === '' || strlen($text) > 64 || strpos($text, "\0") !== FALSE)
   {
      return NULL;
   }
   $time = strtotime($text . ' 12:00 UTC');
   return is_int($time) ? (int)floor($time / 86400) : NULL;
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

// An event's values and times as the calendar texts take them, or null for an event that is not
// a list of values, holds a list or an object where a text belongs, or whose date cannot be read:
// all day without a start time that can be read (its end the day after its end date, exclusive),
// else from its start to its end time on its end date (or its date), an hour after the start
// without an end time or with an end at or before the start, or the end of a later end date
// without an end time (the browser's links read them the same way). Times are minutes since
// 1970 on the wall clock.
function ordalen_ics_read($event)
{
   if (is_object($event))
   {
      $event = get_object_vars($event);
   }
   if (!is_array($event))
   {
      return NULL;
   }
   $e = array();
   foreach (array('title', 'date', 'starttime', 'enddate', 'endtime', 'url', 'description', 'location') as $name)
   {
      $e[$name] = ordalen_ics_value($event, $name);
      if ($e[$name] === NULL && $name !== 'description' && $name !== 'location')
      {
         return NULL;
      }
   }
   $e['day'] = ordalen_ics_day($e['date']);
   if ($e['day'] === NULL)
   {
      return NULL;
   }
   $endDay = $e['enddate'] !== '' ? ordalen_ics_day($e['enddate']) : NULL;
   if ($endDay === NULL || $endDay < $e['day'])
   {
      $endDay = $e['day'];
   }
   $start = ordalen_ics_minutes($e['starttime']);
   $end = $e['endtime'] === '' ? -1 : ordalen_ics_minutes($e['endtime']);
   $e['allday'] = $start < 0;
   $e['endday'] = $endDay + 1;
   $e['from'] = $e['day'] * 1440 + max($start, 0);
   $e['until'] = $end >= 0 ? $endDay * 1440 + $end : ($endDay > $e['day'] ? ($endDay + 1) * 1440 : $e['from'] + 60);
   if ($e['until'] <= $e['from'])
   {
      $e['until'] = $e['from'] + 60;
   }
   $url = preg_replace('/[\x00-\x20\x7F]/', '', $e['url']);
   $e['link'] = is_string($url) && preg_match('#^https?://#i', $url) === 1 ? ordalen_ics_utf8($url) : '';
   $e['description'] = is_string($e['description']) ? $e['description'] : '';
   $e['location'] = is_string($e['location']) ? $e['location'] : '';
   return $e;
}

// One event as a VEVENT, as the browser's link writes it; its times carry TZID of the zone when
// there is one, else they are floating.
function ordalen_ics_event($event, $zone)
{
   $e = ordalen_ics_read($event);
   if ($e === NULL)
   {
      return;
   }
   $key = $e['title'] . "\n" . $e['date'] . "\n" . $e['starttime'];
   $lines = array('BEGIN:VEVENT', 'UID:' . ordalen_ics_hash($key) . ordalen_ics_hash("ordalen\n" . $key) . '@ordalen.invalid',
      'DTSTAMP:' . gmdate('Ymd\THis\Z'));
   if ($e['allday'])
   {
      $lines[] = 'DTSTART;VALUE=DATE:' . ordalen_ics_date($e['day']);
      $lines[] = 'DTEND;VALUE=DATE:' . ordalen_ics_date($e['endday']);
   }
   else
   {
      $tzid = $zone !== '' ? ';TZID=' . preg_replace('/[\x00-\x1F\x7F";:,]/', '', $zone) : '';
      $lines[] = 'DTSTART' . $tzid . ':' . ordalen_ics_minute($e['from']);
      $lines[] = 'DTEND' . $tzid . ':' . ordalen_ics_minute($e['until']);
   }
   $lines[] = 'SUMMARY:' . ordalen_ics_text($e['title']);
   if ($e['description'] !== '')
   {
      $lines[] = 'DESCRIPTION:' . ordalen_ics_text($e['description']);
   }
   if ($e['link'] !== '')
   {
      $lines[] = 'URL:' . $e['link'];
   }
   if ($e['location'] !== '')
   {
      $lines[] = 'LOCATION:' . ordalen_ics_text($e['location']);
   }
   $lines[] = 'END:VEVENT';
   $text = '';
   foreach ($lines as $line)
   {
      $text .= ordalen_ics_fold($line);
   }
   echo $text;
}

// The zone of the option as PHP knows it, or null (no zone, or one PHP does not know, which
// throws): its name is checked first, so that no text reaches the constructor that it refuses
// with an error other than an exception.
function ordalen_ld_zone($zone)
{
   if ($zone === '' || strlen($zone) > 64 || preg_match('#^[A-Za-z0-9_+/-]+$#', $zone) !== 1)
   {
      return NULL;
   }
   try
   {
      return new DateTimeZone($zone);
   }
   catch (Exception $e)
   {
      return NULL;
   }
}

// A wall-clock minute as ISO 8601, with the zone's UTC offset on that date when there is a zone.
function ordalen_ld_time($minute, $zone)
{
   $text = gmdate('Y-m-d\TH:i:s', $minute * 60);
   if ($zone === NULL)
   {
      return $text;
   }
   $time = date_create($text, $zone);
   return $time !== FALSE ? $time->format('Y-m-d\TH:i:sP') : $text;
}

// One event as a schema.org Event, written to $stream after a comma when the stream holds one
// already: its texts encoded with "<" and ">" escaped and every character outside ASCII as its
// escape (U+2028 and U+2029 among them), so that nothing in it can end the script element. An
// unknown location is left out, as in the browser.
function ordalen_ld_event($stream, $event, $zone)
{
   $e = ordalen_ics_read($event);
   if ($e === NULL || $stream === FALSE)
   {
      return;
   }
   $data = array('@context' => 'https://schema.org', '@type' => 'Event', 'name' => ordalen_ics_utf8($e['title']));
   if ($e['allday'])
   {
      $data['startDate'] = gmdate('Y-m-d', $e['day'] * 86400);
      $data['endDate'] = gmdate('Y-m-d', ($e['endday'] - 1) * 86400);
   }
   else
   {
      $data['startDate'] = ordalen_ld_time($e['from'], $zone);
      $data['endDate'] = ordalen_ld_time($e['until'], $zone);
   }
   if ($e['description'] !== '')
   {
      $data['description'] = ordalen_ics_utf8($e['description']);
   }
   if ($e['link'] !== '')
   {
      $data['url'] = $e['link'];
   }
   if ($e['location'] !== '')
   {
      $data['location'] = array('@type' => 'Place', 'name' => ordalen_ics_utf8($e['location']));
   }
   $json = json_encode($data, JSON_UNESCAPED_SLASHES | JSON_HEX_TAG | JSON_HEX_AMP | JSON_INVALID_UTF8_SUBSTITUTE);
   if (is_string($json))
   {
      @fwrite($stream, (@ftell($stream) > 0 ? ',' : '') . $json);
   }
}

// The JSON-LD of an object's events once the page's body is reached: one script element holding
// the list written to $stream, which is closed.
function ordalen_ld_print($stream)
{
   if ($stream === FALSE)
   {
      return;
   }
   echo '<script type="application/ld+json">[';
   @rewind($stream);
   @fpassthru($stream);
   echo "]</script>\r\n";
   @fclose($stream);
}
