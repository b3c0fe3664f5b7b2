// The events array: from rows as texts (the hand-edited list, the Access rows, the lines of a
// file in a code page of several bytes a character), cut here; and from rows a source hands over
// cut, in its file's own units, widened and escaped a block at a time.
#include "codegen/EventArrayWriter.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "codegen/ScriptEscaping.h"
#include "platform/LargeBuffer.h"
#include "platform/UnitScan.h"

namespace {

// One element of the events array is its property values, each after a fixed text that closes
// the previous line and opens the value's own, then a fixed closing text. The fixed texts are
// whole so that an element takes few appends.
struct CPropertyValue {
    std::u16string strBefore;
    int nField;  // the row field it takes
};

// The fixed texts of the elements of one list of properties (at least one): an object of named
// values, or, for properties without names, an array of the values on one line.
struct CElementTexts {
    std::vector<CPropertyValue> values;
    size_t nBeforeUnits = 0;  // the units of every value's text before it
    std::u16string_view svClose;
    std::u16string_view svLastClose;

    explicit CElementTexts(const std::vector<CEventProperty>& properties)
    {
        const bool bArray = properties.front().svName.empty();
        for (const CEventProperty& property : properties) {
            std::u16string strBefore;
            if (bArray) {
                strBefore = values.empty() ? u"   ['" : u"','";
            } else {
                strBefore = values.empty() ? u"   {\r\n      " : u"',\r\n      ";
                strBefore += property.svName;
                strBefore += u": '";
            }
            nBeforeUnits += strBefore.size();
            values.push_back({std::move(strBefore), property.nField});
        }
        svClose = bArray ? u"'],\r\n" : u"'\r\n   },\r\n";
        svLastClose = bArray ? u"']\r\n" : u"'\r\n   }\r\n";
    }
};

const std::u16string_view kArrayOpen = u"   var events = [\r\n";
const std::u16string_view kArrayClose = u"   ];\r\n";

// Rows as texts.

// Fields 0 to 7 of a row cut at the separator, as ExtractField gives them: a missing field is empty.
void SplitRow(std::u16string_view svRow, char16_t chSeparator, std::u16string_view (&fields)[kEventRowFields])
{
    size_t starts[kEventRowFields], ends[kEventRowFields];
    SplitRowFields(svRow.data(), svRow.size(), chSeparator, false, starts, ends);
    for (int i = 0; i < kEventRowFields; ++i) fields[i] = svRow.substr(starts[i], ends[i] - starts[i]);
}

// Room enough for one element of the events array: its fixed text and every code unit of the
// row with its escapes, the fields the element leaves out and the separators included.
size_t ElementRoom(std::u16string_view svRow, const CElementTexts& texts)
{
    return texts.svClose.size() + svRow.size() + JsEscapeExtraLength(svRow) + texts.nBeforeUnits;
}

void AppendElement(std::u16string& out, std::u16string_view svRow, char16_t chSeparator, bool bLast,
                   const CElementTexts& texts)
{
    std::u16string_view fields[kEventRowFields];
    SplitRow(svRow, chSeparator, fields);
    for (const CPropertyValue& value : texts.values) {
        out += value.strBefore;
        AppendJsStringContent(out, fields[value.nField]);
    }
    out += bLast ? texts.svLastClose : texts.svClose;
}

// The rows are walked twice, for the room and then for the text; forEachRow(visit) calls visit
// with each row's text in order. The room reserved may exceed the text by the left-out fields;
// pages never written are never touched.
template <class ForEachRow>
void AppendTextRows(std::u16string& out, const ForEachRow& forEachRow, char16_t chSeparator, size_t nRoomAfter,
                    const std::vector<CEventProperty>& properties)
{
    const CElementTexts texts(properties);
    size_t nRows = 0;
    size_t nLength = out.size() + kArrayOpen.size() + kArrayClose.size() + nRoomAfter;
    forEachRow([&](std::u16string_view svRow) {
        ++nRows;
        nLength += ElementRoom(svRow, texts);
    });
    out.reserve(nLength);
    AdviseLargeBuffer(&out[0], out.capacity() * sizeof(char16_t));
    out += kArrayOpen;
    size_t nRow = 0;
    forEachRow([&](std::u16string_view svRow) { AppendElement(out, svRow, chSeparator, ++nRow == nRows, texts); });
    out += kArrayClose;
}

// Rows handed over cut.

// Units of text collected before they are appended to the result.
const size_t kStageUnits = 1 << 14;
// The most units one unit of a value becomes (an escape), so that a block of sixteen always fits.
const size_t kMostEscapeUnits = 8;
// The escape of the "$" that begins the element id's placeholder in a script string.
const char16_t kPlaceholderDollar[] = u"\\x24";
// At most this many distinct units are searched for a block at a time.
const size_t kMostSpecials = 10;

// The units of the rows and what each stands for: 8-bit text through the code page's table,
// or UTF-16 code units as they are.
struct CByteValues {
    using Unit = unsigned char;
    static const size_t kBlockUnits = 16;
    char16_t table[256];
    bool bSpecial[256];  // not written as itself: decoded to another unit, or escaped
    char16_t Decode(Unit u) const { return table[u]; }
};

struct CUtf16Values {
    using Unit = char16_t;
    static const size_t kBlockUnits = 8;
    char16_t Decode(Unit u) const { return u; }
};

// A list of units searched for a block at a time: all ones in each lane of a block that holds one.
// Each unit is kept filling a whole block as well, so that a search compares without first
// spreading the unit over the lanes.
template <class Unit>
struct CUnitSet {
    Unit units[kMostSpecials];
    CScanBlock filled[kMostSpecials];
    size_t nCount = 0;
    bool Add(Unit u)
    {
        for (size_t i = 0; i < nCount; ++i)
            if (units[i] == u) return true;
        if (nCount == kMostSpecials) return false;
        units[nCount] = u;
        filled[nCount] = sizeof(Unit) == 1 ? CScanBlock::FillBytes(static_cast<uint8_t>(u)) : CScanBlock::FillUnits(static_cast<char16_t>(u));
        ++nCount;
        return true;
    }
    // All ones in each lane of the block equal to unit number i.
    CScanBlock Equal(size_t i, CScanBlock block) const
    {
        return sizeof(Unit) == 1 ? block.EqualBytes(filled[i]) : block.EqualUnits(filled[i]);
    }
    CScanBlock Hits(CScanBlock block) const
    {
        CScanBlock hits = CScanBlock::Zero();
        for (size_t i = 0; i < nCount; ++i) hits = hits | Equal(i, block);
        return hits;
    }
};

// Collects text units and appends them to the result in batches.
class CStage {
public:
    explicit CStage(std::u16string& out) : m_out(out) {}
    // Room for n (at most kStageUnits) more units; Advance counts what was written there.
    char16_t* Room(size_t n)
    {
        if (kStageUnits - m_nUsed < n) Flush();
        return m_units + m_nUsed;
    }
    void Advance(size_t n) { m_nUsed += n; }
    void Put(std::u16string_view sv)
    {
        if (sv.size() > kStageUnits) {
            Flush();
            m_out.append(sv);
            return;
        }
        std::memcpy(Room(sv.size()), sv.data(), sv.size() * sizeof(char16_t));
        m_nUsed += sv.size();
    }
    void Flush()
    {
        m_out.append(m_units, m_nUsed);
        m_nUsed = 0;
    }

private:
    std::u16string& m_out;
    size_t m_nUsed = 0;
    char16_t m_units[kStageUnits];
};

// Both passes for the rows of one unit width.
template <class Values>
class CBlockWriter {
public:
    using Unit = typename Values::Unit;

