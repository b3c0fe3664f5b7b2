#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datasource/CsvReader.h"
#include "tests/unit/ScratchFolder.h"

namespace {

std::filesystem::path TestFolder() { return ScratchFolder("ordalen-csv"); }

std::filesystem::path WriteFile(const std::filesystem::path& name, const std::string& bytes)
{
    std::filesystem::path path = TestFolder() / name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

CString PathText(const std::filesystem::path& path) { return CString(path.u16string()); }

std::vector<CString> Lines(const CStringArray& a) { return std::vector<CString>(a.begin(), a.end()); }

struct CCsvCase {
    const char* pszName;
    std::string bytes;
    std::vector<CString> lines;
};

class CsvReaderCases : public testing::TestWithParam<CCsvCase> {};

TEST_P(CsvReaderCases, GivesTheTrimmedNonEmptyLines)
{
    const CCsvCase& c = GetParam();
    CStringArray lines;
    EXPECT_EQ(ReadCsvLines(PathText(WriteFile(std::string(c.pszName) + ".csv", c.bytes)), lines), 1);
    EXPECT_EQ(Lines(lines), c.lines);
}

std::string Utf16Le(std::u16string_view text)
{
    std::string bytes;
    for (char16_t ch : text) {
        bytes += static_cast<char>(ch & 0xFF);
        bytes += static_cast<char>(ch >> 8);
    }
    return bytes;
}

const CCsvCase kCsvCases[] = {
    {"EmptyFile", "", {}},
    {"BlankLinesAndBlanksAroundLines", "a;b\r\n\r\n c;d \r\n", {u"a;b", u"c;d"}},
    {"CrOnlyLineEndsGlueTheText", "one\rtwo\rthree", {u"onetwothree"}},
    {"TextAfterTheLastLineFeedCounts", "a\nb", {u"a", u"b"}},
    {"HeaderLineIsALine", "title;date;starttime\nX;2024-01-01;9:00\n", {u"title;date;starttime", u"X;2024-01-01;9:00"}},
    {"TrailingSeparatorAndBlanksTrimmed", "x; \t \n", {u"x;"}},
    {"CrInsideALineIsDropped", "a\rb;c\r\n", {u"ab;c"}},
    {"WindowsCodePageLetters", "Caf\xE9;\x80 5;\x93quoted\x94\n", {u"Caf\u00E9;\u20AC 5;\u201Cquoted\u201D"}},
    {"ZeroByteEndsTheText", std::string("a\nb\0c\nd", 7), {u"a", u"b"}},
    {"Utf8MarkIsReadAsAnsi", "\xEF\xBB\xBFx\n", {u"\u00EF\u00BB\u00BFx"}},
    {"BigEndianMarkIsReadAsAnsi", std::string("\xFE\xFF\0A", 4), {u"\u00FE\u00FF"}},
    {"Utf16WithMarkKeepsTheMark", Utf16Le(u"\uFEFFx;\u00E9\u4E2D\r\n\r\n y \r\n"), {u"\uFEFFx;\u00E9\u4E2D", u"y"}},
    {"Utf16OddLastByteDropped", Utf16Le(u"\uFEFFab") + "c", {u"\uFEFFab"}},
    {"Utf16MarkAloneIsALine", Utf16Le(u"\uFEFF"), {u"\uFEFF"}},
};

INSTANTIATE_TEST_SUITE_P(All, CsvReaderCases, testing::ValuesIn(kCsvCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(CsvReader, MissingFileGivesZeroAndLeavesTheListAlone)
{
    CStringArray lines;
    lines.Add(u"kept");
    EXPECT_EQ(ReadCsvLines(PathText(TestFolder() / "no-such-file.csv"), lines), 0);
    EXPECT_EQ(Lines(lines), std::vector<CString>{u"kept"});
    EXPECT_EQ(ReadCsvLines(nullptr, lines), 0);
    EXPECT_EQ(ReadCsvLines(PathText(TestFolder()), lines), 0) << "a folder is not a file";
    EXPECT_EQ(lines.GetSize(), 1);
}

#ifndef _WIN32
// A FIFO would hold the open until some program writes to it, /dev/zero never ends, and a
// file larger than memory cannot be read whole: each gives no lines at once.
TEST(CsvReader, NoRegularFileOrAFileLargerThanMemoryGivesZeroAtOnce)
{
    const std::filesystem::path fifo = TestFolder() / "waiting.csv";
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path huge = WriteFile("huge.csv", "");
    std::filesystem::resize_file(huge, 8ull << 40);
    for (const std::filesystem::path& path : {fifo, std::filesystem::path("/dev/zero"), huge}) {
        CStringArray lines;
        lines.Add(u"kept");
        EXPECT_EQ(ReadCsvLines(PathText(path), lines), 0) << path;
        EXPECT_EQ(Lines(lines), std::vector<CString>{u"kept"}) << path;
    }
    std::filesystem::remove(fifo);
    std::filesystem::remove(huge);
}
#endif

TEST(CsvReader, AppendsAfterWhatTheListHolds)
{
    CStringArray lines;
    lines.Add(u"first");
    EXPECT_EQ(ReadCsvLines(PathText(WriteFile("append.csv", "second\n")), lines), 1);
    EXPECT_EQ(Lines(lines), (std::vector<CString>{u"first", u"second"}));
}

TEST(CsvReader, OpensFilesWithNonAsciiNames)
{
    CStringArray lines;
    std::filesystem::path name(u"\u00E9v\u00E9nements-\u4E2D.csv");
    EXPECT_EQ(ReadCsvLines(PathText(WriteFile(name, "a;b\n")), lines), 1);
    EXPECT_EQ(Lines(lines), std::vector<CString>{u"a;b"});
}

}  // namespace
