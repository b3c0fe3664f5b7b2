#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "codegen/ScriptEscaping.h"
#include "core/DataSourceKind.h"
#include "core/Extension.h"
#include "datasource/CsvReader.h"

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

const CString kOpening = Lines({
    u"<SCRIPT type=\"text/javascript\">",
    u"document.addEventListener('DOMContentLoaded', function(event)",
    u"{",
});

const CString kDefaultNames = Lines({
    u"   var monthNames = ['January','February','March','April','May','June','July','August','September',"
    u"'October','November','December'];",
    u"   var dayNames = ['Sunday','Monday','Tuesday','Wednesday','Thursday','Friday','Saturday'];",
});

const CString kFunctionsToGrouping = Lines({
    u"   function parseTime(timeStr)",
    u"   {",
    u"      if (typeof timeStr !== 'string' || timeStr.indexOf(':') < 0)",
    u"      {",
    u"         return '00:00';",
    u"      }",
    u"      let [hours, minutes] = timeStr.split(':');",
    u"      let period = minutes.slice(-2).toUpperCase();",
    u"      minutes = minutes.slice(0, 2);",
    u"      hours = parseInt(hours);",
    u"      if (period === 'PM' && hours !== 12)",
    u"      {",
    u"         hours += 12;",
    u"      } ",
    u"      else",
    u"      if (period === 'AM' && hours === 12)",
    u"      {",
    u"         hours = 0;",
    u"      } ",
    u"      else ",
    u"      if (hours === 12 && minutes === '00' && period === 'AM')",
    u"      {",
    u"         hours = 0;",
    u"      }",
    u"      let time = hours.toString().padStart(2, '0') + ':' + minutes.padStart(2, '0');",
    u"      return /^([01][0-9]|2[0-3]):[0-5][0-9]$/.test(time) ? time : '00:00';",
    u"   }",
    u"   function escapeHtml(text)",
    u"   {",
    u"      return String(text == null ? '' : text).replace(/[&<>\"']/g, function(ch)",
    u"      {",
    u"         return '&#' + ch.charCodeAt(0) + ';';",
    u"      });",
    u"   }",
    u"   function isLinkable(url)",
    u"   {",
    u"      let scheme = String(url).replace(/[\\t\\n\\r]/g, '').replace(/^[\\x00-\\x20]+/, '').split(':')[0]"
    u".toLowerCase();",
    u"      return scheme !== 'javascript' && scheme !== 'vbscript' && scheme !== 'data';",
    u"   }",
    u"   events = events.map(function(event)",
    u"   {",
    u"      if (!event || typeof event !== 'object')",
    u"      {",
    u"         return null;",
    u"      }",
    u"      var texts = {};",
    u"      for (var name of ['title', 'date', 'starttime', 'endtime', 'url'])",
    u"      {",
    u"         var value = event[name];",
    u"         if (value == null)",
    u"         {",
    u"            value = '';",
    u"         }",
    u"         else if (typeof value === 'number')",
    u"         {",
    u"            value = String(value);",
    u"         }",
    u"         else if (typeof value !== 'string')",
    u"         {",
    u"            return null;",
    u"         }",
    u"         texts[name] = value;",
    u"      }",
    u"      return texts;",
    u"   }).filter(function(event)",
    u"   {",
    u"      return event && !isNaN(new Date(event.date)) && !isNaN(new Date(event.date + 'T00:00:00'));",
    u"   });",
    u"   events.sort(function(a, b)",
    u"   {",
    u"      var timeA = parseTime(a.starttime);",
    u"      var timeB = parseTime(b.starttime);",
    u"      var dateA = new Date(a.date + 'T' + timeA);",
    u"      var dateB = new Date(b.date + 'T' + timeB);",
    u"      if (dateA < dateB) ",
    u"      {",
    u"         return -1;",
    u"      } ",
    u"      else",
    u"      if (dateA > dateB)",
    u"      {",
    u"         return 1;",
    u"      }",
    u"      else",
    u"      {",
    u"         return 0;",
    u"      }",
    u"   });",
    u"   var groupedEvents = {};",
    u"   for (var i = 0; i < events.length; i++)",
    u"   {",
    u"      var event = events[i];",
    u"      var dateTime = new Date(event.date);",
    u"      var dateKey = dateTime.toISOString().slice(0,10);",
    u"      if (!groupedEvents[dateKey]) ",
    u"      {",
    u"         groupedEvents[dateKey] = [];",
    u"      }",
    u"      groupedEvents[dateKey].push(event);",
    u"   }",
    u"   var html = '';",
    u"   for (var dateKey in groupedEvents)",
    u"   {",
    u"      var eventsForDate = groupedEvents[dateKey];",
    u"      var dateTime = new Date(eventsForDate[0].date + 'T00:00:00');",
});

