// PHP blocks for the server-side kinds. On the server each prints the script's events list
// ("   var events = [...];") one element at a time, as each is read (ServerBlockParts.h), and
// never stops the page half-way; whatever the data, the settings or the server, what it prints
// is a valid list and the page runs to its end within PHP's usual memory limit:
// - every value is encoded with "<" and ">" escaped (JSON_HEX_TAG) so that no value can close the
//   script element, and text that is not UTF-8 substituted; one that cannot be encoded is left out;
// - a data address is a URL (http:// or https://, given up after ten seconds without an answer)
//   or the name of a regular file (a FIFO or a device is never opened, through a link neither);
//   PHP 8 throws on an empty path or one holding a NUL, and "@" silences warnings only, so such a
//   path is never handed to it; opens and reads are silenced so that a warning never lands inside
//   the script, and a record or row without a column gives an empty text for it;
// - a line, record or JSON element longer than 1 MiB is left out without being held;
// - a MySQL connection that fails, or a server that does not answer within ten seconds, gives []
//   without the driver's warning (which names the user), and a failed query's message is printed
//   as a JavaScript string, never as markup;
// - a JSON element that does not decode (a lone surrogate escape, deep nesting, a number out of
//   range) costs only itself;
// - an iCalendar feed is read by the reader of codegen/php/, written whole before the settings:
//   it bounds its fetch, its work and its output itself and prints nothing but the events;
// - setting texts are escaped for the PHP literal they are written into, and none writes "<?".
#include "codegen/ServerBlocks.h"

#include <string>

#include "codegen/IcalFeedLines.h"
#include "codegen/ScriptEscaping.h"
#include "codegen/ServerBlockParts.h"
#include "core/DataSourceKind.h"
#include "core/PageOptions.h"

