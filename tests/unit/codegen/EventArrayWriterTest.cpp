// The events array written from rows handed over cut (CEventArrayWriter), in 8-bit units with
// their decoding and in UTF-16 units: the same text as the rows decoded and written from their
// texts, every escape at every position of a block, and the room counted once, whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "codegen/EventArrayWriter.h"
#include "platform/SystemCodePage.h"

namespace {

const size_t kBlockBytes = 16;

// The rows written from their texts: the page code's own path for the hand-edited list.
std::u16string FromTexts(const std::vector<std::u16string>& rows, char16_t chSeparator,
                         const std::vector<CEventProperty>& properties = PlainEventProperties())
{
    CStringArray texts;
    for (const std::u16string& row : rows) texts.Add(CString(row));
    std::u16string out = u"before\n";
    AppendEventsArray(out, texts, chSeparator, u"", properties);
    return out;
}

// A row's units in a buffer of their own that ends one scan block after them, as a source
// hands them over: a load past the block's end is a read past the buffer's.
template <class Unit>
struct CHeldRow {
    std::unique_ptr<Unit[]> pUnits;
    CEventRowFields<Unit> fields;
};

template <class Unit>
CHeldRow<Unit> HoldRow(const std::basic_string<Unit>& row, Unit separator)
{
    CHeldRow<Unit> held;
    held.pUnits.reset(new Unit[row.size() + kBlockBytes / sizeof(Unit)]());
    std::copy(row.begin(), row.end(), held.pUnits.get());
    held.fields.pUnits = held.pUnits.get();
    size_t nPos = 0;
    for (int i = 0; i < kEventRowFields; ++i) {
        if (nPos > row.size()) {
            held.fields.starts[i] = held.fields.ends[i] = 0;
            continue;
        }
        size_t nEnd = std::min(row.find(separator, nPos), row.size());
        held.fields.starts[i] = nPos;
        held.fields.ends[i] = nEnd;
        nPos = nEnd + 1;
    }
    return held;
}

// The first pass's text: the rows with a line end after each, handed over in pieces of nPiece units.
template <class Unit>
std::basic_string<Unit> JoinedText(const std::vector<std::basic_string<Unit>>& rows)
{
    std::basic_string<Unit> text;
    for (const auto& row : rows) {
        text += row;
        text += Unit('\r');
        text += Unit('\n');
    }
    return text;
}

struct CWritten {
    std::u16string out;
    size_t nCapacity = 0;       // once the text was allocated
    bool bOneAllocation = false;  // the text never moved after that
};

CWritten WriteUnits(const std::vector<std::u16string>& rows, char16_t chSeparator, size_t nPiece = 0,
                    const std::vector<CEventProperty>& properties = PlainEventProperties())
{
    CWritten written;
    written.out = u"before\n";
    CEventArrayWriter writer(written.out, 0, properties);
    const std::u16string text = JoinedText(rows);
    if (nPiece == 0) nPiece = text.size() + 1;
    for (size_t i = 0; i == 0 || i < text.size(); i += nPiece) writer.CountUnits(text.data() + i, std::min(nPiece, text.size() - i));
    EXPECT_TRUE(writer.TakeRows());
    const char16_t* pText = written.out.data();
    written.nCapacity = written.out.capacity();
    for (const std::u16string& row : rows) writer.RowOfUnits(HoldRow(row, chSeparator).fields);
    writer.Finish(true);
    written.bOneAllocation = written.out.data() == pText;
    return written;
}

using CBytes = std::basic_string<unsigned char>;

CWritten WriteBytes(const std::vector<CBytes>& rows, const CByteDecoding& decoding, unsigned char separator, size_t nPiece = 0,
                    const std::vector<CEventProperty>& properties = PlainEventProperties())
{
    CWritten written;
    written.out = u"before\n";
    CEventArrayWriter writer(written.out, 0, properties);
    const CBytes text = JoinedText(rows);
    if (nPiece == 0) nPiece = text.size() + 1;
    for (size_t i = 0; i == 0 || i < text.size(); i += nPiece) writer.CountBytes(text.data() + i, std::min(nPiece, text.size() - i), decoding);
    EXPECT_TRUE(writer.TakeRows());
    const char16_t* pText = written.out.data();
    written.nCapacity = written.out.capacity();
    for (const CBytes& row : rows) writer.RowOfBytes(HoldRow(row, separator).fields, decoding);
    writer.Finish(true);
    written.bOneAllocation = written.out.data() == pText;
    return written;
}

std::vector<std::u16string> Decoded(const std::vector<CBytes>& rows, const CByteDecoding& decoding)
{
    std::vector<std::u16string> texts;
    for (const CBytes& row : rows) {
        std::u16string text;
        for (unsigned char b : row) text += decoding.table[b];
        texts.push_back(text);
    }
    return texts;
}

void ExpectWritten(const CWritten& written, const std::u16string& expected, const std::string& strWhere)
{
    EXPECT_EQ(written.out, expected) << strWhere;
    EXPECT_TRUE(written.bOneAllocation) << strWhere << ": the room counted was too small";
    EXPECT_LE(written.out.size(), written.nCapacity) << strWhere;
}

// Rows holding unit u at every position of values of every length up to two blocks and a bit,
// in the title (field 0) and, shifted, in the description (field 7).
template <class Unit>
std::vector<std::basic_string<Unit>> UnitAtEveryPosition(Unit u, Unit separator)
{
    std::vector<std::basic_string<Unit>> rows;
    for (size_t nLength = 1; nLength <= 2 * kBlockBytes + 3; ++nLength)
        for (size_t nAt = 0; nAt < nLength; ++nAt) {
            std::basic_string<Unit> value(nLength, Unit('a'));
            value[nAt] = u;
            std::basic_string<Unit> row = value;
            for (int i = 1; i < kEventRowFields - 1; ++i) row += separator;
            row += separator;
            row += std::basic_string<Unit>(nAt % 5, Unit('d'));
            row += value;
            rows.push_back(row);
        }
    return rows;
}

TEST(EventArrayWriter, Utf16EveryEscapeAtEveryPositionOfABlock)
{
    for (char16_t u : std::u16string(u"\\'\r\n<\u2028\u2029\u00E9\u4E2D\uFFFF\u2027\u202A")) {
        const std::vector<std::u16string> rows = UnitAtEveryPosition(u, u';');
        ExpectWritten(WriteUnits(rows, u';'), FromTexts(rows, u';'), "U+" + std::to_string(u));
    }
}

CByteDecoding SystemDecoding()
{
    CByteDecoding decoding;
    EXPECT_TRUE(SystemAnsiByteTable(decoding.table));
    return decoding;
}

// Decodings the fast paths depend on: the system's (Windows-1252 natively: bytes 80 to 9F decode
// to other units), Latin-1 (the high half plain), one whose high bytes decode to escaped units
// (no counting a block at a time), one whose low bytes decode to escaped units, and one where
// too many low bytes are special for a block's short list.
struct CDecodingCase {
    const char* pszName;
    CByteDecoding decoding;
};

std::vector<CDecodingCase> DecodingCases()
{
    std::vector<CDecodingCase> cases;
    cases.push_back({"System", SystemDecoding()});
    CByteDecoding latin1;
    for (int b = 0; b < 256; ++b) latin1.table[b] = static_cast<char16_t>(b);
    cases.push_back({"Latin1", latin1});
    CByteDecoding highEscapes = latin1;
    highEscapes.table[0x85] = u'\u2028';
    highEscapes.table[0xE9] = u'\u2029';
    highEscapes.table[0xA0] = u'<';
    cases.push_back({"HighBytesEscaped", highEscapes});
    CByteDecoding lowEscapes = latin1;
    lowEscapes.table[0x01] = u'\\';
    lowEscapes.table[0x7F] = u'\u2028';
    cases.push_back({"LowBytesEscaped", lowEscapes});
    CByteDecoding manyLow = latin1;
    for (int b = 'A'; b <= 'Z'; ++b) manyLow.table[b] = static_cast<char16_t>(0x400 + b);
    cases.push_back({"TooManySpecialLowBytes", manyLow});
    return cases;
}

TEST(EventArrayWriter, EightBitEveryUnitAtEveryPositionOfABlock)
{
    for (const CDecodingCase& c : DecodingCases()) {
        // Every byte that is not written as itself, and a plain one.
        std::vector<CBytes> rows;
        for (int b = 1; b < 256; ++b) {
            char16_t ch = c.decoding.table[b];
            bool bSpecial = ch != b || ch == u'\\' || ch == u'\'' || ch == u'\r' || ch == u'\n' || ch == u'<';
            if (!bSpecial && b != 'q') continue;
            for (const CBytes& row : UnitAtEveryPosition(static_cast<unsigned char>(b), static_cast<unsigned char>(';')))
                rows.push_back(row);
        }
        ExpectWritten(WriteBytes(rows, c.decoding, ';'), FromTexts(Decoded(rows, c.decoding), u';'), c.pszName);
    }
}

// Rows holding the text at every position of values up to two blocks and a bit long.
template <class Unit>
std::vector<std::basic_string<Unit>> TextAtEveryPosition(const std::basic_string<Unit>& text, Unit separator)
{
    std::vector<std::basic_string<Unit>> rows;
    for (size_t nLength = text.size(); nLength <= 2 * kBlockBytes + 3; ++nLength)
        for (size_t nAt = 0; nAt + text.size() <= nLength; ++nAt) {
            std::basic_string<Unit> value(nLength, Unit('a'));
            value.replace(nAt, text.size(), text);
            std::basic_string<Unit> row = value;
            for (int i = 1; i < kEventRowFields; ++i) row += separator;
            row += value;
            rows.push_back(row);
        }
    return rows;
}

// The element id's placeholder, whole, overlapping and cut short, at every position: a value
// never writes it, in either width, as the texts' own path does not.
TEST(EventArrayWriter, NoValueWritesThePlaceholder)
{
    for (const char* psz : {"$ID$", "$ID$ID$", "$$ID$$", "$ID", "ID$", "$I$D$"}) {
        const std::string strText = psz;
        const std::u16string text16(strText.begin(), strText.end());
        const std::vector<std::u16string> rows16 = TextAtEveryPosition(text16, u';');
        const CWritten written16 = WriteUnits(rows16, u';');
        ExpectWritten(written16, FromTexts(rows16, u';'), strText + " in UTF-16");
        EXPECT_EQ(written16.out.find(u"$ID$"), std::u16string::npos) << strText;
        const std::vector<CBytes> rows8 = TextAtEveryPosition(CBytes(strText.begin(), strText.end()), static_cast<unsigned char>(';'));
        for (const CDecodingCase& c : DecodingCases()) {
            const CWritten written8 = WriteBytes(rows8, c.decoding, ';');
            ExpectWritten(written8, FromTexts(Decoded(rows8, c.decoding), u';'), strText + ", " + c.pszName);
            EXPECT_EQ(written8.out.find(u"$ID$"), std::u16string::npos) << strText << ", " << c.pszName;
        }
    }
}

// The room of a text is counted a block at a time when it can be: handed over in pieces shorter
// than a block (counted one unit at a time) or whole, the room is the same, and it holds the
// text. Thousands of line ends and escapes in one lane pass the count of 255 a byte lane holds.
TEST(EventArrayWriter, RoomIsTheSameWhateverThePiecesTheTextComesIn)
{
    std::vector<std::u16string> rows16;
    std::vector<CBytes> rows8;
    for (int i = 0; i < 3000; ++i) {
        rows16.push_back(i % 3 == 0 ? u"'\\<;\u2028;x" : u"a;b\u00E9c;\r;;;;;\u2029");
        rows8.push_back(i % 3 == 0 ? CBytes(reinterpret_cast<const unsigned char*>("'\\<;\x85;x")) : CBytes(reinterpret_cast<const unsigned char*>("a;b\xE9" "c;;;;;;\x93")));
    }
    const CWritten whole16 = WriteUnits(rows16, u';');
    ExpectWritten(whole16, FromTexts(rows16, u';'), "UTF-16");
    for (const CDecodingCase& c : DecodingCases()) {
        const CWritten whole8 = WriteBytes(rows8, c.decoding, ';');
        ExpectWritten(whole8, FromTexts(Decoded(rows8, c.decoding), u';'), c.pszName);
        for (size_t nPiece : {1, 5, 15, 16, 17, 4096}) {
            EXPECT_EQ(WriteBytes(rows8, c.decoding, ';', nPiece).nCapacity, whole8.nCapacity) << c.pszName << ", pieces of " << nPiece;
            EXPECT_EQ(WriteUnits(rows16, u';', nPiece).nCapacity, whole16.nCapacity) << "UTF-16, pieces of " << nPiece;
        }
    }
}

// A list of properties of its own: each element holds those fields in that order, the same from
// rows as texts and from rows handed over cut in either width, in the room counted once. Every
// field of the row is taken (the options path adds the end date and the colour). Without names
// each element is an array of the values on one line, escaped the same.
TEST(EventArrayWriter, ElementsHoldTheFieldsOfTheirPropertyList)
{
    const std::vector<CEventProperty> named = {{u"url", 6},   {u"enddate", 3},     {u"color", 5},  {u"title", 0},
                                               {u"date", 1},  {u"description", 7}, {u"start", 2}, {u"end", 4}};
    const std::vector<CEventProperty> unnamed = {{u"", 6}, {u"", 3}, {u"", 5}, {u"", 0},
                                                 {u"", 1}, {u"", 7}, {u"", 2}, {u"", 4}};
    const std::vector<std::u16string> rows = {u"T\u00E9;2024-01-01;9:00;2024-01-02;10:00;#FF0000;https://e/?a='1';<d>",
                                              u"short"};
    const struct {
        const char* pszName;
        const std::vector<CEventProperty>& properties;
        std::u16string expected;
    } cases[] = {
        {"objects", named,
         u"before\n   var events = [\r\n"
         u"   {\r\n      url: 'https://e/?a=\\'1\\'',\r\n      enddate: '2024-01-02',\r\n      color: '#FF0000',\r\n"
         u"      title: 'T\u00E9',\r\n      date: '2024-01-01',\r\n      description: '\\x3Cd>',\r\n      start: '9:00',\r\n"
         u"      end: '10:00'\r\n   },\r\n"
         u"   {\r\n      url: '',\r\n      enddate: '',\r\n      color: '',\r\n      title: 'short',\r\n      date: '',\r\n"
         u"      description: '',\r\n      start: '',\r\n      end: ''\r\n   }\r\n"
         u"   ];\r\n"},
        {"arrays", unnamed,
         u"before\n   var events = [\r\n"
         u"   ['https://e/?a=\\'1\\'','2024-01-02','#FF0000','T\u00E9','2024-01-01','\\x3Cd>','9:00','10:00'],\r\n"
         u"   ['','','','short','','','','']\r\n"
         u"   ];\r\n"},
    };
    std::vector<CBytes> rows8;
    for (const std::u16string& row : rows) {
        CBytes bytes;
        for (char16_t ch : row) bytes += static_cast<unsigned char>(ch);
        rows8.push_back(bytes);
    }
    CByteDecoding latin1;
    for (int b = 0; b < 256; ++b) latin1.table[b] = static_cast<char16_t>(b);
    for (const auto& c : cases) {
        EXPECT_EQ(FromTexts(rows, u';', c.properties), c.expected) << c.pszName;
        ExpectWritten(WriteUnits(rows, u';', 0, c.properties), c.expected, c.pszName);
        ExpectWritten(WriteBytes(rows8, latin1, ';', 0, c.properties), c.expected, c.pszName);
    }
}

TEST(EventArrayWriter, NoRowsGiveAnEmptyArray)
{
    EXPECT_EQ(WriteUnits({}, u';').out, FromTexts({}, u';'));
    EXPECT_EQ(WriteBytes({}, SystemDecoding(), ';').out, FromTexts({}, u';'));
}

TEST(EventArrayWriter, AWalkThatFailedLeavesAnEmptyArrayInPlaceOfWhatItWrote)
{
    std::u16string out = u"before\n";
    CEventArrayWriter writer(out, 0);
    writer.CountUnits(u"a;b\n", 4);
    ASSERT_TRUE(writer.TakeRows());
    writer.RowOfUnits(HoldRow(std::u16string(u"a;b"), u';').fields);
    writer.Finish(false);
    EXPECT_EQ(out, FromTexts({}, u';'));
}

TEST(EventArrayWriter, RowsBeforeTheRoomWasTakenAreDropped)
{
    std::u16string out = u"before\n";
    CEventArrayWriter writer(out, 0);
    writer.RowOfUnits(HoldRow(std::u16string(u"early"), u';').fields);
    writer.CountUnits(u"a\n", 2);
    ASSERT_TRUE(writer.TakeRows());
    writer.RowOfUnits(HoldRow(std::u16string(u"a"), u';').fields);
    writer.Finish(true);
    EXPECT_EQ(out, FromTexts({u"a"}, u';'));
}

// A local source as the event script sees it: rows that walk themselves into the writer, rows
// whose walk fails, and rows walked as texts.
class CFakeRows : public CLocalEventRows {
public:
    CFakeRows(std::vector<std::u16string> rows, ERowWalk eWalk) : m_rows(std::move(rows)), m_eWalk(eWalk) {}
    void ForEach(const std::function<void(std::u16string_view)>& visit) const override
    {
        for (const std::u16string& row : m_rows) visit(row);
    }
    ERowWalk WalkInto(IEventRowSink& sink, char16_t chSeparator) const override
    {
        if (m_eWalk == ERowWalk::kTextsOnly) return m_eWalk;
        const std::u16string text = JoinedText(m_rows);
        sink.CountUnits(text.data(), text.size());
        if (!sink.TakeRows()) return ERowWalk::kFailed;
        for (const std::u16string& row : m_rows) sink.RowOfUnits(HoldRow(row, chSeparator).fields);
        return m_eWalk;
    }

private:
    std::vector<std::u16string> m_rows;
    ERowWalk m_eWalk;
};

TEST(EventArrayWriter, LocalRowsAreWalkedIntoTheWriterOrAsTexts)
{
    const std::vector<std::u16string> rows = {u"T\u00E9;2024-01-01;9:00;;10:00;;u;d", u"<x>;'y'"};
    for (ERowWalk eWalk : {ERowWalk::kWalked, ERowWalk::kFailed, ERowWalk::kTextsOnly}) {
        CFakeRows source(rows, eWalk);
        std::u16string out = u"before\n";
        AppendEventsArray(out, &source, u';', u"after");
        EXPECT_EQ(out, FromTexts(eWalk == ERowWalk::kFailed ? std::vector<std::u16string>() : rows, u';'))
            << static_cast<int>(eWalk);
    }
    std::u16string out = u"before\n";
    AppendEventsArray(out, static_cast<const CLocalEventRows*>(nullptr), u';', u"");
    EXPECT_EQ(out, FromTexts({}, u';')) << "no rows";
}

}  // namespace