const char16_t kMonthFromList[] = u"      var month = monthNames[dateTime.getMonth()];";
const char16_t kMonthFromBrowser[] =
    u"      var month = dateTime.toLocaleString('default', { month: 'short' }).toUpperCase();";
const char16_t kDayFromList[] = u"      var dayofweek = dayNames[dateTime.getDay()];";
const char16_t kDayFromBrowser[] = u"      var dayofweek = dateTime.toLocaleString('default', { weekday: 'long'});";

const CString kRendering = Lines({
    u"      var dayofmonth = dateTime.getDate();",
    u"      html += '<tr>';",
    u"      html += '<td class=\"date\" rowspan=\"' + eventsForDate.length + '\">';",
    u"      html += '<div class=\"dayofmonth\">' + dayofmonth + '</div>';",
    u"      html += '<div class=\"dayofweek\">' + escapeHtml(dayofweek) + '</div>';",
    u"      html += '<div class=\"monthyear\">' + escapeHtml(month) + ', ' + year + '</div>';",
    u"      html += '</td>';",
    u"      for (var i = 0; i < eventsForDate.length; i++)",
    u"      {",
    u"         var event = eventsForDate[i];",
    u"         var time = event.starttime;",
    u"         if (event.endtime)",
    u"         {",
    u"            time += ' - ';",
    u"            time += event.endtime;",
    u"         }",
    u"         html += '<td class=\"time\">' + escapeHtml(time) + '</td>';",
    u"         if (event.url && isLinkable(event.url))",
    u"         {",
    u"            html += '<td><a href=\"' + escapeHtml(event.url) + '\">' + escapeHtml(event.title) + '</a></td>';",
    u"         }",
    u"         else",
    u"         {",
    u"            html += '<td>' + escapeHtml(event.title) + '</td>';",
    u"         }",
    u"         html += '</tr>';",
    u"         if (i < eventsForDate.length - 1)",
    u"         {",
    u"            html += '<tr>';",
    u"         }",
    u"      }",
    u"   }",
    u"   document.querySelector('#$ID$ table tbody').innerHTML = html;",
    u"});",
    u"</SCRIPT>",
});

CString Tail(bool bMonthList, bool bDayList)
{
    return kFunctionsToGrouping + Lines({bMonthList ? kMonthFromList : kMonthFromBrowser}) +
           Lines({u"      var year = dateTime.getFullYear();"}) + Lines({bDayList ? kDayFromList : kDayFromBrowser}) +
           kRendering;
}

const char16_t kLorem[] =
    u"Lorem ipsum dolsit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore "
    u"magna aliqua.";

CString Element(const CString& title, const CString& description, const CString& date, const CString& start,
                const CString& end, const CString& url, bool bLast)
{
    return u"   {\r\n      title: '" + title + u"',\r\n      description: '" + description + u"',\r\n      date: '" +
           date + u"',\r\n      starttime: '" + start + u"',\r\n      endtime: '" + end + u"',\r\n      url: '" + url +
           u"'\r\n" + (bLast ? u"   }\r\n" : u"   },\r\n");
}

