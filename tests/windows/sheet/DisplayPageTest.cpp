// The property sheet's Display page in its real modal loop: the page options of the object's
// extra text shown, edited from the keyboard and written back after OK, and a text that holds
// something else shown disabled and kept.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <functional>
#include <string>
#include <vector>

#include "host/BlockFile.h"
#include "host/HostPlatform.h"
#include "module/DialogExports.h"
#include "module/Extension.h"
#include "platform/WinText_win.h"
#include "resources/resource.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/TestModule.h"
#include "tests/windows/sheet/PageLayoutCheck.h"
#include "ui/DisplayPageRules.h"
#include "ui/TimeZoneNames.h"

namespace {

constexpr int kDisplayTab = 2;
const char kLimit[] = "limit";
const char kZone[] = "zone";

// Every control that holds an option, with its name for failure texts.
struct COptionControl {
    int nId;
    const char* pszName;
};
const COptionControl kOptionControls[] = {
    {IDC_DISPLAY_UPCOMING, "upcoming only"}, {IDC_DISPLAY_LIMIT, kLimit},
    {IDC_DISPLAY_LIMIT_SPIN, "limit spin"},  {IDC_DISPLAY_EMPTY, "empty list text"},
    {IDC_DISPLAY_DESCRIPTION, "description"}, {IDC_DISPLAY_COLOUR, "colour"},
    {IDC_DISPLAY_RANGE, "end date"},          {IDC_DISPLAY_ALLDAY, "all-day text"},
    {IDC_DISPLAY_CLOCK, "time format"},       {IDC_DISPLAY_ZONE, kZone},
};

bool IsChecked(CModalWindow& page, int nId, const char* pszName)
{
    return ::SendMessageW(page.Control(nId, pszName), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

class DisplayPageTest : public ::testing::Test {
protected:
    // The object's sheet, as the host opens it; 1 OK, 2 cancelled.
    static int Run(CTessaroExtension& object, const CModalDriver::Script& script)
    {
        return static_cast<int>(CModalDriver::Run(CWindowMatch::Sheet(L"Ordalen"),
                                                  [&] { return INT_PTR{OrdalenRunProperties(&object, nullptr)}; }, script));
    }

    // The Display page, shown by a click on its tab.
    static CModalWindow ShowDisplay(CModalWindow& sheet)
    {
        sheet.SelectTab(kDisplayTab);
        EXPECT_EQ(sheet.ActivePageIndex(), kDisplayTab);
        return sheet.Page();
    }

    // OK or the action pressed while a box holds a value the page refuses: the message box's
    // text, the box closed.
    static CString Refused(const std::function<void()>& fnAction)
    {
        CString strMessage;
        CModalDriver::Run(CWindowMatch::MessageBox(L"Ordalen"), [&] { fnAction(); return INT_PTR{0}; },
                          [&](CModalWindow& box) {
                              strMessage = box.StaticTexts();
                              box.Click(IDOK, "message box OK");
                          });
        return strMessage;
    }
};

}  // namespace

TEST_F(DisplayPageTest, EveryOptionIsReachedByItsMnemonicAndOkWritesThem)
{
    CTessaroExtension object;
    ASSERT_EQ(object.m_settings.m_strExtra, u"") << "a new object has no options";
    int nResult = Run(object, [&](CModalWindow& sheet) {
        sheet.CtrlKey(VK_TAB);
        sheet.CtrlKey(VK_TAB);
        ASSERT_EQ(sheet.ActivePageIndex(), kDisplayTab) << "Ctrl+Tab twice reaches the third page";
        CModalWindow page = sheet.Page();
        EXPECT_EQ(page.FocusedControlId(), IDC_DISPLAY_UPCOMING) << "the focus goes to the page's first box";
        EXPECT_EQ(sheet.MnemonicClashes(), "");
        // A check box's mnemonic checks it; a label's reaches its box, whose text it selects.
        const struct {
            wchar_t chLetter;
            int nId;
            const char16_t* pszTyped;
        } keys[] = {
            {L'u', IDC_DISPLAY_UPCOMING, nullptr}, {L'l', IDC_DISPLAY_LIMIT, u"5"},
            {L'e', IDC_DISPLAY_EMPTY, u"Nothing planned"}, {L'i', IDC_DISPLAY_DESCRIPTION, nullptr},
            {L'c', IDC_DISPLAY_COLOUR, nullptr}, {L'n', IDC_DISPLAY_RANGE, nullptr},
            {L'a', IDC_DISPLAY_ALLDAY, u"All day"}, {L't', IDC_DISPLAY_CLOCK, nullptr},
            {L'z', IDC_DISPLAY_ZONE, u"Europe/Vienna"},
        };
        for (const auto& key : keys) {
            page.AltKey(key.chLetter);
            int nFocus = page.FocusedControlId();
            // The focus in an editable combo box is on its edit box.
            if (HWND hFocus = ::GetFocus(); hFocus && ::GetParent(hFocus) == page.Control(key.nId, "target"))
                nFocus = key.nId;
            EXPECT_EQ(nFocus, key.nId) << "Alt+" << static_cast<char>(key.chLetter);
            if (key.pszTyped) page.Type(key.pszTyped);
        }
        for (int nId : {IDC_DISPLAY_UPCOMING, IDC_DISPLAY_DESCRIPTION, IDC_DISPLAY_COLOUR, IDC_DISPLAY_RANGE})
            EXPECT_TRUE(IsChecked(page, nId, "check box")) << nId;
        // The time format from the keyboard: two entries down is the 24-hour clock.
        page.AltKey(L't');
        page.Key(VK_DOWN);
        page.Key(VK_DOWN);
        page.ExpectText(IDC_DISPLAY_CLOCK, "time format", u"24-hour (14:30)");
        page.AltKey(L'z');
        // Enter in a box is the sheet's OK.
        page.Key(VK_RETURN);
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_strExtra,
              u"ordalen:1?upcoming=1&limit=5&empty=Nothing%20planned&description=1&colour=1&range=1&allday=All%20day&"
              u"clock=24&zone=Europe%2FVienna");
}

TEST_F(DisplayPageTest, ShowsTheOptionsOfTheExtraTextAndKeepsItsBytesUnlessAnOptionChanged)
{
    // Unknown pairs, odd spellings and values that do not fit: kept as they stand.
    const CString strExtra = u"ordalen:1?future=x%20y&limit=007&upcoming=1&empty=None%20today&clock=12&"
                             u"zone=Asia%2FTokyo&colour=yes&&odd";
    struct CCase {
        const char* pszName;
        bool bUncheckUpcoming;
        bool bCancel;
        CString strAfter;
    };
    const CCase cases[] = {
        {"OK with nothing changed", false, false, strExtra},
        {"Cancel after a change", true, true, strExtra},
        {"OK after a change", true, false,
         u"ordalen:1?future=x%20y&limit=007&empty=None%20today&clock=12&zone=Asia%2FTokyo&colour=yes&&odd"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTessaroExtension object;
        object.m_settings.m_strExtra = strExtra;
        int nResult = Run(object, [&](CModalWindow& sheet) {
            CModalWindow page = ShowDisplay(sheet);
            EXPECT_TRUE(IsChecked(page, IDC_DISPLAY_UPCOMING, "upcoming only"));
            page.ExpectText(IDC_DISPLAY_LIMIT, kLimit, u"7");
            page.ExpectText(IDC_DISPLAY_EMPTY, "empty list text", u"None today");
            EXPECT_FALSE(IsChecked(page, IDC_DISPLAY_COLOUR, "colour")) << "a flag that does not fit reads as off";
            EXPECT_FALSE(IsChecked(page, IDC_DISPLAY_DESCRIPTION, "description"));
            page.ExpectText(IDC_DISPLAY_ALLDAY, "all-day text", u"");
            EXPECT_EQ(page.ComboItems(IDC_DISPLAY_CLOCK, "time format"),
                      (std::vector<CString>{u"As typed", u"12-hour (2:30 PM)", u"24-hour (14:30)"}));
            EXPECT_EQ(page.ComboSelection(IDC_DISPLAY_CLOCK, "time format"), 1);
            page.ExpectText(IDC_DISPLAY_ZONE, kZone, u"Asia/Tokyo");
            const std::vector<CString> zones = page.ComboItems(IDC_DISPLAY_ZONE, kZone);
            ASSERT_EQ(zones.size(), kTimeZoneNameCount);
            EXPECT_EQ(zones.front(), u"") << "the visitor's own clock first";
            for (size_t i = 0; i < zones.size(); ++i) EXPECT_EQ(zones[i], kTimeZoneNames[i]) << "in the list's order";
            // The spin's range is the option's, attached to the box before it.
            HWND hSpin = page.Control(IDC_DISPLAY_LIMIT_SPIN, "limit spin");
            int nLower = -1, nUpper = -1;
            ::SendMessageW(hSpin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), reinterpret_cast<LPARAM>(&nUpper));
            EXPECT_EQ(nLower, 0);
            EXPECT_EQ(nUpper, 100000);
            EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(hSpin, UDM_GETBUDDY, 0, 0)), page.Control(IDC_DISPLAY_LIMIT, kLimit));
            EXPECT_FALSE(page.IsVisible(IDC_DISPLAY_FOREIGN, "foreign text line"));
            if (c.bUncheckUpcoming) page.Click(IDC_DISPLAY_UPCOMING, "upcoming only");
            // Leaving the page and coming back changes nothing by itself.
            sheet.SelectTab(0);
            sheet.SelectTab(kDisplayTab);
            sheet.Click(c.bCancel ? IDCANCEL : IDOK, c.bCancel ? "Cancel" : "OK");
        });
        EXPECT_EQ(nResult, c.bCancel ? 2 : 1);
        EXPECT_EQ(object.m_settings.m_strExtra, c.strAfter);
    }
}

TEST_F(DisplayPageTest, AnExtraTextThatIsNotOursShowsTheOptionsDisabledAndIsKept)
{
    CTessaroExtension object;
    const CString strForeign = u"upcoming=1&limit=5 \u00FCber \U0001F600";
    object.m_settings.m_strExtra = strForeign;
    int nResult = Run(object, [&](CModalWindow& sheet) {
        sheet.CtrlKey(VK_TAB);
        sheet.CtrlKey(VK_TAB);
        ASSERT_EQ(sheet.ActivePageIndex(), kDisplayTab);
        CModalWindow page = sheet.Page();
        EXPECT_EQ(::GetFocus(), reinterpret_cast<HWND>(::SendMessageW(sheet.Handle(), PSM_GETTABCONTROL, 0, 0)))
            << "a page without a box that takes the focus leaves it on the tabs";
        for (const COptionControl& control : kOptionControls) page.ExpectEnabled(control.nId, control.pszName, false);
        EXPECT_FALSE(IsChecked(page, IDC_DISPLAY_UPCOMING, "upcoming only")) << "the options show their defaults";
        page.ExpectText(IDC_DISPLAY_LIMIT, kLimit, u"0");
        page.ExpectVisible(IDC_DISPLAY_FOREIGN, "foreign text line", true);
        page.ExpectEnabled(IDC_DISPLAY_FOREIGN, "foreign text line", true);
        EXPECT_NE(page.Text(IDC_DISPLAY_FOREIGN, "foreign text line").Find(u"cannot be changed here"), -1);
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_strExtra, strForeign);
}

TEST_F(DisplayPageTest, ABlockWithoutOptionsLeftWithOkAfterEveryPageKeepsItsBytes)
{
    std::string strBlock, strReason;
    ASSERT_TRUE(ReadWholeFile(std::string(ORDALEN_TEST_DATA) + "/new-object.block", strBlock, &strReason)) << strReason;
    CTessaroExtension object;
    std::string strError;
    ASSERT_TRUE(LoadBlock(object, strBlock, strError)) << strError;
    int nResult = Run(object, [&](CModalWindow& sheet) {
        sheet.SelectTab(1);
        CModalWindow page = ShowDisplay(sheet);
        EXPECT_FALSE(IsChecked(page, IDC_DISPLAY_UPCOMING, "upcoming only"));
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_strExtra, u"");
    EXPECT_TRUE(StoreBlock(object) == strBlock) << "the block's bytes changed";
}

TEST_F(DisplayPageTest, ALimitOutOfItsRangeKeepsThePageShowingWithTheFocusOnIt)
{
    CTessaroExtension object;
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow page = ShowDisplay(sheet);
        for (const wchar_t* pszRefused : {L"100001", L"-1", L"five"}) {
            SCOPED_TRACE(FromWinText(pszRefused).ToUtf8());
            ::SetWindowTextW(page.Control(IDC_DISPLAY_LIMIT, kLimit), pszRefused);
            CString strMessage = Refused([&] { sheet.Click(IDOK, "OK"); });
            EXPECT_EQ(strMessage, u"Enter a whole number from 0 to 100000.");
            ASSERT_TRUE(sheet.IsOpen());
            EXPECT_EQ(sheet.ActivePageIndex(), kDisplayTab);
            EXPECT_EQ(page.FocusedControlId(), IDC_DISPLAY_LIMIT);
        }
        // Leaving by the keys is refused the same way.
        EXPECT_FALSE(Refused([&] { sheet.CtrlKey(VK_TAB, true); }).IsEmpty());
        EXPECT_EQ(sheet.ActivePageIndex(), kDisplayTab);
        // The spin counts from the number in the box.
        ::SetWindowTextW(page.Control(IDC_DISPLAY_LIMIT, kLimit), L"11");
        page.SpinPress(IDC_DISPLAY_LIMIT_SPIN, "limit spin", true);
        page.ExpectText(IDC_DISPLAY_LIMIT, kLimit, u"12");
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_strExtra, u"ordalen:1?limit=12");
}

TEST_F(DisplayPageTest, ControlsStandInReadingOrderLevelWithTheirLabelsAndTheirTextsFit)
{
    CTessaroExtension object;
    int nResult = Run(object, [&](CModalWindow& sheet) {
        const std::string strGeneralFont = page_layout::FontOf(sheet.Page().Control(IDC_GENERAL_MONTH_NAMES, "month names"));
        CModalWindow page = ShowDisplay(sheet);
        EXPECT_EQ(page_layout::FontOf(page.Control(IDC_DISPLAY_EMPTY, "empty list text")), strGeneralFont) << "the dialog font";
        // Tab goes row by row, left to right, from the first box to the sheet's OK.
        ::SetFocus(page.Control(IDC_DISPLAY_UPCOMING, "upcoming only"));
        EXPECT_EQ(page.TabOrder(9), (std::vector<int>{IDC_DISPLAY_LIMIT, IDC_DISPLAY_EMPTY, IDC_DISPLAY_DESCRIPTION,
                                                      IDC_DISPLAY_COLOUR, IDC_DISPLAY_RANGE, IDC_DISPLAY_ALLDAY,
                                                      IDC_DISPLAY_CLOCK, IDC_DISPLAY_ZONE, IDOK}));
        // The rules' controls are the template's, in its order: each below the one before, or
        // on its row to the right of it.
        RECT rcPrevious{0, 0, 0, 0};
        for (const CDisplayControl& control : DisplayControls()) {
            RECT rc = page.ControlRect(control.nControlId, control.pszKey);
            EXPECT_TRUE(rc.top > rcPrevious.top || (rc.top == rcPrevious.top && rc.left >= rcPrevious.right))
                << control.pszKey << " stands before the control that comes before it";
            rcPrevious = rc;
        }
        // Every control inside the page, none overlapping another, every caption fitting (the
        // line about a foreign text on two), each label level with its box, to its left.
        page_layout::ExpectTidyPage(page, IDC_DISPLAY_FOREIGN,
                                    {IDC_DISPLAY_LIMIT, IDC_DISPLAY_EMPTY, IDC_DISPLAY_ALLDAY, IDC_DISPLAY_CLOCK, IDC_DISPLAY_ZONE});
        sheet.Cancel();
    });
    EXPECT_EQ(nResult, 2);
}

// Pictures for a person to look at, at the screen's resolution (the GUI runner sets 96 pixels
// per inch, or another for a run of its own).
TEST_F(DisplayPageTest, ScreenshotsOfTheDisplayPageAndItsDisabledState)
{
    const struct {
        const char* pszShot;
        const char16_t* pszExtra;
    } shots[] = {
        {"display", u"ordalen:1?upcoming=1&limit=5&empty=No%20events%20planned&description=1&clock=24&"
                    u"zone=Europe%2FVienna"},
        {"display-foreign", u"kept by another program"},
    };
    for (const auto& shot : shots) {
        CTessaroExtension object;
        object.m_settings.m_strExtra = shot.pszExtra;
        int nResult = Run(object, [&](CModalWindow& sheet) {
            ShowDisplay(sheet);
            sheet.Screenshot(shot.pszShot);
            sheet.Cancel();
        });
        EXPECT_EQ(nResult, 2);
    }
}
