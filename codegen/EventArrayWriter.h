// The events array of the head script: "   var events = [", one element for each row, "   ];".
// An element holds the row's fields named by a list of properties as JavaScript string contents;
// a page without options holds the title, description, date, start time, end time and URL
// (fields 0, 7, 1, 2, 4 and 6). The text is built in one allocation: for a large file it is
// hundreds of megabytes, and growing it by doubling would copy it and hold both copies at once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventRows.h"
#include "platform/StringArray.h"

// One property of an element of the events array: its name and the row field it holds (0 to
// kEventRowFields - 1). A list names each field once at most, so that the room counted for a row
// holds its element. A list of properties without names (all of them) writes each element as an
// array of its values in the list's order, on one line: fewer units for the browser to read.
struct CEventProperty {
    std::u16string_view svName;
    int nField;
};

// The properties of a page without options: title, description, date, starttime, endtime, url.
const std::vector<CEventProperty>& PlainEventProperties();

// Appends the events array of the rows of a list (the hand-edited events), each cut at
// chSeparator, with room for the text svAfter, which the caller appends after it.
void AppendEventsArray(std::u16string& out, const CStringArray& rows, char16_t chSeparator, std::u16string_view svAfter,
                       const std::vector<CEventProperty>& properties = PlainEventProperties());

// Appends the events array of a local source's rows, each cut at chSeparator, with room for the
// text svAfter, which the caller appends after it: the rows are walked into a CEventArrayWriter when they walk
// themselves, else decoded from their texts one at a time. Null rows, and rows that could not
// be read whole, give an empty array.
void AppendEventsArray(std::u16string& out, const CLocalEventRows* pRows, char16_t chSeparator,
                       std::u16string_view svAfter, const std::vector<CEventProperty>& properties = PlainEventProperties());

// The events array of rows handed over already cut, in the units of their file (8-bit through
// its decoding, or UTF-16): the first pass counts the room of the whole text a block at a time,
// so that it is allocated once, and the second widens and escapes each field into it, a block
// at a time where a block holds nothing to look at one unit at a time. The text equals that of
// the same rows decoded and written from their texts, to the byte.
class CEventArrayWriter final : public IEventRowSink {
public:
    // Writes after what out holds, with room for nRoomAfter more units after the array; each
    // element holds the properties of the list.
    CEventArrayWriter(std::u16string& out, size_t nRoomAfter,
                      const std::vector<CEventProperty>& properties = PlainEventProperties());
    ~CEventArrayWriter() override;
    CEventArrayWriter(const CEventArrayWriter&) = delete;
    CEventArrayWriter& operator=(const CEventArrayWriter&) = delete;

    void CountBytes(const unsigned char* p, size_t n, const CByteDecoding& decoding) override;
    void CountUnits(const char16_t* p, size_t n) override;
    // Allocates the text and opens the array; false (nothing allocated) when the text would
    // not fit in memory.
    bool TakeRows() override;
    // Rows handed over before the text was allocated, or after it was refused, are dropped.
    void RowOfBytes(const CEventRowFields<unsigned char>& row, const CByteDecoding& decoding) override;
    void RowOfUnits(const CEventRowFields<char16_t>& row) override;

    // After the walk: closes the array (bWhole), or else puts out back as it was and appends an
    // empty array.
    void Finish(bool bWhole);

private:
    struct CState;
    std::u16string& m_out;
    const size_t m_nStart;
    const size_t m_nRoomAfter;
    std::unique_ptr<CState> m_pState;
};
