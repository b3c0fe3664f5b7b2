// The object's head script over its local sources: the CSV file and its lines, read while the
// page is generated.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>

#include "core/DataSourceKind.h"
#include "datasource/CsvReader.h"
#include "module/Extension.h"
#include "tests/unit/ScratchFolder.h"
#include "tests/unit/codegen/ScriptText.h"

namespace {

using namespace ScriptText;

std::filesystem::path WriteCsv(const char* pszName, const std::string& bytes)
{
    std::filesystem::path path = ScratchFolder("ordalen-script") / pszName;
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
    x.m_settings.m_nDataSource = DS_CSV_LOCAL;
    x.m_settings.m_strSeparator = GetParam().pszSeparator;
    x.m_settings.m_strDataFile = CString(WriteCsv(GetParam().pszName, GetParam().bytes).u16string());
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
    fromFile.m_settings.m_nDataSource = DS_CSV_LOCAL;
    fromFile.m_settings.m_strSeparator = u"|";
    fromFile.m_settings.m_strDataFile = CString(file.u16string());
    CTessaroExtension fromLines;
    fromLines.m_settings.m_nDataSource = DS_NONE;
    fromLines.m_settings.m_events.RemoveAll();
    ASSERT_EQ(ReadCsvLines(fromFile.m_settings.m_strDataFile, fromLines.m_settings.m_events), 1);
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

TEST(LocalSourceScript, MissingLocalFileGivesAnEmptyArrayAndTheRestUnchanged)
{
    CTessaroExtension x;
    x.m_settings.m_nDataSource = DS_CSV_LOCAL;
    x.m_settings.m_strDataFile = CString((std::filesystem::path(testing::TempDir()) / "no-such.csv").u16string());
    EXPECT_EQ(x.GetHeaderHtml(), kOpening + u"   var events = [\r\n   ];\r\n" + kDefaultNames + Tail(true, true));
}

#ifndef _WIN32
// A file larger than memory, or one that would block its reader, gives an empty table, not a
// host stopped by a memory failure or waiting for ever.
TEST(LocalSourceScript, LocalFileThatCannotBeReadWholeGivesAnEmptyArrayAndTheRestUnchanged)
{
    const std::filesystem::path folder = ScratchFolder("ordalen-script");
    const std::filesystem::path huge = folder / "huge.csv", fifo = folder / "waiting.csv";
    std::ofstream(huge, std::ios::binary).close();
    std::filesystem::resize_file(huge, 8ull << 40);
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {huge, fifo}) {
        CTessaroExtension x;
        x.m_settings.m_nDataSource = DS_CSV_LOCAL;
        x.m_settings.m_strDataFile = CString(path.u16string());
        EXPECT_EQ(x.GetHeaderHtml(), kOpening + u"   var events = [\r\n   ];\r\n" + kDefaultNames + Tail(true, true))
            << path;
    }
    std::filesystem::remove(huge);
    std::filesystem::remove(fifo);
}
#endif

}  // namespace
