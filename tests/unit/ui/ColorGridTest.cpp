#include <gtest/gtest.h>

#include <string>

#include "RectTestSupport.h"

#include "ui/controls/ColorGrid.h"

namespace {

// The popup at 96 pixels per inch with the usual 2-pixel edge.
constexpr int kCell = 18;
constexpr int kMargin = 2;

struct NavigationCase {
    const char* pszName;
    int nCount;  // colours in the grid
    int nFrom;
    EGridKey eKey;
    int nExpected;
};

const NavigationCase kNavigationCases[] = {
    {"NoHotCellUpGoesToMore", 140, CELL_NONE, EGridKey::Up, CELL_MORE},
    {"NoHotCellDownGoesToMore", 140, CELL_NONE, EGridKey::Down, CELL_MORE},
    {"NoHotCellLeftGoesToMore", 140, CELL_NONE, EGridKey::Left, CELL_MORE},
    {"NoHotCellRightGoesToMore", 140, CELL_NONE, EGridKey::Right, CELL_MORE},
    {"OutOfRangeHotCellActsAsNone", 140, 140, EGridKey::Down, CELL_MORE},
    {"MoreDownGoesToBlack", 140, CELL_MORE, EGridKey::Down, 0},
    {"MoreRightGoesToBlack", 140, CELL_MORE, EGridKey::Right, 0},
    {"MoreUpGoesToTheLastCell", 140, CELL_MORE, EGridKey::Up, 139},
    {"MoreLeftGoesToTheLastCell", 140, CELL_MORE, EGridKey::Left, 139},
    {"DownGoesOneRowDown", 140, 3, EGridKey::Down, 17},
    {"UpGoesOneRowUp", 140, 130, EGridKey::Up, 116},
    {"RightGoesOneColumnRight", 140, 20, EGridKey::Right, 21},
    {"LeftGoesOneColumnLeft", 140, 20, EGridKey::Left, 19},
    {"DownFromTheLastRowReachesMore", 140, 126, EGridKey::Down, CELL_MORE},
    {"DownFromTheLastCellReachesMore", 140, 139, EGridKey::Down, CELL_MORE},
    {"UpFromTheFirstRowReachesMore", 140, 5, EGridKey::Up, CELL_MORE},
    {"RightAtRowEndWrapsToNextRowStart", 140, 13, EGridKey::Right, 14},
    {"LeftAtRowStartWrapsToPreviousRowEnd", 140, 14, EGridKey::Left, 13},
    {"RightFromTheLastCellReachesMore", 140, 139, EGridKey::Right, CELL_MORE},
    {"LeftFromTheFirstCellReachesMore", 140, 0, EGridKey::Left, CELL_MORE},
    // A last row that is not full: only cells that exist can be reached.
    {"PartialRowDownToMissingCellReachesMore", 20, 10, EGridKey::Down, CELL_MORE},
    {"PartialRowDownToExistingCell", 20, 5, EGridKey::Down, 19},
    {"PartialRowRightFromItsLastCellReachesMore", 20, 19, EGridKey::Right, CELL_MORE},
    {"PartialGridUpFromMoreGoesToItsLastCell", 20, CELL_MORE, EGridKey::Up, 19},
};

class GridNavigationTest : public ::testing::TestWithParam<NavigationCase> {};

}  // namespace

TEST_P(GridNavigationTest, MovesTheHotCell)
{
    const NavigationCase& c = GetParam();
    EXPECT_EQ(CColorGrid(c.nCount, kCell, kMargin).Navigate(c.nFrom, c.eKey), c.nExpected);
}

