#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/TextFunctions.h"
#include "ui/controls/ColorGrid.h"
#include "ui/controls/NamedColors.h"

namespace {

std::string Utf8(const char16_t* psz)
{
    std::string s;
    for (; *psz; ++psz) s += static_cast<char>(*psz);  // the names are ASCII
    return s;
}

std::string Hex(uint32_t cr)
{
    CString str = FormatColor(static_cast<int>(cr));
    return Utf8(str.GetString());
}

}  // namespace

TEST(NamedColors, HoldsOneHundredFortyDistinctNamesAndColours)
{
    static_assert(sizeof(s_namedColors) / sizeof(s_namedColors[0]) == 140, "one entry per cell");
    std::set<std::string> names;
    std::set<uint32_t> colours;
    for (const NAMED_COLOR& c : s_namedColors) {
        ASSERT_NE(c.pszName, nullptr);
        names.insert(Utf8(c.pszName));
        colours.insert(c.crColor);
        EXPECT_EQ(c.crColor & 0xFF000000u, 0u) << Utf8(c.pszName);
    }
    EXPECT_EQ(names.size(), 140u);
    // Distinct colours: every listed colour finds its own cell.
    EXPECT_EQ(colours.size(), 140u);
}

TEST(NamedColors, EntriesSitInGridOrderRedFirstInText)
{
    const struct { int nIndex; const char* pszName; const char* pszHex; } kCases[] = {
        {0, "Black", "#000000"},           {1, "Midnight Blue", "#191970"},  {13, "Medium Violet Red", "#C71585"},
        {14, "Dark Slate Gray", "#2F4F4F"}, {32, "Saddle Brown", "#8B4513"}, {49, "Light Yellow", "#FFFFE0"},
        {69, "Tan", "#D2B48C"},            {93, "Forest Green", "#228B22"}, {111, "Yellow", "#FFFF00"},
        {126, "White", "#FFFFFF"},         {134, "Green Yellow", "#ADFF2F"}, {139, "Sea Shell", "#FFF5EE"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Utf8(s_namedColors[c.nIndex].pszName), c.pszName) << c.nIndex;
        EXPECT_EQ(Hex(s_namedColors[c.nIndex].crColor), c.pszHex) << c.pszName;
    }
}

TEST(NamedColors, FuchsiaAndAquaUse254WhereMagentaAndCyanUse255)
{
    const struct { int nIndex; const char* pszName; uint32_t crColor; } kCases[] = {
        {40, "Fuchsia", 0x00FE00FE}, {54, "Magenta", 0x00FF00FF},
        {123, "Aqua", 0x00FEFE00},   {137, "Cyan", 0x00FFFF00},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Utf8(s_namedColors[c.nIndex].pszName), c.pszName);
        EXPECT_EQ(s_namedColors[c.nIndex].crColor, c.crColor) << c.pszName;
    }
}

TEST(NamedColors, FirstColumnRunsFromBlackToWhite)
{
    int nPrevious = -1;
    for (int nRow = 0; nRow < 10; ++nRow) {
        const int nRed = static_cast<int>(s_namedColors[nRow * 14].crColor & 0xFF);
        EXPECT_GT(nRed, nPrevious) << Utf8(s_namedColors[nRow * 14].pszName);
        nPrevious = nRed;
    }
    EXPECT_EQ(s_namedColors[0].crColor, 0x000000u);
    EXPECT_EQ(s_namedColors[126].crColor, 0xFFFFFFu);
}

TEST(LocateNamedColor, ListedColourFindsItsCellUnlistedGivesTheMoreBox)
{
    EXPECT_EQ(LocateNamedColor(0x000000), 0);
    EXPECT_EQ(LocateNamedColor(0xEEF5FF), 139);     // Sea Shell
    EXPECT_EQ(LocateNamedColor(0x00FE00FE), 40);    // Fuchsia, not Magenta
    EXPECT_EQ(LocateNamedColor(0x00FF00FF), 54);    // Magenta
    EXPECT_EQ(LocateNamedColor(0x123456), CELL_MORE);
    EXPECT_EQ(LocateNamedColor(0x00FEFF00), CELL_MORE);  // neither Aqua nor Cyan
    EXPECT_EQ(LocateNamedColor(0xFF000000), CELL_MORE);  // "no colour"
    EXPECT_EQ(LocateNamedColor(0x01000000), CELL_MORE);  // black with a stray high byte
}