// The events array part of a script: between the opening and the name arrays.
CString EventsPart(const CString& strScript)
{
    int nStart = kOpening.GetLength();
    int nEnd = strScript.Find(u"   var monthNames");
    return strScript.Mid(nStart, nEnd - nStart);
}

TEST(EventScript, NewObjectGivesTheWholeScriptWithTheThreeSamples)
{
    CTessaroExtension x;
    CString strExpected = kOpening + u"   var events = [\r\n" +
                          Element(u"FIRST EVENT", kLorem, u"2023-02-01", u"12:30 PM", u"2:00 PM", u"", false) +
                          Element(u"SECOND EVENT", kLorem, u"2023-02-12", u"2:30 PM", u"4:00 PM", u"", false) +
                          Element(u"THIRD EVENT", kLorem, u"2023-02-27", u"2:30 PM", u"4:00 PM", u"", true) +
                          u"   ];\r\n" + kDefaultNames + Tail(true, true);
    EXPECT_EQ(x.GetHeaderHtml(), strExpected);
}

TEST(EventScript, EmptyListWritesTheArrayOpeningThenItsClosing)
{
    CTessaroExtension x;
    x.m_events.RemoveAll();
    EXPECT_EQ(EventsPart(x.GetHeaderHtml()), CString(u"   var events = [\r\n   ];\r\n"));
}

struct CRowCase {
    const char* pszName;
    const char16_t* pszRecord;
    CString strElement;
};

class EventRows : public testing::TestWithParam<CRowCase> {};

TEST_P(EventRows, OneRecordGivesOneElement)
{
    CTessaroExtension x;
    x.m_events.RemoveAll();
    x.m_events.Add(GetParam().pszRecord);
    EXPECT_EQ(EventsPart(x.GetHeaderHtml()), u"   var events = [\r\n" + GetParam().strElement + u"   ];\r\n");
}

const CRowCase kRowCases[] = {
    {"AllEightFields", u"T|2024-03-05|9:00|2024-03-06|10:30|#FF0000|https://example.com/a?b=1&c=2|D",
     Element(u"T", u"D", u"2024-03-05", u"9:00", u"10:30", u"https://example.com/a?b=1&c=2", true)},
    {"MissingFieldsAreEmpty", u"Only a title|2024-03-05", Element(u"Only a title", u"", u"2024-03-05", u"", u"", u"", true)},
    {"EmptyRecord", u"", Element(u"", u"", u"", u"", u"", u"", true)},
    {"QuotesAndBlanksStay", u" \"A\" | 2024-03-05 ", Element(u" \"A\" ", u"", u" 2024-03-05 ", u"", u"", u"", true)},
    {"ApostropheAndBackslashEscaped", u"O'Neil\\x|2024-03-05||||||it's",
     Element(u"O\\'Neil\\\\x", u"it\\'s", u"2024-03-05", u"", u"", u"", true)},
    {"ScriptEndCannotCloseTheElement", u"</script><img src=x onerror=alert(1)>|2024-03-05",
     Element(u"\\x3C/script>\\x3Cimg src=x onerror=alert(1)>", u"", u"2024-03-05", u"", u"", u"", true)},
    {"LineBreaksEscaped", u"a\r\nb\u2028c\u2029d|2024-03-05",
     Element(u"a\\r\\nb\\u2028c\\u2029d", u"", u"2024-03-05", u"", u"", u"", true)},
    {"NonAsciiUnchanged", u"Caf\u00E9 \u4E2D \U0001F600|2024-03-05",
     Element(u"Caf\u00E9 \u4E2D \U0001F600", u"", u"2024-03-05", u"", u"", u"", true)},
};

