// PHP blocks for the server-side kinds. On the server each prints a JSON array into the
// script's events variable; whatever the data, what it prints is a valid array:
// - the encoding escapes "<" and ">" (JSON_HEX_TAG) so that no value can close the script
//   element, substitutes text that is not UTF-8, and a failed encoding prints [];
// - file opens are silenced so that a warning never lands inside the script, and a record
//   with fewer columns than keys gives empty texts;
// - setting texts are escaped for the PHP literal they are written into.
#include "codegen/ServerBlocks.h"

#include "codegen/ScriptEscaping.h"
#include "core/DataSourceKind.h"
#include "core/Extension.h"

namespace {

const char16_t kEncodeLine[] =
    u"   $events_json = json_encode($events, JSON_UNESCAPED_SLASHES | JSON_HEX_TAG | JSON_INVALID_UTF8_SUBSTITUTE);\r\n";

void AppendEncodingFallbackAndEvents(CString& s)
{
    s += u"   if ($events_json === FALSE)\r\n";
    s += u"   {\r\n";
    s += u"      $events_json = '[]';\r\n";
    s += u"   }\r\n";
    s += u"?>\r\n";
    s += u"   var events = <?php echo $events_json; ?>;\r\n";
}

void AppendCsvOnlineBlock(CString& s, const CTessaroExtension& o)
{
    // The server's CSV reader falls back to ";" (the local kind falls back to ",").
    CString strSeparator = o.m_strSeparator.IsEmpty() ? CString(u";") : o.m_strSeparator.Left(1);
    s += u"<?php\r\n";
    s += u"   $events = array();\r\n";
    s += u"   if (($handle = @fopen('" + PhpSingleQuotedContent(o.m_strDataUrl) + u"', 'r')) !== FALSE)\r\n";
    s += u"   {\r\n";
    s += u"      $fields = ['title', 'date', 'starttime', 'enddate', 'endtime', 'color', 'url'];\r\n";
    // The enclosure and escape characters are the defaults, given because PHP 8.4 warns, into
    // the page when errors are shown, of calls that leave the escape character out.
    s += u"      while (($row = fgetcsv($handle, 0, '" + PhpSingleQuotedContent(strSeparator) +
         u"', '\"', '\\\\')) !== FALSE)\r\n";
    s += u"      {\r\n";
    s += u"         $event = array();\r\n";
    s += u"         foreach ($fields as $i => $col)\r\n";
    s += u"         {\r\n";
    // A short record gives empty texts for its missing columns instead of a warning.
    s += u"            $event[strtolower($col)] = isset($row[$i]) ? $row[$i] : '';\r\n";
    s += u"         }\r\n";
    s += u"         $events[] = $event;\r\n";
    s += u"      }\r\n";
    s += u"      fclose($handle);\r\n";
    s += u"   }\r\n";
    s += kEncodeLine;
    AppendEncodingFallbackAndEvents(s);
}

void AppendMySqlBlock(CString& s, const CTessaroExtension& o)
{
    // The table name is an identifier between grave accents (doubled inside it); the filter is
    // an SQL condition by design. Both sit in a PHP double-quoted string.
    CString strTable(o.m_strMySqlTable);
    strTable.Replace(u"`", u"``");
    s += u"<?php\r\n";
    // Since PHP 8.1 mysqli throws by default; off, a failed query reaches the error text below.
    s += u"   mysqli_report(MYSQLI_REPORT_OFF);\r\n";
    s += u"   $mysql_host = '" + PhpSingleQuotedContent(o.m_strMySqlServer) + u"';\r\n";
    s += u"   $mysql_database = '" + PhpSingleQuotedContent(o.m_strMySqlDatabase) + u"';\r\n";
    s += u"   $mysql_user = '" + PhpSingleQuotedContent(o.m_strMySqlUser) + u"';\r\n";
    s += u"   $mysql_password = '" + PhpSingleQuotedContent(o.m_strMySqlPassword) + u"';\r\n";
    s += u"   $db = mysqli_connect($mysql_host, $mysql_user, $mysql_password);\r\n";
    s += u"   mysqli_select_db($db, $mysql_database);\r\n";
    s += u"   mysqli_set_charset($db, 'utf8');\r\n";
    s += u"   $sql = \"SELECT * FROM `" + PhpDoubleQuotedContent(strTable) + u"`";
    if (!o.m_strMySqlFilter.IsEmpty()) s += u" WHERE " + PhpDoubleQuotedContent(o.m_strMySqlFilter);
    s += u"\";\r\n";
    s += u"   $result = mysqli_query($db, $sql) or die('SQL QUERY ERROR: ' . mysqli_error($db));\r\n";
    s += u"   $events = array();\r\n";
    s += u"   while ($row = mysqli_fetch_array($result, MYSQLI_ASSOC))\r\n";
    s += u"   {\r\n";
    s += u"      $event = array(\r\n";
    s += u"      'title' => $row['name'],\r\n";
    s += u"      'date' => $row['startdate'],\r\n";
    s += u"      'starttime' => $row['starttime'],\r\n";
    s += u"      'endtime' => $row['endtime'],\r\n";
    s += u"      'url' => $row['url']);\r\n";
    s += u"      $events[] = $event;\r\n";
    s += u"   }\r\n";
    s += u"   mysqli_close($db);\r\n";
    s += kEncodeLine;
    AppendEncodingFallbackAndEvents(s);
}

void AppendJsonOnlineBlock(CString& s, const CTessaroExtension& o)
{
    // The file is decoded and encoded again: a file that cannot be read or that holds no
    // JSON array gives [], and no text in it can close the script element.
    s += u"<?php\r\n";
    s += u"   $events_json = @file_get_contents('" + PhpSingleQuotedContent(o.m_strDataUrl) + u"');\r\n";
    s += u"   $events = ($events_json === FALSE) ? NULL : json_decode($events_json, FALSE, 512, "
         u"JSON_INVALID_UTF8_SUBSTITUTE);\r\n";
    s += u"   $events_json = is_array($events) ? json_encode($events, JSON_UNESCAPED_SLASHES | JSON_HEX_TAG | "
         u"JSON_INVALID_UTF8_SUBSTITUTE) : FALSE;\r\n";
    AppendEncodingFallbackAndEvents(s);
}

}  // namespace

void AppendServerBlock(CString& strOut, const CTessaroExtension& object)
{
    switch (object.m_nDataSource) {
    case DS_CSV_ONLINE: AppendCsvOnlineBlock(strOut, object); break;
    case DS_MYSQL_ONLINE: AppendMySqlBlock(strOut, object); break;
    case DS_JSON_ONLINE: AppendJsonOnlineBlock(strOut, object); break;
    default: break;
    }
}