    CBlockWriter(const Values& values, const CElementTexts& texts) : m_values(values), m_texts(texts)
    {
        // Special units for the values' blocks; without a short list every unit is looked at alone.
        m_bBlocks = true;
        if constexpr (sizeof(Unit) == 1) {
            for (int b = 0; b < 0x80 && m_bBlocks; ++b)
                if (values.bSpecial[b]) m_bBlocks = m_special.Add(static_cast<Unit>(b));
            // The high half is plain when it decodes to itself, but for 80 to 9F (as in Windows-1252)
            // or for none of it.
            for (int b = 0x80; b < 0x100; ++b) {
                if (!values.bSpecial[b]) continue;
                if (b < 0xA0) m_bC1Special = true;
                else m_bHighPlain = false;
            }
        } else {
            for (char16_t ch : kJsEscapedUnits) m_bBlocks = m_bBlocks && m_special.Add(ch);
            m_bBlocks = m_bBlocks && m_special.Add(u'$');
        }
        // Counting a block at a time needs every unit that adds room in the short list, with LF.
        m_counted = m_special;
        m_bCountByBlocks = m_bBlocks && m_counted.Add(Unit('\n'));
        if constexpr (sizeof(Unit) == 1)
            for (int b = 0x80; b < 0x100; ++b) m_bCountByBlocks = m_bCountByBlocks && JsStringEscape(values.table[b]) == nullptr;
        // The escapes of the first 256 units, so that a value's units are written without a call.
        for (int c = 0; c < 256; ++c) m_escapes[c] = JsStringEscape(static_cast<char16_t>(c));
        m_nElementUnits = texts.nBeforeUnits + std::max(texts.svClose.size(), texts.svLastClose.size());
    }

