#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RectTestSupport.h"

#include "ui/controls/ColorGrid.h"
#include "ui/controls/ColorPickerRules.h"
#include "ui/controls/NamedColors.h"

TEST(PickerMessages, AreConsecutiveFromUserPlus1001)
{
    EXPECT_EQ(WM_PICKER_SELCHANGE, 0x7E9u);
    EXPECT_EQ(WM_PICKER_DROPDOWN, 0x7EAu);
    EXPECT_EQ(WM_PICKER_CLOSEUP, 0x7EBu);
    EXPECT_EQ(WM_PICKER_SELENDOK, 0x7ECu);
    EXPECT_EQ(WM_PICKER_SELENDCANCEL, 0x7EDu);
}

TEST(PickerSize, HeightIsTheArrowSidePlusTwoEdgesWidthNeverShrinks)
{
    const struct {
        const char* pszName;
        CPickerMetrics metrics;
        int nCurrentWidth, nWidth, nHeight;
    } kCases[] = {
        {"ThumbsDecideAt96", {2, 2, 17, 17}, 100, 100, 21},
        {"NarrowGrowsToTwoArrowsAndEdges", {2, 2, 17, 17}, 10, 38, 21},
        {"FiveEdgesWinOverSmallThumbs", {4, 4, 17, 17}, 10, 48, 28},
        {"TheLargerThumbMakesTheSquare", {2, 2, 15, 19}, 50, 50, 23},
        {"TheLargerEdgeMultipleMakesTheSquare", {2, 5, 10, 10}, 50, 54, 35},
        {"At144", {3, 3, 26, 26}, 90, 90, 32},
    };
    for (const auto& c : kCases) {
        int nWidth = 0, nHeight = 0;
        PickerSize(c.metrics, c.nCurrentWidth, nWidth, nHeight);
        EXPECT_EQ(nWidth, c.nWidth) << c.pszName;
        EXPECT_EQ(nHeight, c.nHeight) << c.pszName;
    }
}

TEST(PickerSize, ArrowSquareSitsAtTheRightInsideTheEdges)
{
    const CPickerMetrics metrics{2, 2, 17, 17};
    EXPECT_EQ(PickerArrowRect(metrics, 100, 21), (RECT{81, 2, 98, 19}));
    EXPECT_EQ(PickerArrowRect(metrics, 38, 21), (RECT{19, 2, 36, 19}));
    RECT rc = PickerArrowRect(CPickerMetrics{3, 3, 26, 26}, 90, 32);
    EXPECT_EQ(rc.right - rc.left, rc.bottom - rc.top);
}

TEST(PickerSwatch, LeavesRoomForTheArrowAndReachesOnePixelLower)
{
    EXPECT_EQ(PickerSwatchRect(RECT{0, 0, 100, 21}, RECT{81, 2, 98, 19}), (RECT{3, 3, 80, 19}));
    EXPECT_EQ(PickerSwatchRect(RECT{10, 5, 60, 30}, RECT{0, 0, 20, 20}), (RECT{13, 8, 37, 28}));
}

TEST(PickerSwatch, ButtonFaceWhenDisabledOrHoldingNoColour)
{
    EXPECT_FALSE(PickerShowsButtonFace(true, 0x000000));
    EXPECT_FALSE(PickerShowsButtonFace(true, 0x00FFFFFF));
    EXPECT_FALSE(PickerShowsButtonFace(true, 0xFF000001));
    EXPECT_TRUE(PickerShowsButtonFace(true, PICKER_NO_COLOR));
    EXPECT_TRUE(PickerShowsButtonFace(false, 0x0000FF));
    EXPECT_TRUE(PickerShowsButtonFace(false, PICKER_NO_COLOR));
}

TEST(PickerSwatch, FillsWithTheLowTwentyFourBitsOfTheValue)
{
    const uint32_t kFace = 0x00C0C0C0;
    const struct {
        bool bEnabled;
        uint32_t crValue;
        uint32_t crFill;
    } cases[] = {
        {true, 0x00336699, 0x00336699},
        {true, 0x01336699, 0x00336699},  // a palette index to a brush
        {true, 0x02336699, 0x00336699},  // a palette colour to a brush
        {true, 0x7F336699, 0x00336699},
        {true, 0xFF000001, 0x00000001},
        {true, 0xFFFFFFFF, 0x00FFFFFF},
        {true, PICKER_NO_COLOR, kFace},
        {false, 0x7F336699, kFace},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickerSwatchColor(c.bEnabled, c.crValue, kFace), c.crFill) << std::hex << c.crValue << " " << c.bEnabled;
}