namespace {

// The first character of the separator setting: a whole surrogate pair when it starts with one.
CString FirstCharacter(const CString& str)
{
    if (str.GetLength() >= 2 && str.GetAt(0) >= 0xD800 && str.GetAt(0) <= 0xDBFF && str.GetAt(1) >= 0xDC00 &&
        str.GetAt(1) <= 0xDFFF)
        return str.Left(2);
    return str.Left(1);
}

// The blanks that fgetcsv skips before a field's opening quote (C's isspace), but the separator,
// as the content of a PHP double-quoted literal.
CString BlanksBeforeAQuote(char16_t chSeparator)
{
    struct CBlank {
        char16_t ch;
        const char16_t* pszLiteral;
    };
    const CBlank kBlanks[] = {{u' ', u" "},    {u'\t', u"\\t"}, {u'\n', u"\\n"},
                              {u'\v', u"\\v"}, {u'\f', u"\\f"}, {u'\r', u"\\r"}};
    CString strBlanks;
    for (const CBlank& blank : kBlanks)
        if (blank.ch != chSeparator) strBlanks += blank.pszLiteral;
    return strBlanks;
}

// The event of a CSV record in $events_row: its first seven fields, a missing one empty.
const CString kCsvEvent = u"array('title' => isset($events_row[0]) ? $events_row[0] : '', "
                          u"'date' => isset($events_row[1]) ? $events_row[1] : '', "
                          u"'starttime' => isset($events_row[2]) ? $events_row[2] : '', "
                          u"'enddate' => isset($events_row[3]) ? $events_row[3] : '', "
                          u"'endtime' => isset($events_row[4]) ? $events_row[4] : '', "
                          u"'color' => isset($events_row[5]) ? $events_row[5] : '', "
                          u"'url' => isset($events_row[6]) ? $events_row[6] : '')";

// The records of a separator of one byte, as fgetcsv reads them (the enclosure and escape
// characters are its defaults, given because PHP 8.4 warns of calls that leave the escape
// character out), line by line: a record is its line, or the lines up to the end of a quoted field
// that runs past line ends. $events_goes_on tells whether it does, as fgetcsv decides it: a field
// is quoted when its first character after blanks is the enclosure, and runs to an enclosure
// neither doubled nor escaped; the rest of the field after that is text up to the separator. A
// line without an enclosure or a CR is its record, cut by explode (fgetcsv drops a CR at the end
// of a field); any other record is cut by str_getcsv, which reads a record's text as fgetcsv reads
// it from the file. A record longer than kLongestRecord is left out, its lines still read for the
// end of its quoted field and dropped; a line longer than that is left out, and reading goes on
// at the next line as at a record's start. A file that ends inside a quoted field ends the record
// there, as fgetcsv does.
void AppendCsvRecords(CString& s, const CString& strSeparator, EBlockOutput eOutput)
{
    const CString strSep = u"'" + PhpSingleQuotedContent(strSeparator) + u"'";
    const CString strLongest(kLongestRecord);
    AppendPhpLines(s, uR"php(      $events_goes_on = function ($line, $quoted)
      {
         $n = strlen($line);
         $i = 0;
         for (;;)
         {
            if ($quoted)
            {
               $i += strcspn($line, "\"\\", $i);
               if ($i >= $n)
               {
                  return TRUE;
               }
               if ($line[$i] === '\\' || ($i + 1 < $n && $line[$i + 1] === '"'))
               {
                  $i += 2;
                  continue;
               }
               $quoted = FALSE;
               $i++;
            }
            else
            {
)php");
    s += u"               $j = $i + strspn($line, \"" + BlanksBeforeAQuote(strSeparator.GetAt(0)) + u"\", $i);\r\n";
    AppendPhpLines(s, uR"php(               if ($j < $n && $line[$j] === '"')
               {
                  $quoted = TRUE;
                  $i = $j + 1;
                  continue;
               }
            }
)php");
    s += u"            $i = strpos($line, " + strSep + u", min($i, $n));\r\n";
    AppendPhpLines(s, uR"php(            if ($i === FALSE)
            {
               return FALSE;
            }
            $i++;
         }
      };
      $events_record = '';
      $events_quoted = FALSE;
      $events_dropped = FALSE;
      $events_skip = FALSE;
)php");
    s += u"      while (($events_line = @fgets($events_handle, " + strLongest +
         u" + 1)) !== FALSE || $events_quoted)\r\n";
    AppendPhpLines(s, uR"php(      {
         if ($events_line === FALSE)
         {
            $events_quoted = FALSE;
            if ($events_dropped)
            {
               continue;
            }
)php");
    s += u"            $events_row = str_getcsv($events_record, " + strSep + u", '\"', '\\\\');\r\n";
    AppendPhpLines(s, uR"php(            $events_record = '';
         }
         else
         {
            $events_whole = substr($events_line, -1) === "\n" || @feof($events_handle);
            if ($events_skip || !$events_whole)
            {
               $events_record = '';
               $events_quoted = FALSE;
               $events_dropped = FALSE;
               $events_skip = !$events_whole;
               continue;
            }
            if (!$events_quoted && strpos($events_line, '"') === FALSE && strpos($events_line, "\r") === FALSE)
            {
)php");
    s += u"               $events_row = explode(" + strSep + u", rtrim($events_line, \"\\n\"));\r\n";
    AppendPhpLines(s, uR"php(            }
            else
            {
)php");
    s += u"               if (strlen($events_record) + strlen($events_line) > " + strLongest + u")\r\n";
    AppendPhpLines(s, uR"php(               {
                  $events_dropped = TRUE;
                  $events_record = '';
               }
               if (!$events_dropped)
               {
                  $events_record .= $events_line;
               }
               $events_quoted = $events_goes_on($events_line, $events_quoted);
               if ($events_quoted)
               {
                  continue;
               }
               if ($events_dropped)
               {
                  $events_dropped = FALSE;
                  continue;
               }
)php");
    s += u"               $events_row = str_getcsv($events_record, " + strSep + u", '\"', '\\\\');\r\n";
    AppendPhpLines(s, uR"php(               $events_record = '';
            }
         }
)php");
    AppendPrintElement(s, u"         ", kCsvEvent, eOutput);
    s += u"      }\r\n";
}

// The lines of a separator outside ASCII, which fgetcsv refuses (it takes one byte; a character
// outside ASCII is several in UTF-8): each cut at the separator as it is, without quoting. A line
// longer than kLongestRecord is left out.
void AppendSplitLines(CString& s, const CString& strSeparator, EBlockOutput eOutput)
{
    s += u"      $events_skip = FALSE;\r\n";
    s += u"      while (($events_line = @fgets($events_handle, ";
    s += kLongestRecord;
    s += u" + 1)) !== FALSE)\r\n";
    AppendPhpLines(s, uR"php(      {
         $events_whole = substr($events_line, -1) === "\n" || @feof($events_handle);
         if ($events_skip || !$events_whole)
         {
            $events_skip = !$events_whole;
            continue;
         }
)php");
    s += u"         $events_row = explode('" + PhpSingleQuotedContent(strSeparator) +
         u"', rtrim($events_line, \"\\r\\n\"));\r\n";
    AppendPrintElement(s, u"         ", kCsvEvent, eOutput);
    s += u"      }\r\n";
}

void AppendCsvOnlineBlock(CString& s, const CSettings& o, EBlockOutput eOutput)
{
    // The server's CSV reader falls back to ";" (the local kind falls back to ",").
    CString strSeparator = o.m_strSeparator.IsEmpty() ? CString(u";") : FirstCharacter(o.m_strSeparator);
    s += u"<?php\r\n";
    AppendOpenDataAddress(s, o.m_strDataUrl);
    AppendListOpening(s, eOutput);
    s += u"   if ($events_handle !== FALSE)\r\n";
    s += u"   {\r\n";
    if (strSeparator.GetAt(0) < 0x80)
        AppendCsvRecords(s, strSeparator, eOutput);
    else
        AppendSplitLines(s, strSeparator, eOutput);
    s += u"      fclose($events_handle);\r\n";
    s += u"   }\r\n";
    AppendListClosing(s, eOutput);
}

// The event of a MySQL row in $events_row: the columns by their names, a missing one empty.
const CString kMySqlEvent = u"array('title' => isset($events_row['name']) ? $events_row['name'] : '', "
                            u"'date' => isset($events_row['startdate']) ? $events_row['startdate'] : '', "
                            u"'starttime' => isset($events_row['starttime']) ? $events_row['starttime'] : '', "
                            u"'endtime' => isset($events_row['endtime']) ? $events_row['endtime'] : '', "
                            u"'url' => isset($events_row['url']) ? $events_row['url'] : '')";

// The line that writes $events_error into the browser's console as a JSON string: it can neither
// end the script element nor the statement.
void AppendConsoleError(CString& s, const char16_t* pszIndent)
{
    s += CString(pszIndent) + u"echo '   console.error(' . json_encode($events_error, ";
    s += kEventJsonFlags;
    s += u") . \");\\r\\n\";\r\n";
}

void AppendMySqlBlock(CString& s, const CSettings& o, EBlockOutput eOutput)
{
    // The table name is an identifier between grave accents (doubled inside it); the filter is
    // an SQL condition by design. Both sit in a PHP double-quoted string.
    CString strTable(o.m_strMySqlTable);
    strTable.Replace(u"`", u"``");
    s += u"<?php\r\n";
    s += u"   $mysql_host = '" + PhpSingleQuotedContent(o.m_strMySqlServer) + u"';\r\n";
    s += u"   $mysql_database = '" + PhpSingleQuotedContent(o.m_strMySqlDatabase) + u"';\r\n";
    s += u"   $mysql_user = '" + PhpSingleQuotedContent(o.m_strMySqlUser) + u"';\r\n";
    s += u"   $mysql_password = '" + PhpSingleQuotedContent(o.m_strMySqlPassword) + u"';\r\n";
    // A server without mysqli gives no events rather than a fatal error. Since PHP 8.1 mysqli
    // throws by default; off, every failure is a result tested here. A server that takes the
    // connection and never answers is given up after ten seconds, to connect and for each read
    // (mysqlnd's own read timeout is a day); a failed connection gives no warning (which names
    // the user). utf8mb4 is the whole of UTF-8 (MySQL's "utf8" is three bytes at most, and gives
    // "?" for an emoji). The rows are read as the server sends them (MYSQLI_USE_RESULT), one at a
    // time, never all held; a query that gives no rows (a filter ending in "INTO @x") gives none.
    AppendPhpLines(s, uR"php(   $events_error = '';
   $events_db = FALSE;
   $events_result = FALSE;
   if (function_exists('mysqli_init'))
   {
      mysqli_report(MYSQLI_REPORT_OFF);
      $events_db = mysqli_init();
   }
   if ($events_db !== FALSE)
   {
      @mysqli_options($events_db, MYSQLI_OPT_CONNECT_TIMEOUT, 10);
      if (defined('MYSQLI_OPT_READ_TIMEOUT'))
      {
         @mysqli_options($events_db, MYSQLI_OPT_READ_TIMEOUT, 10);
      }
      if (!@mysqli_real_connect($events_db, $mysql_host, $mysql_user, $mysql_password))
      {
         $events_db = FALSE;
      }
   }
   if ($events_db !== FALSE && @mysqli_select_db($events_db, $mysql_database))
   {
      @mysqli_set_charset($events_db, 'utf8mb4');
)php");
    s += u"      $events_sql = \"SELECT * FROM `" + PhpDoubleQuotedContent(strTable) + u"`";
    if (!o.m_strMySqlFilter.IsEmpty()) s += u" WHERE " + PhpDoubleQuotedContent(o.m_strMySqlFilter);
    s += u"\";\r\n";
    AppendPhpLines(s, uR"php(      $events_result = @mysqli_query($events_db, $events_sql, MYSQLI_USE_RESULT);
      if ($events_result === FALSE)
      {
         $events_error = 'SQL QUERY ERROR: ' . mysqli_error($events_db);
      }
   }
   if ($events_error !== '')
   {
)php");
    if (eOutput != EBlockOutput::Calendar) AppendConsoleError(s, u"      ");
    s += u"   }\r\n";
    AppendListOpening(s, eOutput);
    AppendPhpLines(s, uR"php(   if ($events_result instanceof mysqli_result)
   {
      while (is_array($events_row = @mysqli_fetch_assoc($events_result)))
      {
)php");
    AppendPrintElement(s, u"         ", kMySqlEvent, eOutput);
    // A read that fails half-way (the server gone, or silent past the timeout) ends the list with
    // the rows read, and its message follows the list.
    AppendPhpLines(s, uR"php(      }
      if (mysqli_errno($events_db) !== 0)
      {
         $events_error = 'SQL READ ERROR: ' . mysqli_error($events_db);
      }
      mysqli_free_result($events_result);
   }
)php");
    // The subscription prints no message: its reader sees the events read.
    if (eOutput != EBlockOutput::Calendar) {
        AppendPhpLines(s, uR"php(   echo "];\r\n";
   if ($events_error !== '' && $events_result !== FALSE)
   {
)php");
        AppendConsoleError(s, u"      ");
        s += u"   }\r\n";
    }
    AppendPhpLines(s, uR"php(   if ($events_db !== FALSE)
   {
      @mysqli_close($events_db);
   }
?>
)php");
}

// The JSON file is read a piece at a time and its list's elements printed one by one, each once
// it is read whole: at the comma or bracket that ends it outside strings and nested brackets,
// found as the reader of the whole file found them before (a byte order mark skipped, a text that
// is no list giving none, a list cut short keeping the elements before the cut, and the element
// cut short tried). An element that does not decode (a lone surrogate escape, nesting deeper than
// 512, a cut) or that cannot be encoded again (a number out of range) is left out, as is one
// longer than kLongestRecord, whose text is dropped as it is read. An element of texts, numbers
// and objects of them, the usual event, is found by one regular expression ($events_flat); any
// other by the bracket count, which goes on from piece to piece.
void AppendJsonOnlineBlock(CString& s, const CSettings& o, EBlockOutput eOutput)
{
    const CString strLongest(kLongestRecord);
    s += u"<?php\r\n";
    AppendOpenDataAddress(s, o.m_strDataUrl);
    AppendListOpening(s, eOutput);
    s += u"   if ($events_handle !== FALSE)\r\n";
    s += u"   {\r\n";
    if (eOutput == EBlockOutput::ScriptList) s += u"      $events_print = function ($text) use (&$events_comma)\r\n";
    else if (eOutput == EBlockOutput::ScriptListAndData)
        s += u"      $events_print = function ($text) use (&$events_comma, $events_ld, $ld_zone)\r\n";
    else s += u"      $events_print = function ($text) use ($ics_zone)\r\n";
    s += u"      {\r\n";
    s += u"         $event = json_decode($text, FALSE, 512, JSON_INVALID_UTF8_SUBSTITUTE);\r\n";
    s += u"         if (json_last_error() === JSON_ERROR_NONE)\r\n";
    s += u"         {\r\n";
    AppendPrintElement(s, u"            ", u"$event", eOutput);
    s += u"         }\r\n";
    s += u"      };\r\n";
    AppendPhpLines(s, uR"php(      $events_flat = '/(?:[^"\[\]{},]++|"(?:[^"\\\\]++|\\\\.)*+"|\{(?:[^"\[\]{}]++|"(?:[^"\\\\]++|\\\\.)*+")*+\})*+[,\]}]/As';
      $events_text = '';
      $events_start = 0;
      $events_at = 0;
      $events_depth = 0;
      $events_in_string = FALSE;
      $events_escaped = FALSE;
      $events_state = 0;
      $events_bom = TRUE;
      $events_skip = FALSE;
      $events_end = FALSE;
      while ($events_state !== 2 && !$events_end)
      {
         $events_piece = @fread($events_handle, 65536);
         $events_end = !is_string($events_piece) || $events_piece === '';
         if (!$events_end)
         {
            $events_text = substr($events_text, $events_start) . $events_piece;
            $events_at -= $events_start;
            $events_start = 0;
         }
         $events_n = strlen($events_text);
         if ($events_state === 0)
         {
            if ($events_n < 3 && !$events_end)
            {
               continue;
            }
            $events_i = $events_bom && strncmp($events_text, "\xEF\xBB\xBF", 3) === 0 ? 3 : 0;
            $events_bom = FALSE;
            $events_i += strspn($events_text, " \t\r\n", $events_i);
            if ($events_i >= $events_n)
            {
               $events_text = '';
               continue;
            }
            if ($events_text[$events_i] !== '[')
            {
               break;
            }
            $events_state = 1;
            $events_start = $events_at = $events_i + 1;
         }
         while ($events_at < $events_n)
         {
            if ($events_at === $events_start && !$events_skip && preg_match($events_flat, $events_text, $events_match, 0, $events_start) === 1)
            {
               $events_at += strlen($events_match[0]);
               $events_ch = $events_text[$events_at - 1];
            }
            else if ($events_in_string)
            {
               if ($events_escaped)
               {
                  $events_escaped = FALSE;
                  $events_at++;
                  continue;
               }
               $events_at += strcspn($events_text, "\"\\", $events_at);
               if ($events_at >= $events_n)
               {
                  break;
               }
               $events_escaped = $events_text[$events_at] === '\\';
               $events_in_string = $events_escaped;
               $events_at++;
               continue;
            }
            else
            {
               $events_at += strcspn($events_text, "\"[]{},", $events_at);
               if ($events_at >= $events_n)
               {
                  break;
               }
               $events_ch = $events_text[$events_at++];
               if ($events_ch === '"')
               {
                  $events_in_string = TRUE;
                  continue;
               }
               if ($events_ch === '[' || $events_ch === '{')
               {
                  $events_depth++;
                  continue;
               }
               if ($events_depth > 0)
               {
                  if ($events_ch === ']' || $events_ch === '}')
                  {
                     $events_depth--;
                  }
                  continue;
               }
            }
)php");
    s += u"            if (!$events_skip && $events_at - 1 - $events_start <= " + strLongest + u")\r\n";
    AppendPhpLines(s, uR"php(            {
               $events_print(substr($events_text, $events_start, $events_at - 1 - $events_start));
            }
            $events_skip = FALSE;
            $events_start = $events_at;
            if ($events_ch !== ',')
            {
               $events_state = 2;
               break;
            }
         }
)php");
    s += u"         if ($events_state === 1 && $events_n - $events_start > " + strLongest + u")\r\n";
    AppendPhpLines(s, uR"php(         {
            $events_skip = TRUE;
            $events_text = '';
            $events_start = $events_at = 0;
         }
      }
      if ($events_state === 1 && !$events_skip)
      {
         $events_print(substr($events_text, $events_start));
      }
      fclose($events_handle);
   }
)php");
    AppendListClosing(s, eOutput);
}