    // First pass over [p, p + n): counts line ends and what escapes add.
    void Count(const Unit* p, size_t n)
    {
        m_nUnits += n;
        if (m_bCountByBlocks) {
            CountBlocks(p, n);
            return;
        }
        for (size_t i = 0; i < n; ++i) {
            if (p[i] == Unit('\n')) ++m_nLineEnds;
            m_nExtra += Extra(p[i]);
        }
    }

    // Room for the elements of every line counted.
    size_t Room() const { return (m_nLineEnds + 1) * m_nElementUnits + m_nUnits + m_nExtra; }

    // Second pass: one row's element.
    void Row(const CEventRowFields<Unit>& row, CStage& stage)
    {
        for (const CPropertyValue& value : m_texts.values) {
            stage.Put(value.strBefore);
            const size_t nStart = row.starts[value.nField];
            Value(row.pUnits + nStart, row.ends[value.nField] - nStart, stage);
        }
        stage.Put(m_texts.svClose);
        ++m_nElements;
    }

    size_t Elements() const { return m_nElements; }

private:
    // Units of text that one unit of a value may add beyond itself: a "$" as if it began the
    // placeholder (its escape "\x24"; the room may exceed the text).
    size_t Extra(Unit u) const
    {
        const char16_t ch = m_values.Decode(u);
        if (ch == u'$') return std::char_traits<char16_t>::length(kPlaceholderDollar) - 1;
        const char16_t* pszEscape = JsStringEscape(ch);
        return pszEscape ? std::char_traits<char16_t>::length(pszEscape) - 1 : 0;
    }

    // All ones in each lane of the block that cannot be written as itself.
    CScanBlock Specials(CScanBlock block) const
    {
        CScanBlock hits = m_special.Hits(block);
        if constexpr (sizeof(Unit) == 1) {
            // Bytes 80 to 9F are -128 to -97 as signed bytes; any high byte has its top bit set.
            if (!m_bHighPlain) hits = hits | block.SignedBytesBelow(CScanBlock::Zero());
            else if (m_bC1Special) hits = hits | block.SignedBytesBelow(CScanBlock::FillBytes(0xA0));
        }
        return hits;
    }

    // The unit at i of a value of n units.
    void Unit1(const Unit* p, size_t i, size_t n, CStage& stage) const
    {
        char16_t ch = m_values.Decode(p[i]);
        const char16_t* pszEscape = ch < 256 ? m_escapes[ch] : JsStringEscape(ch);
        // The "$" that begins the element id's placeholder, in the value's own units.
        if (ch == u'$' && n - i >= 4 && m_values.Decode(p[i + 1]) == u'I' && m_values.Decode(p[i + 2]) == u'D' &&
            m_values.Decode(p[i + 3]) == u'$')
            pszEscape = kPlaceholderDollar;
        if (!pszEscape) {
            *stage.Room(1) = ch;
            stage.Advance(1);
        } else {
            stage.Put(pszEscape);
        }
    }

