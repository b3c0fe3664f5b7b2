#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "codegen/EventScript.h"
#include "core/DataSourceKind.h"
#include "core/Settings.h"
#include "tests/unit/codegen/ServerBlockText.h"

// The blocks' whole texts, as the server runs them. What they do with files, URLs, servers and
// memory is tried with php-cli (tests/e2e/server_page_test.sh, server_timeout_test.sh,
// mysql_page_test.sh); here, what they say.
namespace {

using ServerBlockText::BlockOf;
using ServerBlockText::Lines;

// Raw lines, each ending with LF, with the page's line ends.
CString Php(std::u16string_view svLines)
{
    CString s;
    for (char16_t ch : svLines) {
        if (ch == u'\n') s += u'\r';
        s += ch;
    }
    return s;
}


// The data address in $events_path opened into $events_handle: a URL with a timeout, or a
// regular file only.
CString OpenAddress(const char16_t* pszPathLiteral)
{
    return u"   $events_path = '" + CString(pszPathLiteral) + u"';\r\n" + Php(uR"php(   $events_handle = FALSE;
   if ($events_path !== '' && strpos($events_path, "\0") === FALSE)
   {
      if (stripos($events_path, 'http://') === 0 || stripos($events_path, 'https://') === 0)
      {
         $events_context = stream_context_create(array('http' => array('timeout' => 10)));
         $events_handle = @fopen($events_path, 'r', FALSE, $events_context);
      }
      else
      {
         $events_real = @realpath($events_path);
         if (is_string($events_real) && @is_file($events_real))
         {
            $events_handle = @fopen($events_real, 'rn');
            $events_stat = $events_handle !== FALSE ? @fstat($events_handle) : FALSE;
            if ($events_handle !== FALSE && (!is_array($events_stat) || ($events_stat['mode'] & 0170000) !== 0100000))
            {
               fclose($events_handle);
               $events_handle = FALSE;
            }
         }
      }
   }
)php");
}

const CString kListOpening = Lines({u"   echo '   var events = [';", u"   $events_comma = '';"});
const CString kListClosing = Lines({u"   echo \"];\\r\\n\";", u"?>"});

const char16_t kFlags[] = u"JSON_UNESCAPED_SLASHES | JSON_HEX_TAG | JSON_INVALID_UTF8_SUBSTITUTE";

// The lines that print strValue as the next element of the list.
CString PrintElement(const CString& strIndent, const CString& strValue)
{
    return strIndent + u"$events_json = json_encode(" + strValue + u", " + kFlags + u");\r\n" + strIndent +
           u"if ($events_json !== FALSE)\r\n" + strIndent + u"{\r\n" + strIndent +
           u"   echo $events_comma, $events_json;\r\n" + strIndent + u"   $events_comma = ',';\r\n" + strIndent +
           u"}\r\n";
}

const CString kCsvEvent = u"array('title' => isset($events_row[0]) ? $events_row[0] : '', "
                          u"'date' => isset($events_row[1]) ? $events_row[1] : '', "
                          u"'starttime' => isset($events_row[2]) ? $events_row[2] : '', "
                          u"'enddate' => isset($events_row[3]) ? $events_row[3] : '', "
                          u"'endtime' => isset($events_row[4]) ? $events_row[4] : '', "
                          u"'color' => isset($events_row[5]) ? $events_row[5] : '', "
                          u"'url' => isset($events_row[6]) ? $events_row[6] : '')";

TEST(ServerBlocks, CsvOnlineGivesTheWholeBlock)
{
    CSettings x = DefaultSettings();
    x.m_nDataSource = DS_CSV_ONLINE;
    x.m_strDataUrl = u"data/events.csv";
    EXPECT_EQ(BlockOf(x), u"<?php\r\n" + OpenAddress(u"data/events.csv") + kListOpening + Php(uR"php(   if ($events_handle !== FALSE)
   {
      $events_goes_on = function ($line, $quoted)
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
               $j = $i + strspn($line, " \t\n\v\f\r", $i);
               if ($j < $n && $line[$j] === '"')
               {
                  $quoted = TRUE;
                  $i = $j + 1;
                  continue;
               }
            }
            $i = strpos($line, ';', min($i, $n));
            if ($i === FALSE)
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
      while (($events_line = @fgets($events_handle, 1048576 + 1)) !== FALSE || $events_quoted)
      {
         if ($events_line === FALSE)
         {
            $events_quoted = FALSE;
            if ($events_dropped)
            {
               continue;
            }
            $events_row = str_getcsv($events_record, ';', '"', '\\');
            $events_record = '';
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
               $events_row = explode(';', rtrim($events_line, "\n"));
            }
            else
            {
               if (strlen($events_record) + strlen($events_line) > 1048576)
               {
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
               $events_row = str_getcsv($events_record, ';', '"', '\\');
               $events_record = '';
            }
         }
)php") +
                              PrintElement(u"         ", kCsvEvent) +
                              Lines({u"      }", u"      fclose($events_handle);", u"   }"}) + kListClosing);
}

struct CSeparatorCase {
    const char* pszName;
    const char16_t* pszSetting;
    CString strLines;  // the lines that hold the separator, in their order
};

class CsvOnlineSeparator : public testing::TestWithParam<CSeparatorCase> {};

// Every line that names the separator, in order, and nothing else of the block changed.
TEST_P(CsvOnlineSeparator, IsTheFirstCharacterOrSemicolon)
{
    CSettings x = DefaultSettings();
    x.m_nDataSource = DS_CSV_ONLINE;
    x.m_strSeparator = GetParam().pszSetting;
    const CString strBlock = BlockOf(x);
    int nAt = 0;
    const CString& strLines = GetParam().strLines;
    for (int nStart = 0; nStart < strLines.GetLength();) {
        const int nEnd = strLines.Find(u"\r\n", nStart) + 2;
        const CString strLine = strLines.Mid(nStart, nEnd - nStart);
        nAt = strBlock.Find(strLine, nAt);
        EXPECT_NE(nAt, -1) << strLine << "\n" << strBlock;
        if (nAt < 0) return;
        nStart = nEnd;
    }
}

// The lines of a separator of one byte: the blanks before a field's quote (the separator not
// among them), the search for it, the records cut by str_getcsv and by explode.
CString CsvRecordLines(const CString& strBlanks, const CString& strSep)
{
    const CString strGetCsv = u"$events_row = str_getcsv($events_record, '" + strSep + u"', '\"', '\\\\');\r\n";
    return u"               $j = $i + strspn($line, \"" + strBlanks + u"\", $i);\r\n" +
           u"            $i = strpos($line, '" + strSep + u"', min($i, $n));\r\n" + u"            " + strGetCsv +
           u"               $events_row = explode('" + strSep + u"', rtrim($events_line, \"\\n\"));\r\n" +
           u"               " + strGetCsv;
}

// fgetcsv refuses a separator of more than one byte: such a character cuts the lines itself.
CString LineSplit(const CString& strSeparator)
{
    return Php(uR"php(      $events_skip = FALSE;
      while (($events_line = @fgets($events_handle, 1048576 + 1)) !== FALSE)
      {
         $events_whole = substr($events_line, -1) === "\n" || @feof($events_handle);
         if ($events_skip || !$events_whole)
         {
            $events_skip = !$events_whole;
            continue;
         }
)php") + u"         $events_row = explode('" + strSeparator + u"', rtrim($events_line, \"\\r\\n\"));\r\n" +
           PrintElement(u"         ", kCsvEvent) + Lines({u"      }", u"      fclose($events_handle);"});
}

const char16_t kBlanks[] = u" \\t\\n\\v\\f\\r";

const CSeparatorCase kSeparatorCases[] = {
    {"Semicolon", u";", CsvRecordLines(kBlanks, u";")},
    {"EmptyMeansSemicolon", u"", CsvRecordLines(kBlanks, u";")},
    {"FirstOfTwo", u",;", CsvRecordLines(kBlanks, u",")},
    {"Apostrophe", u"'", CsvRecordLines(kBlanks, u"\\'")},
    {"Backslash", u"\\", CsvRecordLines(kBlanks, u"\\\\")},
    {"TabIsNoBlankBeforeAQuote", u"\t", CsvRecordLines(u" \\n\\v\\f\\r", u"\t")},
    {"SpaceIsNoBlankBeforeAQuote", u" ", CsvRecordLines(u"\\t\\n\\v\\f\\r", u" ")},
    {"LastAsciiCharacter", u"\x7F", CsvRecordLines(kBlanks, u"\x7F")},
    {"SectionSignCutsLines", u"\u00A7;", LineSplit(u"\u00A7")},
    {"CjkCutsLines", u"\u3001", LineSplit(u"\u3001")},
    {"SurrogatePairIsOneCharacter", u"\U0001F600x", LineSplit(u"\U0001F600")},
};

INSTANTIATE_TEST_SUITE_P(All, CsvOnlineSeparator, testing::ValuesIn(kSeparatorCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

const CString kMySqlEvent = u"array('title' => isset($events_row['name']) ? $events_row['name'] : '', "
                            u"'date' => isset($events_row['startdate']) ? $events_row['startdate'] : '', "
                            u"'starttime' => isset($events_row['starttime']) ? $events_row['starttime'] : '', "
                            u"'endtime' => isset($events_row['endtime']) ? $events_row['endtime'] : '', "
                            u"'url' => isset($events_row['url']) ? $events_row['url'] : '')";

const CString kConsoleError = u"      echo '   console.error(' . json_encode($events_error, " + CString(kFlags) +
                              u") . \");\\r\\n\";\r\n";

CString MySqlBlock(const CString& strConnection, const CString& strQuery)
{
    return Lines({u"<?php"}) + strConnection + Php(uR"php(   $events_error = '';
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
)php") + strQuery + u"\r\n" +
           Php(uR"php(      $events_result = @mysqli_query($events_db, $events_sql, MYSQLI_USE_RESULT);
      if ($events_result === FALSE)
      {
         $events_error = 'SQL QUERY ERROR: ' . mysqli_error($events_db);
      }
   }
   if ($events_error !== '')
   {
)php") + kConsoleError + u"   }\r\n" + kListOpening +
           Php(uR"php(   if ($events_result instanceof mysqli_result)
   {
      while (is_array($events_row = @mysqli_fetch_assoc($events_result)))
      {
)php") + PrintElement(u"         ", kMySqlEvent) +
           Php(uR"php(      }
      if (mysqli_errno($events_db) !== 0)
      {
         $events_error = 'SQL READ ERROR: ' . mysqli_error($events_db);
      }
      mysqli_free_result($events_result);
   }
   echo "];\r\n";
   if ($events_error !== '' && $events_result !== FALSE)
   {
)php") + kConsoleError +
           Php(uR"php(   }
   if ($events_db !== FALSE)
   {
      @mysqli_close($events_db);
   }
?>
)php");
}

// The connection settings go into single-quoted PHP literals, the table between backquotes and
// the filter after WHERE, each escaped for its literal: the whole block for each case.
struct CMySqlCase {
    const char* pszName;
    const char16_t* pszServer;
    const char16_t* pszDatabase;
    const char16_t* pszUser;
    const char16_t* pszPassword;
    const char16_t* pszTable;
    const char16_t* pszFilter;
    std::initializer_list<const char16_t*> connection;  // the four lines of the connection settings
    const char16_t* pszSql;
};

const CMySqlCase kMySqlCases[] = {
    {"WithoutFilterQueriesTheWholeTable", u"127.0.0.1:3306", u"site", u"web", u"s3cret", u"events", u"",
     {u"   $mysql_host = '127.0.0.1:3306';", u"   $mysql_database = 'site';", u"   $mysql_user = 'web';",
      u"   $mysql_password = 's3cret';"},
     u"      $events_sql = \"SELECT * FROM `events`\";"},
    {"FilterFollowsTheTableName", u"", u"", u"", u"", u"events", u"startdate >= '2024-01-01'",
     {u"   $mysql_host = '';", u"   $mysql_database = '';", u"   $mysql_user = '';", u"   $mysql_password = '';"},
     u"      $events_sql = \"SELECT * FROM `events` WHERE startdate >= '2024-01-01'\";"},
    {"SettingsAreEscapedForTheirLiterals", u"h'st", u"d\\b", u"o'neil", u"p'w\\'; echo 1; //", u"ev`il\"$t",
     u"name <> \"$x\\\" {$y}",
     {u"   $mysql_host = 'h\\'st';", u"   $mysql_database = 'd\\\\b';", u"   $mysql_user = 'o\\'neil';",
      u"   $mysql_password = 'p\\'w\\\\\\'; echo 1; //';"},
     u"      $events_sql = \"SELECT * FROM `ev``il\\\"\\$t` WHERE name <> \\\"\\$x\\\\\\\" {\\$y}\";"},
    // "<?" would open PHP code anywhere else on the page: no literal writes it.
    {"NoSettingWritesAPhpOpening", u"<?php echo 1; ?>", u"<?=", u"<?", u"a<?b", u"t<?php", u"name = '<?php'",
     {u"   $mysql_host = '<' . '?php echo 1; ?>';", u"   $mysql_database = '<' . '?=';", u"   $mysql_user = '<' . '?';",
      u"   $mysql_password = 'a<' . '?b';"},
     u"      $events_sql = \"SELECT * FROM `t\\x3C?php` WHERE name = '\\x3C?php'\";"},
};

class MySqlBlockCase : public ::testing::TestWithParam<CMySqlCase> {};

TEST_P(MySqlBlockCase, IsTheWholeBlock)
{
    const CMySqlCase& c = GetParam();
    CSettings x = DefaultSettings();
    x.m_nDataSource = DS_MYSQL_ONLINE;
    x.m_strMySqlServer = c.pszServer;
    x.m_strMySqlDatabase = c.pszDatabase;
    x.m_strMySqlUser = c.pszUser;
    x.m_strMySqlPassword = c.pszPassword;
    x.m_strMySqlTable = c.pszTable;
    x.m_strMySqlFilter = c.pszFilter;
    EXPECT_EQ(BlockOf(x), MySqlBlock(Lines(c.connection), c.pszSql));
}

INSTANTIATE_TEST_SUITE_P(ServerBlocks, MySqlBlockCase, ::testing::ValuesIn(kMySqlCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(ServerBlocks, JsonOnlineGivesTheWholeBlock)
{
    CSettings x = DefaultSettings();
    x.m_nDataSource = DS_JSON_ONLINE;
    x.m_strDataUrl = u"it's\\events.json";
    const CString strBody = Php(uR"php(   if ($events_handle !== FALSE)
   {
      $events_print = function ($text) use (&$events_comma)
      {
         $event = json_decode($text, FALSE, 512, JSON_INVALID_UTF8_SUBSTITUTE);
         if (json_last_error() === JSON_ERROR_NONE)
         {
            $events_json = json_encode($event, JSON_UNESCAPED_SLASHES | JSON_HEX_TAG | JSON_INVALID_UTF8_SUBSTITUTE);
            if ($events_json !== FALSE)
            {
               echo $events_comma, $events_json;
               $events_comma = ',';
            }
         }
      };
      $events_flat = '/(?:[^"\[\]{},]++|"(?:[^"\\\\]++|\\\\.)*+"|\{(?:[^"\[\]{}]++|"(?:[^"\\\\]++|\\\\.)*+")*+\})*+[,\]}]/As';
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
            if (!$events_skip && $events_at - 1 - $events_start <= 1048576)
            {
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
         if ($events_state === 1 && $events_n - $events_start > 1048576)
         {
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
    EXPECT_EQ(BlockOf(x), u"<?php\r\n" + OpenAddress(u"it\\'s\\\\events.json") + kListOpening + strBody + kListClosing);
}

// A data address goes into its literal escaped, and never as "<?".
TEST(ServerBlocks, DataAddressIsEscapedForItsLiteral)
{
    for (int nKind : {DS_CSV_ONLINE, DS_JSON_ONLINE}) {
        CSettings x = DefaultSettings();
        x.m_nDataSource = nKind;
        x.m_strDataUrl = u"<?php echo 'x'; ?>\\it's.csv";
        const CString strBlock = BlockOf(x);
        EXPECT_EQ(strBlock.Left(strBlock.Find(u"   $events_handle = FALSE;")),
                  Lines({u"<?php", u"   $events_path = '<' . '?php echo \\'x\\'; ?>\\\\it\\'s.csv';"}))
            << nKind;
        EXPECT_EQ(strBlock.Find(u"<?", 1), -1) << nKind;
    }
}

// Each block is one piece of PHP between the handler's opening and the name arrays, which prints
// the events list itself; no list is written around it.
TEST(ServerBlocks, ServerKindsAreOneBlockThatPrintsTheList)
{
    for (int nKind : {DS_CSV_ONLINE, DS_MYSQL_ONLINE, DS_JSON_ONLINE, DS_ICAL_ONLINE}) {
        CSettings x = DefaultSettings();
        x.m_nDataSource = nKind;
        CString s = EventScript(x, nullptr);
        EXPECT_EQ(s.Find(u"\r\n   var events = ["), -1) << nKind;
        const int nOpen = s.Find(u"{\r\n<?php\r\n");
        EXPECT_EQ(nOpen, s.Find(u"\r\n{\r\n") + 2) << nKind;
        EXPECT_EQ(s.Find(u"<?", nOpen + 4), -1) << nKind;
        const int nClose = s.Find(u"\r\n?>\r\n   var monthNames = [");
        EXPECT_NE(nClose, -1) << nKind;
        EXPECT_EQ(s.Find(u"?>", nOpen), nClose + 2) << nKind;
        if (nKind == DS_ICAL_ONLINE) {
            // The feed's reader gives its list whole.
            EXPECT_NE(s.Find(u"   echo '   var events = ' . $events_json . \";\\r\\n\";\r\n?>\r\n"), -1);
            continue;
        }
        const int nList = s.Find(u"   echo '   var events = [';\r\n");
        EXPECT_NE(nList, -1) << nKind;
        EXPECT_NE(s.Find(u"   echo \"];\\r\\n\";\r\n", nList), -1) << nKind;
    }
}

}  // namespace
