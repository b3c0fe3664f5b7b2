#include <gtest/gtest.h>

#include <initializer_list>

#include "core/DataSourceKind.h"
#include "core/Extension.h"

namespace {

CString Lines(std::initializer_list<const char16_t*> lines)
{
    CString s;
    for (const char16_t* psz : lines) {
        s += psz;
        s += u"\r\n";
    }
    return s;
}

const char16_t kOpeningEnd[] = u"{\r\n";

// The text between the handler's opening line and the name arrays.
CString BlockOf(CTessaroExtension& x)
{
    CString s = x.GetHeaderHtml();
    int nStart = s.Find(kOpeningEnd) + 3;
    return s.Mid(nStart, s.Find(u"   var monthNames") - nStart);
}

const CString kEncodingAndEvents = Lines({
    u"   $events_json = json_encode($events, JSON_UNESCAPED_SLASHES | JSON_HEX_TAG | JSON_INVALID_UTF8_SUBSTITUTE);",
    u"   if ($events_json === FALSE)",
    u"   {",
    u"      $events_json = '[]';",
    u"   }",
    u"?>",
    u"   var events = <?php echo $events_json; ?>;",
});

CString CsvBlock(const CString& strOpenLine, const CString& strReadLine)
{
    return Lines({u"<?php", u"   $events = array();"}) + strOpenLine + u"\r\n" +
           Lines({u"   {", u"      $fields = ['title', 'date', 'starttime', 'enddate', 'endtime', 'color', 'url'];"}) +
           strReadLine + u"\r\n" +
           Lines({
               u"      {",
               u"         $event = array();",
               u"         foreach ($fields as $i => $col)",
               u"         {",
               u"            $event[strtolower($col)] = isset($row[$i]) ? $row[$i] : '';",
               u"         }",
               u"         $events[] = $event;",
               u"      }",
               u"      fclose($handle);",
               u"   }",
           }) +
           kEncodingAndEvents;
}

TEST(ServerBlocks, CsvOnlineGivesTheWholeBlock)
{
    CTessaroExtension x;
    x.m_nDataSource = DS_CSV_ONLINE;
    x.m_strDataUrl = u"data/events.csv";
    EXPECT_EQ(BlockOf(x), CsvBlock(u"   if (($handle = @fopen('data/events.csv', 'r')) !== FALSE)",
                                   u"      while (($row = fgetcsv($handle, 0, ';', '\"', '\\\\')) !== FALSE)"));
}

struct CSeparatorCase {
    const char* pszName;
    const char16_t* pszSetting;
    const char16_t* pszWritten;
};

class CsvOnlineSeparator : public testing::TestWithParam<CSeparatorCase> {};

TEST_P(CsvOnlineSeparator, IsTheFirstCharacterOrSemicolon)
{
    CTessaroExtension x;
    x.m_nDataSource = DS_CSV_ONLINE;
    x.m_strSeparator = GetParam().pszSetting;
    EXPECT_NE(BlockOf(x).Find(u"      while (($row = fgetcsv($handle, 0, '" + CString(GetParam().pszWritten) +
                              u"', '\"', '\\\\')) !== FALSE)\r\n"),
              -1);
}

const CSeparatorCase kSeparatorCases[] = {
    {"Semicolon", u";", u";"}, {"EmptyMeansSemicolon", u"", u";"}, {"FirstOfTwo", u",;", u","},
    {"Apostrophe", u"'", u"\\'"}, {"Backslash", u"\\", u"\\\\"},
};

INSTANTIATE_TEST_SUITE_P(All, CsvOnlineSeparator, testing::ValuesIn(kSeparatorCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

CString MySqlBlock(const CString& strConnection, const CString& strQuery)
{
    return Lines({u"<?php", u"   mysqli_report(MYSQLI_REPORT_OFF);"}) + strConnection +
           Lines({
               u"   $db = mysqli_connect($mysql_host, $mysql_user, $mysql_password);",
               u"   mysqli_select_db($db, $mysql_database);",
               u"   mysqli_set_charset($db, 'utf8');",
           }) +
           strQuery + u"\r\n" +
           Lines({
               u"   $result = mysqli_query($db, $sql) or die('SQL QUERY ERROR: ' . mysqli_error($db));",
               u"   $events = array();",
               u"   while ($row = mysqli_fetch_array($result, MYSQLI_ASSOC))",
               u"   {",
               u"      $event = array(",
               u"      'title' => $row['name'],",
               u"      'date' => $row['startdate'],",
               u"      'starttime' => $row['starttime'],",
               u"      'endtime' => $row['endtime'],",
               u"      'url' => $row['url']);",
               u"      $events[] = $event;",
               u"   }",
               u"   mysqli_close($db);",
           }) +
           kEncodingAndEvents;
}

TEST(ServerBlocks, MySqlWithoutFilterQueriesTheWholeTable)
{
    CTessaroExtension x;
    x.m_nDataSource = DS_MYSQL_ONLINE;
    x.m_strMySqlServer = u"127.0.0.1:3306";
    x.m_strMySqlDatabase = u"site";
    x.m_strMySqlUser = u"web";
    x.m_strMySqlPassword = u"s3cret";
    x.m_strMySqlTable = u"events";
    EXPECT_EQ(BlockOf(x), MySqlBlock(Lines({
                                         u"   $mysql_host = '127.0.0.1:3306';",
                                         u"   $mysql_database = 'site';",
                                         u"   $mysql_user = 'web';",
                                         u"   $mysql_password = 's3cret';",
                                     }),
                                     u"   $sql = \"SELECT * FROM `events`\";"));
}

TEST(ServerBlocks, MySqlFilterFollowsTheTableName)
{
    CTessaroExtension x;
    x.m_nDataSource = DS_MYSQL_ONLINE;
    x.m_strMySqlTable = u"events";
    x.m_strMySqlFilter = u"startdate >= '2024-01-01'";
    EXPECT_NE(BlockOf(x).Find(u"\r\n   $sql = \"SELECT * FROM `events` WHERE startdate >= '2024-01-01'\";\r\n"), -1);
}

TEST(ServerBlocks, MySqlSettingsAreEscapedForTheirLiterals)
{
    CTessaroExtension x;
    x.m_nDataSource = DS_MYSQL_ONLINE;
    x.m_strMySqlServer = u"h'st";
    x.m_strMySqlDatabase = u"d\\b";
    x.m_strMySqlUser = u"o'neil";
    x.m_strMySqlPassword = u"p'w\\'; echo 1; //";
    x.m_strMySqlTable = u"ev`il\"$t";
    x.m_strMySqlFilter = u"name <> \"$x\\\" {$y}";
    EXPECT_EQ(BlockOf(x), MySqlBlock(Lines({
                                         u"   $mysql_host = 'h\\'st';",
                                         u"   $mysql_database = 'd\\\\b';",
                                         u"   $mysql_user = 'o\\'neil';",
                                         u"   $mysql_password = 'p\\'w\\\\\\'; echo 1; //';",
                                     }),
                                     u"   $sql = \"SELECT * FROM `ev``il\\\"\\$t` WHERE name <> \\\"\\$x\\\\\\\" {\\$y}\";"));
}

TEST(ServerBlocks, JsonOnlineGivesTheWholeBlock)
{
    CTessaroExtension x;
    x.m_nDataSource = DS_JSON_ONLINE;
    x.m_strDataUrl = u"it's\\events.json";
    EXPECT_EQ(BlockOf(x), Lines({
                              u"<?php",
                              u"   $events_json = @file_get_contents('it\\'s\\\\events.json');",
                              u"   $events = ($events_json === FALSE) ? NULL : json_decode($events_json, FALSE, 512, "
                              u"JSON_INVALID_UTF8_SUBSTITUTE);",
                              u"   $events_json = is_array($events) ? json_encode($events, JSON_UNESCAPED_SLASHES | "
                              u"JSON_HEX_TAG | JSON_INVALID_UTF8_SUBSTITUTE) : FALSE;",
                          }) + kEncodingAndEvents.Mid(kEncodingAndEvents.Find(u"   if (")));
}

TEST(ServerBlocks, ServerKindsWriteNoArrayLiteralAndEndWithTheSameEventsLine)
{
    for (int nKind : {DS_CSV_ONLINE, DS_MYSQL_ONLINE, DS_JSON_ONLINE}) {
        CTessaroExtension x;
        x.m_nDataSource = nKind;
        CString s = x.GetHeaderHtml();
        EXPECT_EQ(s.Find(u"   var events = ["), -1) << nKind;
        EXPECT_NE(s.Find(u"?>\r\n   var events = <?php echo $events_json; ?>;\r\n   var monthNames = ["), -1) << nKind;
        EXPECT_EQ(s.Find(u"{\r\n<?php\r\n"), s.Find(u"\r\n{\r\n") + 2) << nKind;
    }
}

}  // namespace
