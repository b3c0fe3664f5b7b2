#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/UnitScan.h"

namespace {

// Where a scan for the marked units must stop: at the block that holds the first one, or at the
// tail shorter than a block when there is none before it.
size_t ExpectedStop(size_t nStart, size_t nFirstMark, size_t nLength, size_t nBlock)
{
    size_t nBlockStart = nStart + (nFirstMark - nStart) / nBlock * nBlock;
    size_t nTail = nStart + (nLength - nStart) / nBlock * nBlock;
    return std::min(nBlockStart, nTail);
}

}  // namespace

// One marked unit at every position of texts around the block sizes, scanned from several
// starts: the scan skips exactly the blocks before the mark and never reads past the end.
TEST(UnitScan, StopsAtTheBlockOfTheFirstMarkedUnitFromAnyStart)
{
    for (size_t nLength = 0; nLength <= 40; ++nLength) {
        for (size_t nMark = 0; nMark <= nLength; ++nMark) {  // nLength: no mark
            std::u16string text(nLength, u'a');
            if (nMark < nLength) text[nMark] = u'<';
            for (size_t nStart = 0; nStart <= std::min(nMark, size_t(3)); ++nStart) {
                size_t n = SkipPlainBlocks(text.data(), nStart, text.size(), [](__m128i w) { return UnitsEqual(w, u'<'); });
                EXPECT_EQ(n, ExpectedStop(nStart, nMark, nLength, 8)) << nLength << ' ' << nMark << ' ' << nStart;
            }
        }
    }
}

TEST(UnitScan, ByteBlocksAreSixteenBytes)
{
    for (size_t nMark = 0; nMark <= 40; ++nMark) {
        std::string bytes(40, 'a');
        if (nMark < bytes.size()) bytes[nMark] = '\x85';
        size_t n = SkipPlainBlocks(bytes.data(), 0, bytes.size(),
                                   [](__m128i b) { return _mm_cmplt_epi8(b, _mm_set1_epi8(-96)); });
        EXPECT_EQ(n, ExpectedStop(0, nMark, bytes.size(), 16)) << nMark;
    }
}

// The unsigned comparison holds at the edges of the signed lanes it is made from.
TEST(UnitScan, UnitsAboveComparesAsUnsignedNumbers)
{
    const struct {
        char16_t chUnit, chLimit;
        bool bAbove;
    } kCases[] = {
        {0x7F, 0x7F, false}, {0x80, 0x7F, true},    {0x7FFF, 0x7F, true},  {0x8000, 0x7FFF, true},
        {0xFFFF, 0x7F, true}, {0xFFFF, 0xFFFE, true}, {0xFFFF, 0xFFFF, false}, {0, 0, false},
        {1, 0, true},         {0x7FFF, 0x8000, false},
    };
    for (const auto& c : kCases) {
        std::u16string block(8, c.chUnit);
        int nMask = _mm_movemask_epi8(UnitsAbove(LoadBlock(block.data()), c.chLimit));
        EXPECT_EQ(nMask != 0, c.bAbove) << std::hex << int(c.chUnit) << " > " << int(c.chLimit);
    }
}
