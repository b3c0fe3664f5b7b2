// The local CSV file cut into rows straight from its bytes (ScanCsvFile): what a sink is handed
// in both passes, against the lines ReadCsvLines decodes cut as ExtractField cuts them, through
// windows of every size; and what reading the file came to (CLocalSource::Status).
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datasource/CsvReader.h"
#include "datasource/CsvScan.h"
#include "datasource/LocalEventRows.h"
#include "platform/SystemCodePage.h"
#include "tests/unit/ScratchFolder.h"

namespace {

using CRow = std::vector<std::u16string>;

std::filesystem::path TestFolder() { return ScratchFolder("ordalen-csv-scan"); }

std::filesystem::path WriteFile(const std::string& strName, const std::string& bytes)
{
    std::filesystem::path path = TestFolder() / strName;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

CString PathText(const std::filesystem::path& path) { return CString(path.u16string()); }

std::string Utf16Le(std::u16string_view text)
{
    std::string bytes;
    for (char16_t ch : text) {
        bytes += static_cast<char>(ch & 0xFF);
        bytes += static_cast<char>(ch >> 8);
    }
    return bytes;
}

// Everything a scan hands over, decoded: the first pass's text and each row's eight fields.
// Each field is also read a scan block past its end, as a writer loads it: the buffer must have
// that room (the address sanitizer sees a read past it).
class CRecordingSink : public IEventRowSink {
public:
    std::u16string counted;
    std::vector<CRow> rows;
    bool bTake = true;
    int nTakeRows = 0;
    int nRowsBeforeTake = 0;

    void CountBytes(const unsigned char* p, size_t n, const CByteDecoding& decoding) override
    {
        for (size_t i = 0; i < n; ++i) counted += decoding.table[p[i]];
    }
    void CountUnits(const char16_t* p, size_t n) override { counted.append(p, n); }
    bool TakeRows() override
    {
        ++nTakeRows;
        return bTake;
    }
    void RowOfBytes(const CEventRowFields<unsigned char>& row, const CByteDecoding& decoding) override
    {
        Record(row, [&decoding](unsigned char u) { return decoding.table[u]; });
    }
    void RowOfUnits(const CEventRowFields<char16_t>& row) override
    {
        Record(row, [](char16_t u) { return u; });
    }

private:
    template <class Unit, class Decode>
    void Record(const CEventRowFields<Unit>& row, const Decode& decode)
    {
        if (nTakeRows == 0) ++nRowsBeforeTake;
        CRow fields;
        for (int k = 0; k < kEventRowFields; ++k) {
            EXPECT_LE(row.starts[k], row.ends[k]) << "field " << k;
            std::u16string field;
            for (size_t i = row.starts[k]; i < row.ends[k]; ++i) field += decode(row.pUnits[i]);
            fields.push_back(field);
            unsigned char block[16];
            std::memcpy(block, row.pUnits + row.ends[k], sizeof block);
        }
        rows.push_back(fields);
    }
};

// Fields 0 to 7 of a line as ExtractField cuts them: a missing field is empty.
CRow CutLine(std::u16string_view svLine, char16_t chSeparator)
{
    CRow fields;
    size_t nPos = 0;
    for (int i = 0; i < kEventRowFields; ++i) {
        if (nPos > svLine.size()) {
            fields.emplace_back();
            continue;
        }
        size_t nEnd = std::min(svLine.find(chSeparator, nPos), svLine.size());
        fields.emplace_back(svLine.substr(nPos, nEnd - nPos));
        nPos = nEnd + 1;
    }
    return fields;
}

// The rows the scan must hand over: the lines ReadCsvLines gives, cut.
std::vector<CRow> ReferenceRows(const CString& strFile, char16_t chSeparator)
{
    CStringArray lines;
    EXPECT_EQ(ReadCsvLines(strFile, lines), 1);
    std::vector<CRow> rows;
    for (const CString& strLine : lines) rows.push_back(CutLine(strLine.View(), chSeparator));
    return rows;
}

// The text the first pass must hand over: 8-bit up to its first zero byte, decoded as
// ReadCsvLines decodes it; UTF-16 whole with its mark, an odd last byte dropped.
std::u16string ReferenceText(const std::string& bytes)
{
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        std::u16string text;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
        return text;
    }
    std::u16string text;
    for (char ch : bytes.substr(0, bytes.find('\0'))) text += SystemAnsiToText(&ch, 1).View();
    return text;
}

struct CScanCase {
    const char* pszName;
    std::string bytes;
};

const CScanCase kScanCases[] = {
    {"Empty", ""},
    {"BlankLinesOnly", " \t\r\n\r\n\n  \xA0 \n"},
    {"CrLfLinesAndALastLineWithoutEnd", "a;1;2\r\nb;3\r\nc"},
    {"CrInsideLinesIsDropped", "St\rray;1\r;2\r\r\n\rx\r;y"},
    {"CrOnlyEndsGlueTheText", "one;1\rtwo;2\rthree"},
    {"TrimmedAtBothEndsNotInside", " \t\xA0 in ; side \xA0\x85\n\x85 b ;c\t"},
    {"FieldCounts", "x\nx;\n;\n;;;;;;;\n1;2;3;4;5;6;7;8;9;10\n;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;a;b\n"},
    {"SeparatorsInEveryLaneOfTwoBlocks", ";a;;b;c;;;d;e;f;;g;h;i;j;k;;;l;m;n;o;p;q;r;s;t;u;v;w;x\n"},
    {"EscapedAndHighBytes", "x\\y;<b>;it's\n\x80\x81\x8D\x9F\xA0\xE9\xE9;\x93q\x94;\xE9\n"},
    {"ZeroByteEndsTheText", std::string("a;1\nb;2\0c;3\n", 12)},
    {"ZeroByteFirst", std::string("\0a;1\n", 5)},
    {"LongLine", std::string(300, 'x') + ";" + std::string(200, 'y') + "\n" + std::string(100, 'z')},
    {"Utf16", Utf16Le(u"\uFEFFa;\u00E9\r\n \u3000b\u2028;\u4E2D;\r\n\r\n;;;;;;;;;;\r\nlast")},
    {"Utf16CrInside", Utf16Le(u"\uFEFFSt\rray;1;\r2\r\n")},
    {"Utf16OddLastByte", Utf16Le(u"\uFEFFab;c") + "d"},
    {"Utf16MarkAlone", Utf16Le(u"\uFEFF")},
    {"Utf16LongLine", Utf16Le(u"\uFEFF" + std::u16string(150, u'x') + u";" + std::u16string(70, u'\u4E2D'))},
    {"BigEndianMarkIsEightBit", std::string("\xFE\xFF\0a", 4)},
};

// Separators: plain, white space (trimmed at the line's ends), escaped in the script, a high
// byte of the code page, one no byte decodes to, and the CR that is dropped before cutting.
const char16_t kSeparators[] = {u';', u',', u' ', u'\t', u'\'', u'\u00E9', u'\u20AC', u'\u00A0', u'\u4E2D', u'\r'};

class CsvScanCases : public testing::TestWithParam<CScanCase> {};

TEST_P(CsvScanCases, HandsOverTheTextAndTheCutLinesThroughAnyWindow)
{
    const CString strFile = PathText(WriteFile(std::string(GetParam().pszName) + ".csv", GetParam().bytes));
    const std::u16string text = ReferenceText(GetParam().bytes);
    for (char16_t chSeparator : kSeparators) {
        const std::vector<CRow> expected = ReferenceRows(strFile, chSeparator);
        for (size_t nWindow : {0, 1, 2, 3, 5, 16, 17, 31, 64, 4096}) {
            CRecordingSink sink;
            CCsvScanResult result = ScanCsvFile(strFile, chSeparator, sink, nWindow);
            const std::string strWhere = "separator U+" + std::to_string(chSeparator) + ", window " + std::to_string(nWindow);
            EXPECT_EQ(result.eWalk, ERowWalk::kWalked) << strWhere;
            EXPECT_EQ(result.eProblem, ECsvFileProblem::kNone) << strWhere;
            EXPECT_EQ(result.nRows, expected.size()) << strWhere;
            EXPECT_EQ(sink.counted, text) << strWhere;
            EXPECT_EQ(sink.nTakeRows, 1) << strWhere;
            EXPECT_EQ(sink.nRowsBeforeTake, 0) << strWhere;
            EXPECT_EQ(sink.rows, expected) << strWhere;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, CsvScanCases, testing::ValuesIn(kScanCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(CsvScan, TheKeptPageFilesAreCutAsTheirDecodedLines)
{
    for (const char* pszFile : {"events.csv", "hostile.csv", "hostile-utf16.csv"}) {
        const CString strFile = CString::FromUtf8(std::string(ORDALEN_TEST_DATA) + "/csv-page/" + pszFile);
        for (char16_t chSeparator : {u';', u'\u00E9', u'\u2028'}) {
            CRecordingSink sink;
            EXPECT_EQ(ScanCsvFile(strFile, chSeparator, sink, 7).eWalk, ERowWalk::kWalked) << pszFile;
            EXPECT_EQ(sink.rows, ReferenceRows(strFile, chSeparator)) << pszFile << ", separator U+" << static_cast<int>(chSeparator);
        }
    }
}

TEST(CsvScan, RowsTheSinkRefusesAreNotHandedOver)
{
    CRecordingSink sink;
    sink.bTake = false;
    CCsvScanResult result = ScanCsvFile(PathText(WriteFile("refused.csv", "a;b\nc;d\n")), u';', sink);
    EXPECT_EQ(result.eWalk, ERowWalk::kFailed);
    EXPECT_EQ(result.eProblem, ECsvFileProblem::kTooLarge);
    EXPECT_EQ(sink.counted, u"a;b\nc;d\n");
    EXPECT_TRUE(sink.rows.empty());
}

// What reading came to, through both walks of the source: into a sink (a window at a time) and
// as texts (the file read whole).
struct CStatusCase {
    const char* pszName;
    std::filesystem::path path;
    const char16_t* pszReason;  // null: read
};

void ExpectStatus(const CStatusCase& c)
{
    const CString strFile = PathText(c.path);
    const CString strExpected = c.pszReason ? u"The CSV file \"" + strFile + u"\" could not be read: " + c.pszReason : CString();
    std::unique_ptr<CLocalSource> pWalked = ReadCsvFileRows(strFile);
    EXPECT_TRUE(pWalked->Status().IsRead()) << c.pszName << ": read until walked";
    CRecordingSink sink;
    EXPECT_EQ(pWalked->WalkInto(sink, u';'), c.pszReason ? ERowWalk::kFailed : ERowWalk::kWalked) << c.pszName;
    EXPECT_EQ(pWalked->Status().eState, c.pszReason ? CSourceStatus::kUnreadable : CSourceStatus::kRead) << c.pszName;
    EXPECT_EQ(pWalked->Status().strMessage, strExpected) << c.pszName;
    EXPECT_FALSE(pWalked->HasRows()) << c.pszName;
    EXPECT_TRUE(sink.rows.empty()) << c.pszName;

    std::unique_ptr<CLocalSource> pTexts = ReadCsvFileRows(strFile);
    int nLines = 0;
    pTexts->ForEach([&nLines](std::u16string_view) { ++nLines; });
    EXPECT_EQ(nLines, 0) << c.pszName;
    EXPECT_EQ(pTexts->Status().strMessage, strExpected) << c.pszName << ", as texts";
    EXPECT_FALSE(pTexts->HasRows()) << c.pszName << ", as texts";
}

TEST(CsvFileStatus, SaysWhyTheFileWasNotRead)
{
    const std::filesystem::path folder = TestFolder() / "a-folder.csv";
    std::filesystem::create_directories(folder);
    WriteFile("empty.csv", "");
    for (const CStatusCase& c : {
             CStatusCase{"Missing", TestFolder() / "no-such-file.csv", u"it does not exist."},
             CStatusCase{"InAFolderThatIsMissing", TestFolder() / "no-such-folder" / "x.csv", u"it does not exist."},
             CStatusCase{"BelowAFile", TestFolder() / "empty.csv" / "x.csv", u"it does not exist."},
             CStatusCase{"Folder", folder, u"it is a folder."},
             CStatusCase{"Empty", TestFolder() / "empty.csv", nullptr},
         })
        ExpectStatus(c);
}

TEST(CsvFileStatus, AFileWithRowsHasThem)
{
    const CString strFile = PathText(WriteFile("rows.csv", "a;b\n\n"));
    std::unique_ptr<CLocalSource> pWalked = ReadCsvFileRows(strFile);
    CRecordingSink sink;
    EXPECT_EQ(pWalked->WalkInto(sink, u';'), ERowWalk::kWalked);
    EXPECT_TRUE(pWalked->Status().IsRead());
    EXPECT_TRUE(pWalked->HasRows());
    std::unique_ptr<CLocalSource> pTexts = ReadCsvFileRows(strFile);
    pTexts->ForEach([](std::u16string_view) {});
    EXPECT_TRUE(pTexts->Status().IsRead());
    EXPECT_TRUE(pTexts->HasRows());
}

TEST(CsvFileStatus, NoFileNamedIsNoneAskedFor)
{
    std::unique_ptr<CLocalSource> pRows = ReadCsvFileRows(u"");
    CRecordingSink sink;
    EXPECT_EQ(pRows->WalkInto(sink, u';'), ERowWalk::kFailed);
    EXPECT_TRUE(pRows->Status().IsRead());
    EXPECT_FALSE(pRows->HasRows());
    EXPECT_TRUE(sink.counted.empty());
}

TEST(CsvFileStatus, RowsRefusedForTheirRoomAreTooLarge)
{
    const CString strFile = PathText(WriteFile("refused.csv", "a;b\n"));
    std::unique_ptr<CLocalSource> pRows = ReadCsvFileRows(strFile);
    CRecordingSink sink;
    sink.bTake = false;
    EXPECT_EQ(pRows->WalkInto(sink, u';'), ERowWalk::kFailed);
    EXPECT_EQ(pRows->Status().strMessage,
              u"The CSV file \"" + strFile + u"\" could not be read: it is too large: its script would not fit in memory.");
    EXPECT_FALSE(pRows->HasRows());
}

#ifndef _WIN32
// A FIFO would hold the open until some program writes to it and a device may never end: both
// are refused at once. A file larger than memory is refused before anything is read.
TEST(CsvFileStatus, NoRegularFileOrOneLargerThanMemoryIsRefusedAtOnce)
{
    const std::filesystem::path fifo = TestFolder() / "waiting.csv";
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path huge = WriteFile("huge.csv", "");
    std::filesystem::resize_file(huge, 8ull << 40);
    const char16_t* const pszNotRegular =
        u"it is not a regular file but a device or a pipe, which could keep the page waiting for ever.";
    for (const CStatusCase& c : {
             CStatusCase{"Fifo", fifo, pszNotRegular},
             CStatusCase{"Device", "/dev/zero", pszNotRegular},
             CStatusCase{"LargerThanMemory", huge, u"it is too large: its script would not fit in memory."},
         })
        ExpectStatus(c);
    std::filesystem::remove(fifo);
    std::filesystem::remove(huge);
}

TEST(CsvFileStatus, AFileWithoutReadPermissionCannotBeOpened)
{
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    const std::filesystem::path locked = WriteFile("locked.csv", "a;b\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    ExpectStatus({"NoPermission", locked, u"it cannot be opened for reading (no permission, or another program holds it open)."});
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}
#endif

}  // namespace