INSTANTIATE_TEST_SUITE_P(All, GridNavigationTest, ::testing::ValuesIn(kNavigationCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(ColorGrid, HasFourteenColumnsAndEnoughRows)
{
    EXPECT_EQ(CColorGrid(140, kCell, kMargin).m_nRows, 10);
    EXPECT_EQ(CColorGrid(140, kCell, kMargin).m_nColumns, 14);
    EXPECT_EQ(CColorGrid(141, kCell, kMargin).m_nRows, 11);
    EXPECT_EQ(CColorGrid(20, kCell, kMargin).m_nRows, 2);
}

TEST(ColorGrid, CellIndexForInRangeMoreAndOutOfRangePositions)
{
    const CColorGrid grid(140, kCell, kMargin);
    const struct { int nRow, nColumn, nExpected; } kCases[] = {
        {0, 0, 0},          {1, 0, 14},          {9, 13, 139},        {4, 7, 63},
        {CELL_MORE, 3, CELL_MORE}, {2, CELL_MORE, CELL_MORE}, {CELL_MORE, CELL_NONE, CELL_MORE},
        {10, 0, -1},        {0, 14, -1},         {-1, 0, -1},         {0, -1, -1},
        {CELL_NONE, CELL_NONE, -1},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(grid.CellIndex(c.nRow, c.nColumn), c.nExpected) << c.nRow << "," << c.nColumn;
    // A cell past the count in the last, partial row does not exist.
    EXPECT_EQ(CColorGrid(20, kCell, kMargin).CellIndex(1, 6), -1);
    EXPECT_EQ(CColorGrid(20, kCell, kMargin).CellIndex(1, 5), 19);
}

TEST(ColorGrid, CellRowAndColumnForCellsMoreNoneAndOutOfRange)
{
    const CColorGrid grid(140, kCell, kMargin);
    const struct { int nIndex, nRow, nColumn; } kCases[] = {
        {0, 0, 0}, {13, 0, 13}, {15, 1, 1}, {139, 9, 13},
        {CELL_MORE, CELL_MORE, CELL_MORE}, {CELL_NONE, -1, -1}, {140, -1, -1}, {-3, -1, -1},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(grid.CellRow(c.nIndex), c.nRow) << c.nIndex;
        EXPECT_EQ(grid.CellColumn(c.nIndex), c.nColumn) << c.nIndex;
    }
}

TEST(ColorGrid, CellRectForCellsAndTheMoreBoxFailsForOthers)
{
    CColorGrid grid(140, kCell, kMargin);
    grid.Layout(0, 0, 80, 16, RECT{0, 0, 1024, 768}, 21);
    RECT rc{};
    ASSERT_TRUE(grid.CellRect(0, rc));
    EXPECT_EQ(rc, (RECT{2, 2, 20, 20}));
    ASSERT_TRUE(grid.CellRect(139, rc));
    EXPECT_EQ(rc, (RECT{2 + 13 * 18, 2 + 9 * 18, 2 + 14 * 18, 2 + 10 * 18}));
    ASSERT_TRUE(grid.CellRect(CELL_MORE, rc));
    EXPECT_EQ(rc, grid.m_rcMoreBox);
    const RECT rcUntouched{7, 7, 7, 7};
    for (int nBad : {static_cast<int>(CELL_NONE), 140, -3}) {
        rc = rcUntouched;
        EXPECT_FALSE(grid.CellRect(nBad, rc)) << nBad;
        EXPECT_EQ(rc, rcUntouched) << nBad;
    }
}

TEST(ColorGrid, HitTestCountsMarginsAsTheFirstRowAndColumnAndNothingOutsideTheWindow)
{
    CColorGrid grid(140, kCell, kMargin);
    grid.Layout(0, 0, 80, 16, RECT{0, 0, 1024, 768}, 21);  // more box (2, 184, 254, 212)
    const struct { const char* pszName; int x, y, nExpected; } kCases[] = {
        {"TopLeftCorner", 0, 0, 0},
        {"InsideTheFirstCell", 10, 10, 0},
        {"LastColumnOfFirstRow", 2 + 13 * 18 + 5, 5, 13},
        {"SecondRowFirstColumn", 5, 2 + 18 + 1, 14},
        {"LastCell", 2 + 13 * 18 + 17, 2 + 9 * 18 + 17, 139},
        {"LeftMarginIsColumnZero", 1, 30, 14},
        {"TopMarginIsRowZero", 30, 1, 1},
        // Outside the window (the capture reports such points): over the picker above it, or beside it.
        {"JustAboveTheWindow", 30, -1, CELL_NONE},
        {"OverThePickerAbove", 50, -10, CELL_NONE},
        {"JustLeftOfTheWindow", -1, 30, CELL_NONE},
        {"BeyondTheLastColumn", 2 + 14 * 18 + 2, 30, CELL_NONE},
        {"AFullCellLeftOfTheWindow", -2 - 18, 30, CELL_NONE},
        {"StripBetweenGridAndMoreBox", 50, 2 + 10 * 18 + 1, CELL_NONE},
        // The point is shifted by the margin before the more box is tested.
        {"InsideTheMoreBox", 100, 184 + 2 + 5, CELL_MORE},
        {"MoreBoxTopEdgeAfterTheShift", 100, 184 + 2, CELL_MORE},
        {"BelowTheMoreBox", 100, 212 + 2, CELL_NONE},
    };
    for (const auto& c : kCases) EXPECT_EQ(grid.HitTest(c.x, c.y), c.nExpected) << c.pszName;
}

TEST(PopupCellSize, ScalesEighteenPixelsAtNinetySixAndKeepsAMinimum)
{
    const struct { int nDpi, nMargin, nExpected; } kCases[] = {
        {96, 2, 18}, {120, 2, 22}, {144, 2, 27}, {192, 2, 36}, {72, 2, 13},
        {59, 2, 11},  // 11.06: exactly at the minimum for a 2-pixel margin
        {58, 2, 11},  // 10.875 gives 10, too small: 2 * 2 + 7
        {10, 2, 11}, {96, 6, 19}, {0, 0, 7},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(PopupCellSize(c.nDpi, c.nMargin), c.nExpected) << c.nDpi << " dpi, margin " << c.nMargin;
}

namespace {

struct LayoutCase {
    const char* pszName;
    int x, y;          // the picker's bottom-left corner
    int nTextWidth;
    RECT rcMonitor;
    RECT rcExpected;
};

// 14 x 18 + 4 = 256 wide; grid 184, more box 16 + 8 + 2 = 26 high: 216 in all.
const LayoutCase kLayoutCases[] = {
    {"FitsBelowThePicker", 100, 200, 80, {0, 0, 1024, 768}, {100, 200, 356, 416}},
    {"PastTheRightEdgeMovesLeft", 900, 200, 80, {0, 0, 1024, 768}, {768, 200, 1024, 416}},
    {"PastTheBottomGoesAboveThePicker", 100, 600, 80, {0, 0, 1024, 768}, {100, 363, 356, 579}},
    {"PastBothEdges", 900, 600, 80, {0, 0, 1024, 768}, {768, 363, 1024, 579}},
    {"LeftOfTheScreenMovesRight", -30, 200, 80, {0, 0, 1024, 768}, {0, 200, 256, 416}},
    {"WiderThanTheScreenStartsAtItsLeft", 50, 0, 80, {0, 0, 200, 768}, {0, 0, 256, 216}},
    {"WideCaptionWidensThePopup", 100, 200, 300, {0, 0, 1024, 768}, {100, 200, 404, 416}},
    // A second monitor left of the primary one: the popup stays on the picker's monitor.
    {"MonitorLeftOfPrimaryKeepsItThere", -200, 300, 80, {-1280, 0, 0, 1024}, {-256, 300, 0, 516}},
    {"MonitorRightOfPrimaryClampsToItsLeftEdge", 1000, 100, 80, {1024, 0, 2048, 768}, {1024, 100, 1280, 316}},
    {"MonitorBelowPrimaryUsesItsBottom", 100, 1500, 80, {0, 768, 1024, 1536}, {100, 1263, 356, 1479}},
};

class PopupLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

}  // namespace

TEST_P(PopupLayoutTest, PlacesTheWindowOnTheMonitor)
{
    const LayoutCase& c = GetParam();
    CColorGrid grid(140, kCell, kMargin);
    CPopupLayout layout = grid.Layout(c.x, c.y, c.nTextWidth, 16, c.rcMonitor, 21);
    EXPECT_EQ(layout.rcWindow, c.rcExpected);
}

INSTANTIATE_TEST_SUITE_P(All, PopupLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(PopupLayout, MoreBoxSpansTheWidthUnderTheGrid)
{
    CColorGrid grid(140, kCell, kMargin);
    CPopupLayout layout = grid.Layout(0, 0, 80, 16, RECT{0, 0, 1024, 768}, 21);
    EXPECT_EQ(layout.rcMoreBox, (RECT{2, 184, 254, 212}));
    EXPECT_EQ(grid.m_rcMoreBox, layout.rcMoreBox);
    layout = grid.Layout(0, 0, 300, 20, RECT{0, 0, 1024, 768}, 21);
    EXPECT_EQ(layout.rcMoreBox, (RECT{2, 184, 302, 216}));
    // At 144 pixels per inch: cells of 27 and a 3-pixel edge.
    CColorGrid large(140, 27, 3);
    layout = large.Layout(0, 0, 120, 24, RECT{0, 0, 1920, 1080}, 32);
    EXPECT_EQ(layout.rcWindow, (RECT{0, 0, 14 * 27 + 6, 10 * 27 + 6 + 9 + 24 + 12 + 2}));
}