    // One value: widened (8-bit) or copied a block at a time, escaped where needed. A block may
    // reach past the value's end (the buffers the rows lie in have room for a block after their
    // text): only the lanes of the value count, and the units written beyond it are written
    // over by what follows.
    void Value(const Unit* p, size_t n, CStage& stage) const
    {
        const size_t kBlock = Values::kBlockUnits;
        size_t i = 0;
        if (m_bBlocks) {
            while (i < n) {
                size_t nLanes = std::min(kBlock, n - i);
                CScanBlock block = CScanBlock::Load(p + i);
                char16_t* pOut = stage.Room(kBlock * kMostEscapeUnits);
                unsigned nMask = Specials(block).ByteMask();
                if (nLanes < kBlock) nMask &= (1u << (nLanes * sizeof(Unit))) - 1;
                if (nMask == 0) {
                    if constexpr (sizeof(Unit) == 1) {
                        block.WidenLowBytes().Store(pOut);
                        block.WidenHighBytes().Store(pOut + 8);
                    } else {
                        block.Store(pOut);
                    }
                    stage.Advance(nLanes);
                } else {
                    for (size_t j = 0; j < nLanes; ++j) Unit1(p, i + j, n, stage);
                }
                i += nLanes;
            }
            return;
        }
        for (; i < n; ++i) Unit1(p, i, n, stage);
    }

    // Counting a block at a time: per-lane counters of bytes, summed before they can overflow. A
    // lane that holds a counted unit is all ones, and a counter less all ones is one more: each
    // byte of a 16-bit unit counts its hits, so the sum of a UTF-16 text's counters is twice theirs.
    void CountBlocks(const Unit* p, size_t n)
    {
        const size_t kBlock = Values::kBlockUnits;
        const CUnitSet<Unit>& counted = m_counted;
        size_t i = 0;
        while (n - i >= kBlock) {
            CScanBlock sums[kMostSpecials + 1];
            for (size_t k = 0; k < counted.nCount; ++k) sums[k] = CScanBlock::Zero();
            // 255 rounds at most: a byte lane counts to 255.
            size_t nRounds = std::min<size_t>((n - i) / kBlock, 255);
            for (size_t r = 0; r < nRounds; ++r, i += kBlock) {
                CScanBlock block = CScanBlock::Load(p + i);
                for (size_t k = 0; k < counted.nCount; ++k) {
                    sums[k] = sums[k].SubtractBytes(counted.Equal(k, block));
                }
            }
            for (size_t k = 0; k < counted.nCount; ++k) {
                size_t nHits = sums[k].SumOfBytes() / sizeof(Unit);
                if (counted.units[k] == Unit('\n')) m_nLineEnds += nHits;
                m_nExtra += nHits * Extra(counted.units[k]);
            }
        }
        for (; i < n; ++i) {
            if (p[i] == Unit('\n')) ++m_nLineEnds;
            m_nExtra += Extra(p[i]);
        }
    }

    const Values m_values;
    const CElementTexts& m_texts;
    const char16_t* m_escapes[256];  // the escape of each of the first 256 units, or null
    CUnitSet<Unit> m_special;  // units a value's block is searched for
    CUnitSet<Unit> m_counted;  // units the first pass counts: those and LF
    bool m_bBlocks = false;
    bool m_bCountByBlocks = false;
    bool m_bHighPlain = true;
    bool m_bC1Special = false;
    size_t m_nElementUnits = 0;
    size_t m_nUnits = 0;
    size_t m_nLineEnds = 0;
    size_t m_nExtra = 0;
    size_t m_nElements = 0;
};

CByteValues ByteValues(const CByteDecoding& decoding)
{
    CByteValues values;
    for (int b = 0; b < 256; ++b) {
        char16_t ch = decoding.table[b];
        values.table[b] = ch;
        // "$" may begin the element id's placeholder, which a value never writes.
        values.bSpecial[b] = ch != static_cast<char16_t>(b) || JsStringEscape(ch) != nullptr || ch == u'$';
    }
    return values;
}

}  // namespace

// The elements' fixed texts, the writer of each unit width, made at its first call, and the
// stage once the text is allocated.
struct CEventArrayWriter::CState {
    explicit CState(const std::vector<CEventProperty>& properties) : texts(properties) {}

    const CElementTexts texts;
    std::unique_ptr<CBlockWriter<CByteValues>> pBytes;
    std::unique_ptr<CBlockWriter<CUtf16Values>> pUnits;
    std::unique_ptr<CStage> pStage;

    CBlockWriter<CByteValues>& Bytes(const CByteDecoding& decoding)
    {
        if (!pBytes) pBytes = std::make_unique<CBlockWriter<CByteValues>>(ByteValues(decoding), texts);
        return *pBytes;
    }
    CBlockWriter<CUtf16Values>& Units()
    {
        if (!pUnits) pUnits = std::make_unique<CBlockWriter<CUtf16Values>>(CUtf16Values(), texts);
        return *pUnits;
    }
};