void AppendIcalOnlineBlock(CString& s, const CSettings& o, EBlockOutput eOutput)
{
    // The reader's functions once per page: a second object of this kind finds them defined.
    s += u"<?php\r\n";
    s += u"   if (!function_exists('ordalen_ical_events_json'))\r\n";
    s += u"   {\r\n";
    for (const char* const* ppszLine = kIcalFeedLines; *ppszLine; ++ppszLine) {
        s += CString::FromUtf8(*ppszLine);
        s += u"\r\n";
    }
    s += u"   }\r\n";
    const CPageOptions options = CPageOptions::Parse(o.m_strExtra);
    s += u"   $ical_address = '" + PhpSingleQuotedContent(o.m_strDataUrl) + u"';\r\n";
    s += u"   $ical_refresh = " + CString::FromUtf8(std::to_string(options.Number("refresh"))) + u";\r\n";
    s += u"   $ical_zone = '" + PhpSingleQuotedContent(options.Text("zone")) + u"';\r\n";
    if (eOutput == EBlockOutput::Calendar) {
        // The subscription: the events the page would show (the reader bounds their number and
        // their texts), each as a VEVENT.
        AppendPhpLines(s, uR"php(   $ical_events = json_decode(ordalen_ical_events_json($ical_address, $ical_refresh, $ical_zone), TRUE);
   if (is_array($ical_events))
   {
      foreach ($ical_events as $ical_event)
      {
         ordalen_ics_event($ical_event, $ics_zone);
      }
   }
?>
)php");
        return;
    }
    // The reader's events are a whole, valid list (an empty one when the feed cannot be read):
    // printed as the other kinds print theirs, from the one block.
    s += u"   $events_json = ordalen_ical_events_json($ical_address, $ical_refresh, $ical_zone);\r\n";
    if (eOutput == EBlockOutput::ScriptListAndData) {
        AppendPhpLines(s, uR"php(   $ical_ld = json_decode($events_json, TRUE);
   if (is_array($ical_ld))
   {
      foreach ($ical_ld as $ical_event)
      {
         ordalen_ld_event($events_ld, $ical_event, $ld_zone);
      }
   }
)php");
    }
    s += u"   echo '   var events = ' . $events_json . \";\\r\\n\";\r\n";
    s += u"?>\r\n";
}

