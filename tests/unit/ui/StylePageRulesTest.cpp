// The Style page's size list and its font family and size selection.
#include "ui/StylePageRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CStringArray Entries(std::initializer_list<const char16_t*> items)
{
    CStringArray a;
    for (const char16_t* psz : items) a.Add(psz);
    return a;
}

}  // namespace

TEST(FontSizes, EveryStepThenEvensThenEights)
{
    const int expected[] = {6,  7,  8,  9,  10, 11, 12, 13, 14,  15,  16,  18,  20,  22,  24,  26,  28, 32,
                            36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};
    ASSERT_EQ(sizeof(expected) / sizeof(expected[0]), size_t{kFontSizeCount});
    for (int i = 0; i < kFontSizeCount; ++i) {
        EXPECT_EQ(kFontSizes[i], expected[i]) << i;
        EXPECT_EQ(FontSizeIndex(expected[i]), i);
    }
}

TEST(FontSizes, SizesOffTheListHaveNoEntry)
{
    for (int n : {0, 5, 17, 30, 161, -12, 1000}) EXPECT_EQ(FontSizeIndex(n), -1) << n;
}

namespace {

struct CFamilyCase {
    const char* pszName;
    const char16_t* pszStored;
    int nIndex;
};

// As the combo sorts them: the empty entry first.
const CStringArray kFamilies = Entries({u"", u"Arial", u"Arial Black", u"Courier New", u"DejaVu Sans", u"Times"});

const CFamilyCase kFamilyCases[] = {
    {"ExactName", u"Courier New", 3},
    {"WithoutRegardToCase", u"dejavu sans", 4},
    {"BeginningOfAName", u"Cour", 3},
    {"FirstOfSeveralBeginnings", u"Arial", 1},
    {"EmptyNameSelectsTheEmptyEntry", u"", 0},
    {"MissingFamilyFallsBackToArial", u"Verdana", 1},
    {"LongerThanAnyEntryFallsBack", u"Times New Roman", 1},
};

class FontFamily : public ::testing::TestWithParam<CFamilyCase> {};

}  // namespace

TEST_P(FontFamily, SelectsTheStoredFamilyOrArial)
{
    EXPECT_EQ(FontFamilyIndex(kFamilies, GetParam().pszStored), GetParam().nIndex);
}

INSTANTIATE_TEST_SUITE_P(All, FontFamily, ::testing::ValuesIn(kFamilyCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(FontFamily, FallbackSearchStartsAfterTheFirstEntryAndWraps)
{
    // Only the first entry is an Arial: found after wrapping round.
    EXPECT_EQ(FontFamilyIndex(Entries({u"Arial", u"Courier"}), u"Verdana"), 0);
    // The first entry is skipped at first: the later Arial wins.
    EXPECT_EQ(FontFamilyIndex(Entries({u"Arial Narrow", u"Courier", u"Arial"}), u"Verdana"), 2);
    EXPECT_EQ(FontFamilyIndex(Entries({u"Courier", u"Times"}), u"Verdana"), -1);
    EXPECT_EQ(FontFamilyIndex(CStringArray(), u""), -1);
}
