#include <gtest/gtest.h>

#include <string>

#include "ui/ResizeAnchors.h"

namespace {

struct AnchorCase {
    const char* pszName;
    uint32_t dwFlags;
    CAnchorRect rcExpected;
};

// A control set up at (10, 20)-(110, 70); the client then grows by (30, 40).
// Its current rectangle differs from the set-up one, so that edges no flag
// names can be seen to keep their current place.
const CAnchorRect kInitial{10, 20, 110, 70};
const CAnchorRect kCurrent{11, 21, 111, 71};

const AnchorCase kAnchorCases[] = {
    {"NoFlagsKeepsEveryEdge", 0, {11, 21, 111, 71}},
    {"RightStretchesWidth", ANCHOR_RIGHT, {11, 21, 140, 71}},
    {"BottomStretchesHeight", ANCHOR_BOTTOM, {11, 21, 111, 110}},
    {"RightAndBottomGrowWithTheDialog", ANCHOR_RIGHT | ANCHOR_BOTTOM, {11, 21, 140, 110}},
    {"LeftMovesSidewaysKeepingWidth", ANCHOR_LEFT, {40, 21, 140, 71}},
    {"TopMovesDownKeepingHeight", ANCHOR_TOP, {11, 60, 111, 110}},
    {"LeftAndTopFollowTheCorner", ANCHOR_LEFT | ANCHOR_TOP, {40, 60, 140, 110}},
    {"RepaintAloneMovesNoEdge", ANCHOR_REPAINT, {11, 21, 111, 71}},
};

class AnchoredRectTest : public ::testing::TestWithParam<AnchorCase> {};

}  // namespace

TEST_P(AnchoredRectTest, PlacesEdgesByFlags)
{
    ANCHOR_ENTRY entry{1006, GetParam().dwFlags, kInitial};
    EXPECT_EQ(AnchoredRect(entry, kCurrent, 30, 40), GetParam().rcExpected);
}

INSTANTIATE_TEST_SUITE_P(All, AnchoredRectTest, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(AnchoredRect, ShrinkingBackToTheSetUpSizeRestoresTheSetUpRectangle)
{
    ANCHOR_ENTRY entry{1, ANCHOR_LEFT | ANCHOR_TOP, kInitial};
    CAnchorRect rcGrown = AnchoredRect(entry, kInitial, 200, 100);
    EXPECT_EQ(AnchoredRect(entry, rcGrown, 0, 0), kInitial);
}

TEST(AnchorMovesControl, AnyOfTheFiveFlags)
{
    EXPECT_FALSE(AnchorMovesControl(0));
    EXPECT_FALSE(AnchorMovesControl(0x20));
    for (uint32_t f : {ANCHOR_RIGHT, ANCHOR_BOTTOM, ANCHOR_LEFT, ANCHOR_TOP, ANCHOR_REPAINT})
        EXPECT_TRUE(AnchorMovesControl(f)) << f;
}

TEST(ReactToSize, MaximisingHidesTheGripRestoringShowsItMinimisingSkipsLayout)
{
    CSizeReaction restored = ReactToSize(0), minimised = ReactToSize(1), maximised = ReactToSize(2);
    EXPECT_EQ(restored.eGrip, EGripChange::Show);
    EXPECT_TRUE(restored.bRelayout);
    EXPECT_EQ(minimised.eGrip, EGripChange::Keep);
    EXPECT_FALSE(minimised.bRelayout);
    EXPECT_EQ(maximised.eGrip, EGripChange::Hide);
    EXPECT_TRUE(maximised.bRelayout);
}

TEST(LayoutTableCount, StopsAtTheEndPair)
{
    const LAYOUT_ENTRY kEmpty[] = {{-1, 0}};
    const LAYOUT_ENTRY kThree[] = {{1006, 3}, {1, 12}, {2, 12}, {-1, 0}};
    const LAYOUT_ENTRY kMinusOneWithFlags[] = {{-1, 3}, {-1, 0}};
    EXPECT_EQ(LayoutTableCount(nullptr), 0);
    EXPECT_EQ(LayoutTableCount(kEmpty), 0);
    EXPECT_EQ(LayoutTableCount(kThree), 3);
    EXPECT_EQ(LayoutTableCount(kMinusOneWithFlags), 1);
}