CEventArrayWriter::CEventArrayWriter(std::u16string& out, size_t nRoomAfter, const std::vector<CEventProperty>& properties)
    : m_out(out), m_nStart(out.size()), m_nRoomAfter(nRoomAfter), m_pState(std::make_unique<CState>(properties))
{
}

CEventArrayWriter::~CEventArrayWriter() = default;

void CEventArrayWriter::CountBytes(const unsigned char* p, size_t n, const CByteDecoding& decoding)
{
    m_pState->Bytes(decoding).Count(p, n);
}

void CEventArrayWriter::CountUnits(const char16_t* p, size_t n) { m_pState->Units().Count(p, n); }

bool CEventArrayWriter::TakeRows()
{
    CState& state = *m_pState;
    size_t nCounted = 0;
    if (state.pBytes) nCounted += state.pBytes->Room();
    if (state.pUnits) nCounted += state.pUnits->Room();
    // The whole text in one allocation, which a result larger than memory cannot get.
    size_t nRoom = m_out.size() + kArrayOpen.size() + nCounted + kArrayClose.size() + m_nRoomAfter;
    if (static_cast<unsigned long long>(nRoom) * sizeof(char16_t) > PhysicalMemoryBytes()) return false;
    m_out.reserve(nRoom);
    m_out += kArrayOpen;
    AdviseLargeBuffer(&m_out[0], m_out.capacity() * sizeof(char16_t));
    state.pStage = std::make_unique<CStage>(m_out);
    return true;
}

void CEventArrayWriter::RowOfBytes(const CEventRowFields<unsigned char>& row, const CByteDecoding& decoding)
{
    if (m_pState->pStage) m_pState->Bytes(decoding).Row(row, *m_pState->pStage);
}

void CEventArrayWriter::RowOfUnits(const CEventRowFields<char16_t>& row)
{
    if (m_pState->pStage) m_pState->Units().Row(row, *m_pState->pStage);
}

void CEventArrayWriter::Finish(bool bWhole)
{
    if (!bWhole || !m_pState->pStage) {
        m_out.resize(m_nStart);
        m_out += kArrayOpen;
        m_out += kArrayClose;
        return;
    }
    CState& state = *m_pState;
    state.pStage->Flush();
    size_t nElements = (state.pBytes ? state.pBytes->Elements() : 0) + (state.pUnits ? state.pUnits->Elements() : 0);
    if (nElements > 0) {
        m_out.erase(m_out.size() - state.texts.svClose.size());
        m_out += state.texts.svLastClose;
    }
    m_out += kArrayClose;
}

const std::vector<CEventProperty>& PlainEventProperties()
{
    static const std::vector<CEventProperty> kProperties = {
        {u"title", 0}, {u"description", 7}, {u"date", 1}, {u"starttime", 2}, {u"endtime", 4}, {u"url", 6},
    };
    return kProperties;
}

void AppendEventsArray(std::u16string& out, const CStringArray& rows, char16_t chSeparator, std::u16string_view svAfter,
                       const std::vector<CEventProperty>& properties)
{
    auto forEachRow = [&rows](const auto& visit) {
        for (const CString& strRow : rows) visit(strRow.View());
    };
    AppendTextRows(out, forEachRow, chSeparator, svAfter.size(), properties);
}

void AppendEventsArray(std::u16string& out, const CLocalEventRows* pRows, char16_t chSeparator,
                       std::u16string_view svAfter, const std::vector<CEventProperty>& properties)
{
    if (!pRows) {
        AppendEventsArray(out, CStringArray(), chSeparator, svAfter, properties);
        return;
    }
    {
        CEventArrayWriter writer(out, svAfter.size(), properties);
        ERowWalk eWalk = pRows->WalkInto(writer, chSeparator);
        if (eWalk != ERowWalk::kTextsOnly) {
            writer.Finish(eWalk == ERowWalk::kWalked);
            return;
        }
    }
    // Decoded one row at a time as they are written: a large file's rows are never all held at
    // once beside the script.
    auto forEachRow = [pRows](const auto& visit) { pRows->ForEach(visit); };
    AppendTextRows(out, forEachRow, chSeparator, svAfter.size(), properties);
}