TEST(RelayPopupNotification, EndsCloseUpFirstSelectionChangesLeaveTheColour)
{
    const struct {
        unsigned int nMessage;
        bool bCloses, bStores;
        std::vector<unsigned int> notices;
    } kCases[] = {
        {WM_PICKER_SELENDOK, true, true, {WM_PICKER_CLOSEUP, WM_PICKER_SELENDOK}},
        {WM_PICKER_SELENDCANCEL, true, true, {WM_PICKER_CLOSEUP, WM_PICKER_SELENDCANCEL}},
        {WM_PICKER_SELCHANGE, false, false, {WM_PICKER_SELCHANGE}},
        // Nothing for what the popup never sends.
        {WM_PICKER_DROPDOWN, false, false, {}},
        {WM_PICKER_CLOSEUP, false, false, {}},
        {0, false, false, {}},
        {0x0111, false, false, {}},
    };
    for (const auto& c : kCases) {
        const CPickerRelay relay = RelayPopupNotification(c.nMessage);
        EXPECT_EQ(relay.bClosesPopup, c.bCloses) << c.nMessage;
        EXPECT_EQ(relay.bStoresColor, c.bStores) << c.nMessage;
        ASSERT_GE(relay.nNotices, 0);
        EXPECT_EQ(std::vector<unsigned int>(relay.nNotice, relay.nNotice + relay.nNotices), c.notices) << c.nMessage;
    }
}

TEST(PopupChoice, OpensWithNoHotCellAndTheColoursCellAsInitial)
{
    CPopupChoice listed(0x00FE00FE);  // Fuchsia
    EXPECT_EQ(listed.m_nHotCell, CELL_NONE);
    EXPECT_EQ(listed.m_nInitialCell, 40);
    EXPECT_EQ(listed.m_crCurrent, 0x00FE00FEu);

    CPopupChoice unlisted(0x00123456);
    EXPECT_EQ(unlisted.m_nInitialCell, CELL_MORE);
    EXPECT_EQ(unlisted.m_crCurrent, 0x00123456u);
}

TEST(PopupChoice, SelectingACellReportsItsColourTheMoreBoxReportsTheInitialOne)
{
    CPopupChoice choice(0x00123456);
    EXPECT_EQ(choice.Select(0), 0x000000u);
    EXPECT_EQ(choice.m_nHotCell, 0);
    EXPECT_EQ(choice.Select(139), 0xEEF5FFu);
    EXPECT_EQ(choice.m_crCurrent, 0xEEF5FFu);
    // The more box: the change reports the initial colour; the current one stays.
    EXPECT_EQ(choice.Select(CELL_MORE), 0x00123456u);
    EXPECT_EQ(choice.m_nHotCell, CELL_MORE);
    EXPECT_EQ(choice.m_crCurrent, 0xEEF5FFu);
}

TEST(PopupChoice, EndsReportTheRightColour)
{
    {  // Enter with no hot cell accepts the initial colour.
        CPopupChoice choice(0x00AB0000);
        EXPECT_FALSE(choice.RunsColorDialog(EPopupEnd::Accept));
        EXPECT_EQ(choice.EndColor(EPopupEnd::Accept), 0x00AB0000u);
        EXPECT_EQ(CPopupChoice::EndMessage(EPopupEnd::Accept), WM_PICKER_SELENDOK);
    }
    {  // Accepting reports the last hot colour cell, also when the mouse left it.
        CPopupChoice choice(0x00AB0000);
        choice.Select(5);
        EXPECT_EQ(choice.EndColor(EPopupEnd::Accept), s_namedColors[5].crColor);
    }
    {  // A cancel, or Escape after moving around, reports the initial colour.
        CPopupChoice choice(0x00AB0000);
        choice.Select(7);
        EXPECT_EQ(choice.EndColor(EPopupEnd::Cancel), 0x00AB0000u);
        EXPECT_EQ(CPopupChoice::EndMessage(EPopupEnd::Cancel), WM_PICKER_SELENDCANCEL);
        choice.Select(8);
        choice.Restore();
        EXPECT_EQ(choice.m_crCurrent, 0x00AB0000u);
    }
}

TEST(PopupChoice, AcceptingTheMoreBoxRunsTheDialogWhoseAnswerDecides)
{
    CPopupChoice choice(0x00AB0000);
    choice.Select(CELL_MORE);
    EXPECT_TRUE(choice.RunsColorDialog(EPopupEnd::Accept));
    EXPECT_FALSE(choice.RunsColorDialog(EPopupEnd::Cancel));
    EXPECT_EQ(choice.AfterColorDialog(EPopupEnd::Accept, true, 0x00010203), EPopupEnd::Accept);
    EXPECT_EQ(choice.EndColor(EPopupEnd::Accept), 0x00010203u);

    CPopupChoice cancelled(0x00AB0000);
    cancelled.Select(3);
    cancelled.Select(CELL_MORE);
    EXPECT_EQ(cancelled.AfterColorDialog(EPopupEnd::Accept, false, 0x00010203), EPopupEnd::Cancel);
    EXPECT_EQ(cancelled.EndColor(EPopupEnd::Cancel), 0x00AB0000u);
}