INSTANTIATE_TEST_SUITE_P(All, EventRows, testing::ValuesIn(kRowCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(EventScript, EveryElementButTheLastEndsWithAComma)
{
    CTessaroExtension x;
    x.m_events.RemoveAll();
    x.m_events.Add(u"A|2024-01-01");
    x.m_events.Add(u"B|2024-01-02");
    EXPECT_EQ(EventsPart(x.GetHeaderHtml()), u"   var events = [\r\n" +
                                                 Element(u"A", u"", u"2024-01-01", u"", u"", u"", false) +
                                                 Element(u"B", u"", u"2024-01-02", u"", u"", u"", true) +
                                                 u"   ];\r\n");
}

struct CNamesCase {
    const char* pszName;
    const char16_t* pszSetting;
    const char16_t* pszItems;
};

class NameArrays : public testing::TestWithParam<CNamesCase> {};

TEST_P(NameArrays, ItemsAreTrimmedAndEscaped)
{
    CTessaroExtension x;
    x.m_strMonthNames = GetParam().pszSetting;
    x.m_strDayNames = GetParam().pszSetting;
    CString s = x.GetHeaderHtml();
    EXPECT_NE(s.Find(u"\r\n   var monthNames = [" + CString(GetParam().pszItems) + u"];\r\n   var dayNames = [" +
                     GetParam().pszItems + u"];\r\n   function parseTime"),
              -1)
        << s;
}

const CNamesCase kNamesCases[] = {
    {"EmptyMiddlePieceLeavesNoGap", u" Jan , ,Feb ", u"'Jan','Feb'"},
    {"EmptyFirstPieceLeavesAHole", u",Jan", u",'Jan'"},
    {"BlanksOnly", u"   ", u""},
    {"ApostropheEscaped", u"M\u00E4rz,d'Ao\u00FBt", u"'M\u00E4rz','d\\'Ao\u00FBt'"},
    {"ScriptEndEscaped", u"</script>", u"'\\x3C/script>'"},
};

INSTANTIATE_TEST_SUITE_P(All, NameArrays, testing::ValuesIn(kNamesCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(EventScript, EmptyNameSettingsUseTheBrowsersNamesEachOnItsOwn)
{
    CTessaroExtension x;
    x.m_events.RemoveAll();
    x.m_strMonthNames = u"";
    CString s = x.GetHeaderHtml();
    EXPECT_EQ(s, kOpening + u"   var events = [\r\n   ];\r\n" + kDefaultNames.Mid(kDefaultNames.Find(u"   var dayNames")) +
                     Tail(false, true));
    x.m_strMonthNames = u"a";
    x.m_strDayNames = u"";
    EXPECT_EQ(x.GetHeaderHtml(),
              kOpening + u"   var events = [\r\n   ];\r\n   var monthNames = ['a'];\r\n" + Tail(true, false));
}

// A damaged block, or one from a later version, still gives a script that runs: an empty table.
TEST(EventScript, KindOutsideTheRangeWritesAnEmptyEventsArray)
{
    for (int nKind : {-1, 6, 7, 0x7FFFFFFF}) {
        CTessaroExtension x;
        x.m_nDataSource = nKind;
        EXPECT_EQ(x.GetHeaderHtml(), kOpening + u"   var events = [\r\n   ];\r\n" + kDefaultNames + Tail(true, true))
            << nKind;
    }
}

std::filesystem::path WriteCsv(const char* pszName, const std::string& bytes)
{
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "ordalen-script";
    std::filesystem::create_directories(folder);
    std::filesystem::path path = folder / pszName;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

struct CSeparatorCase {
    const char* pszName;
    const char16_t* pszSeparator;
    std::string bytes;
};

class LocalCsvSeparator : public testing::TestWithParam<CSeparatorCase> {};

TEST_P(LocalCsvSeparator, RowsAreCutAtTheFirstSeparatorCharacter)
{
    CTessaroExtension x;
    x.m_nDataSource = DS_CSV_LOCAL;
    x.m_strSeparator = GetParam().pszSeparator;
    x.m_strDataFile = CString(WriteCsv(GetParam().pszName, GetParam().bytes).u16string());
    EXPECT_EQ(EventsPart(x.GetHeaderHtml()),
              u"   var events = [\r\n" + Element(u"Caf\u00E9", u"", u"2024-05-01", u"9:00", u"", u"", false) +
                  Element(u"B", u"", u"2024-05-02", u"", u"", u"", true) + u"   ];\r\n");
}

const CSeparatorCase kSeparatorCases[] = {
    {"Semicolon", u";", "Caf\xE9;2024-05-01;9:00\r\nB;2024-05-02\r\n"},
    {"EmptyMeansComma", u"", "Caf\xE9,2024-05-01,9:00\nB,2024-05-02"},
    {"OnlyTheFirstCharacter", u";,", "Caf\xE9;2024-05-01;9:00\nB;2024-05-02"},
    {"Tab", u"\t", "Caf\xE9\t2024-05-01\t9:00\nB\t2024-05-02"},
};

INSTANTIATE_TEST_SUITE_P(All, LocalCsvSeparator, testing::ValuesIn(kSeparatorCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

// The script reads a local file's lines itself; they must be the rows ReadCsvLines gives.
class LocalCsvRows : public testing::TestWithParam<CSeparatorCase> {};

TEST_P(LocalCsvRows, AreTheLinesTheReaderGives)
{
    const std::filesystem::path file = WriteCsv(GetParam().pszName, GetParam().bytes);
    CTessaroExtension fromFile;
    fromFile.m_nDataSource = DS_CSV_LOCAL;
    fromFile.m_strSeparator = u"|";
    fromFile.m_strDataFile = CString(file.u16string());
    CTessaroExtension fromLines;
    fromLines.m_nDataSource = DS_NONE;
    fromLines.m_events.RemoveAll();
    ASSERT_EQ(ReadCsvLines(fromFile.m_strDataFile, fromLines.m_events), 1);
    EXPECT_EQ(fromFile.GetHeaderHtml(), fromLines.GetHeaderHtml());
}

const CSeparatorCase kRowFileCases[] = {
    {"BlankTrimmedAndCrLines", nullptr, " \t a|2024-05-01 \r\n\r\n \xA0\n\x85" "b\r|c\rd\xA0\n|||||||||\n\xE9"},
    {"EscapedAndHighBytes", nullptr, "x\\y|<b>|it's\n\x80\x81\x8D\x9F\xA0\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9|\x93" "q\x94\n"},
    {"EndsAtAZeroByte", nullptr, std::string("a|1\nb|2\0c|3\n", 12)},
    {"Utf16", nullptr, std::string("\xFF\xFE" "a\0|\0\xE9\0\r\0\n\0 \0\n\0<\0\x28\x20\n", 21)},
};

INSTANTIATE_TEST_SUITE_P(All, LocalCsvRows, testing::ValuesIn(kRowFileCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(EventScript, MissingLocalFileGivesAnEmptyArrayAndTheRestUnchanged)
{
    CTessaroExtension x;
    x.m_nDataSource = DS_CSV_LOCAL;
    x.m_strDataFile = CString((std::filesystem::path(testing::TempDir()) / "no-such.csv").u16string());
    EXPECT_EQ(x.GetHeaderHtml(), kOpening + u"   var events = [\r\n   ];\r\n" + kDefaultNames + Tail(true, true));
}

#ifndef _WIN32
// A file larger than memory, or one that would block its reader, gives an empty table, not a
// host stopped by a memory failure or waiting for ever.
TEST(EventScript, LocalFileThatCannotBeReadWholeGivesAnEmptyArrayAndTheRestUnchanged)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "ordalen-script";
    std::filesystem::create_directories(folder);
    const std::filesystem::path huge = folder / "huge.csv", fifo = folder / "waiting.csv";
    std::ofstream(huge, std::ios::binary).close();
    std::filesystem::resize_file(huge, 8ull << 40);
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {huge, fifo}) {
        CTessaroExtension x;
        x.m_nDataSource = DS_CSV_LOCAL;
        x.m_strDataFile = CString(path.u16string());
        EXPECT_EQ(x.GetHeaderHtml(), kOpening + u"   var events = [\r\n   ];\r\n" + kDefaultNames + Tail(true, true))
            << path;
    }
    std::filesystem::remove(huge);
    std::filesystem::remove(fifo);
}
#endif

struct CEscapeCase {
    const char* pszName;
    const char16_t* pszText;
    const char16_t* pszJs;
    const char16_t* pszPhpSingle;
    const char16_t* pszPhpDouble;
};

class Escaping : public testing::TestWithParam<CEscapeCase> {};

TEST_P(Escaping, EachLiteralEscapesItsOwnSpecialCharacters)
{
    const CEscapeCase& c = GetParam();
    std::u16string js;
    AppendJsStringContent(js, c.pszText);
    EXPECT_EQ(CString(js), CString(c.pszJs));
    EXPECT_EQ(TextLength(c.pszText) + JsEscapeExtraLength(c.pszText), js.size());
    EXPECT_EQ(PhpSingleQuotedContent(c.pszText), CString(c.pszPhpSingle));
    EXPECT_EQ(PhpDoubleQuotedContent(c.pszText), CString(c.pszPhpDouble));
}

const CEscapeCase kEscapeCases[] = {
    {"PlainTextUnchanged", u"Summer fair 2024, #1 & more", u"Summer fair 2024, #1 & more",
     u"Summer fair 2024, #1 & more", u"Summer fair 2024, #1 & more"},
    {"Empty", u"", u"", u"", u""},
    {"Apostrophe", u"it's", u"it\\'s", u"it\\'s", u"it's"},
    {"Backslash", u"C:\\data\\", u"C:\\\\data\\\\", u"C:\\\\data\\\\", u"C:\\\\data\\\\"},
    {"DoubleQuoteAndDollar", u"\"$x\" {$y}", u"\"$x\" {$y}", u"\"$x\" {$y}", u"\\\"\\$x\\\" {\\$y}"},
    {"LineTerminators", u"a\rb\nc\u2028d\u2029e", u"a\\rb\\nc\\u2028d\\u2029e", u"a\rb\nc\u2028d\u2029e",
     u"a\rb\nc\u2028d\u2029e"},
    {"LessThan", u"</script><!--", u"\\x3C/script>\\x3C!--", u"</script><!--", u"</script><!--"},
};

INSTANTIATE_TEST_SUITE_P(All, Escaping, testing::ValuesIn(kEscapeCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

}  // namespace

namespace {

// Long texts go through the block-wise scan: a character to escape at every position.
TEST(Escaping, FindsTheCharacterToEscapeAtEveryPositionOfALongText)
{
    const std::u16string base = u"Concert 2024-05-01 at 9:30 PM, hall #3";
    const std::pair<char16_t, std::u16string> specials[] = {
        {u'\\', u"\\\\"}, {u'\'', u"\\'"}, {u'\r', u"\\r"}, {u'\n', u"\\n"},
        {u'<', u"\\x3C"}, {u'\u2028', u"\\u2028"}, {u'\u2029', u"\\u2029"},
    };
    for (const auto& special : specials) {
        for (size_t i = 0; i <= base.size(); ++i) {
            std::u16string text = base.substr(0, i) + special.first + base.substr(i);
            std::u16string expected = base.substr(0, i) + special.second + base.substr(i);
            std::u16string out;
            AppendJsStringContent(out, text);
            EXPECT_EQ(CString(out), CString(expected)) << "position " << i;
            EXPECT_EQ(JsEscapeExtraLength(text), expected.size() - text.size()) << "position " << i;
        }
    }
    for (char16_t chNear : {u'=', u'[', u'&', u'\u2027', u'\u202A', u'\u0A0A', u'\u2727'}) {
        std::u16string text = base + chNear + base;
        std::u16string out;
        AppendJsStringContent(out, text);
        EXPECT_EQ(CString(out), CString(text)) << static_cast<int>(chNear);
        EXPECT_EQ(JsEscapeExtraLength(text), 0u) << static_cast<int>(chNear);
    }
}

}  // namespace