// The structured data's opening before the block: the calendar functions once per page, the
// stream the block writes the data to (php://temp, held in memory up to 2 MB and in a temporary
// file past that, so that memory stays bounded), kept by the element id for the body's block.
void AppendStructuredDataOpening(CString& s, const CSettings& o)
{
    s += u"<?php\r\n";
    AppendCalendarFunctions(s);
    s += u"   $events_ld = @fopen('php://temp', 'w+');\r\n";
    s += u"   $ld_zone = ordalen_ld_zone('" + PhpSingleQuotedContent(CPageOptions::Parse(o.m_strExtra).Text("zone")) + u"');\r\n";
    s += u"   $ordalen_ld['$ID$'] = $events_ld;\r\n";
    s += u"?>\r\n";
}

}  // namespace

void AppendServerBlock(CString& strOut, const CSettings& settings, EBlockOutput eOutput)
{
    if (eOutput == EBlockOutput::ScriptList && IsServerSideKind(settings.m_nDataSource) &&
        CPageOptions::Parse(settings.m_strExtra).Flag("structured")) {
        AppendStructuredDataOpening(strOut, settings);
        eOutput = EBlockOutput::ScriptListAndData;
    }
    switch (settings.m_nDataSource) {
    case DS_CSV_ONLINE: AppendCsvOnlineBlock(strOut, settings, eOutput); break;
    case DS_MYSQL_ONLINE: AppendMySqlBlock(strOut, settings, eOutput); break;
    case DS_JSON_ONLINE: AppendJsonOnlineBlock(strOut, settings, eOutput); break;
    case DS_ICAL_ONLINE: AppendIcalOnlineBlock(strOut, settings, eOutput); break;
    default: break;
    }
}
