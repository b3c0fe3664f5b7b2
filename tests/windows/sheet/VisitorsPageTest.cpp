// The property sheet's Visitors page in its real modal loop: the visitors' options of the
// object's extra text shown, edited from the keyboard and written back after OK, the link texts
// and the subscription enabled by their flags and by the General page's data source kind, a text
// that holds something else shown disabled and kept, and the page's places and texts.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DataSourceKind.h"
#include "host/BlockFile.h"
#include "host/HostPlatform.h"
#include "module/DialogExports.h"
#include "module/Extension.h"
#include "platform/WinText_win.h"
#include "resources/resource.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/TestModule.h"
#include "tests/windows/sheet/PageLayoutCheck.h"
#include "ui/VisitorsPageRules.h"

namespace {

constexpr int kVisitorsTab = 3;

// Every control that holds an option, with its name for failure texts, in the page's order.
struct COptionControl {
    int nId;
    const char* pszName;
};
const COptionControl kOptionControls[] = {
    {IDC_VISITORS_CALENDAR, "calendar links"},
    {IDC_VISITORS_CALENDAR_TEXT, "calendar file link text"},
    {IDC_VISITORS_WEB_CALENDAR_TEXT, "web calendar link text"},
    {IDC_VISITORS_SUBSCRIBE, "subscription"},
    {IDC_VISITORS_SUBSCRIBE_TEXT, "subscription link text"},
    {IDC_VISITORS_STRUCTURED, "structured data"},
    {IDC_VISITORS_CAPTION, "caption"},
    {IDC_VISITORS_STACK, "stacking width"},
    {IDC_VISITORS_STACK_SPIN, "stacking width spin"},
    {IDC_VISITORS_SEARCH, "search box"},
    {IDC_VISITORS_SEARCH_LABEL, "search box label"},
};

bool IsChecked(CModalWindow& page, int nId, const char* pszName)
{
    return ::SendMessageW(page.Control(nId, pszName), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Which of the option controls take input, as a string of 1 and 0 in kOptionControls' order, and
// whether each box's label (the static right before it) greys with it.
std::string EnabledControls(CModalWindow& page)
{
    std::string str;
    for (const COptionControl& control : kOptionControls) {
        HWND hControl = page.Control(control.nId, control.pszName);
        const bool bEnabled = ::IsWindowEnabled(hControl) != FALSE;
        str += bEnabled ? '1' : '0';
        HWND hLabel = ::GetWindow(hControl, GW_HWNDPREV);
        if (page_layout::ClassOf(hControl) == L"Edit" && page_layout::ClassOf(hLabel) == L"Static") {
            EXPECT_EQ(::IsWindowEnabled(hLabel) != FALSE, bEnabled) << page_layout::Describe(hLabel) << " of " << control.pszName;
        }
    }
    return str;
}

class VisitorsPageTest : public ::testing::Test {
protected:
    static int Run(CTessaroExtension& object, const CModalDriver::Script& script)
    {
        return static_cast<int>(CModalDriver::Run(CWindowMatch::Sheet(L"Ordalen"),
                                                  [&] { return INT_PTR{OrdalenRunProperties(&object, nullptr)}; }, script));
    }

    static CModalWindow ShowVisitors(CModalWindow& sheet)
    {
        sheet.SelectTab(kVisitorsTab);
        EXPECT_EQ(sheet.ActivePageIndex(), kVisitorsTab);
        return sheet.Page();
    }
};

}  // namespace

TEST_F(VisitorsPageTest, EveryOptionIsReachedByItsMnemonicAndOkWritesThem)
{
    CTessaroExtension object;
    object.m_settings.m_nDataSource = DS_JSON_ONLINE;
    int nResult = Run(object, [&](CModalWindow& sheet) {
        for (int i = 0; i < 3; ++i) sheet.CtrlKey(VK_TAB);
        ASSERT_EQ(sheet.ActivePageIndex(), kVisitorsTab) << "Ctrl+Tab three times reaches the fourth page";
        CModalWindow page = sheet.Page();
        EXPECT_EQ(page.FocusedControlId(), IDC_VISITORS_CALENDAR) << "the focus goes to the page's first box";
        EXPECT_EQ(sheet.MnemonicClashes(), "");
        EXPECT_EQ(EnabledControls(page), "10010111110") << "the link texts wait for their flags";
        // A check box's mnemonic checks it (and enables its texts); a label's reaches its box,
        // whose text it selects, so that typing replaces it.
        const struct {
            wchar_t chLetter;
            int nId;
            const char16_t* pszTyped;
        } keys[] = {
            {L'g', IDC_VISITORS_CALENDAR, nullptr},
            {L'f', IDC_VISITORS_CALENDAR_TEXT, u"Into my calendar"},
            {L'w', IDC_VISITORS_WEB_CALENDAR_TEXT, u"Web & more"},
            {L's', IDC_VISITORS_SUBSCRIBE, nullptr},
            {L'k', IDC_VISITORS_SUBSCRIBE_TEXT, u"Follow"},
            {L'm', IDC_VISITORS_STRUCTURED, nullptr},
            {L'p', IDC_VISITORS_CAPTION, u"Concerts 2027"},
            {L'v', IDC_VISITORS_STACK, u"480"},
            {L'r', IDC_VISITORS_SEARCH, nullptr},
            {L'x', IDC_VISITORS_SEARCH_LABEL, u"Find"},
        };
        for (const auto& key : keys) {
            page.AltKey(key.chLetter);
            EXPECT_EQ(page.FocusedControlId(), key.nId) << "Alt+" << static_cast<char>(key.chLetter);
            if (key.pszTyped) page.Type(key.pszTyped);
        }
        for (int nId : {IDC_VISITORS_CALENDAR, IDC_VISITORS_SUBSCRIBE, IDC_VISITORS_STRUCTURED, IDC_VISITORS_SEARCH})
            EXPECT_TRUE(IsChecked(page, nId, "check box")) << nId;
        EXPECT_EQ(EnabledControls(page), "11111111111");
        // The spin counts on from the typed number; Enter in a box is the sheet's OK.
        page.SpinPress(IDC_VISITORS_STACK_SPIN, "stacking width spin", true);
        page.ExpectText(IDC_VISITORS_STACK, "stacking width", u"481");
        page.AltKey(L'x');
        page.Key(VK_RETURN);
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_strExtra,
              u"ordalen:1?calendar=1&calendartext=Into%20my%20calendar&webcalendartext=Web%20%26%20more&subscribe=1&"
              u"subscribetext=Follow&structured=1&caption=Concerts%202027&stack=481&search=1&searchlabel=Find");
}

TEST_F(VisitorsPageTest, TheSubscriptionFollowsTheGeneralPagesKindAndTheTextsTheirFlags)
{
    CTessaroExtension object;
    object.m_settings.m_nDataSource = DS_CSV_LOCAL;
    object.m_settings.m_strExtra = u"ordalen:1?subscribe=1";
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow page = ShowVisitors(sheet);
        EXPECT_TRUE(IsChecked(page, IDC_VISITORS_SUBSCRIBE, "subscription")) << "a stored flag shows, disabled";
        EXPECT_EQ(EnabledControls(page), "10000111110") << "a local CSV file: no subscription";
        page.Click(IDC_VISITORS_CALENDAR, "calendar links");
        page.Click(IDC_VISITORS_SEARCH, "search box");
        EXPECT_EQ(EnabledControls(page), "11100111111");
        // The kind chosen on the General page counts as soon as this page shows again.
        struct {
            int nKind;
            const char* pszEnabled;
        } kinds[] = {
            {DS_MYSQL_ONLINE, "11111111111"}, {DS_NONE, "11100111111"}, {DS_ICAL_ONLINE, "11111111111"},
            {DS_ACCESS_LOCAL, "11100111111"}, {DS_CSV_ONLINE, "11111111111"},
        };
        for (const auto& kind : kinds) {
            sheet.SelectTab(0);
            sheet.Page().ComboSelect(IDC_GENERAL_DATA_SOURCE, "data source", kind.nKind);
            ShowVisitors(sheet);
            EXPECT_EQ(EnabledControls(page), kind.pszEnabled) << "kind " << kind.nKind;
        }
        page.Click(IDC_VISITORS_SUBSCRIBE, "subscription");
        page.Click(IDC_VISITORS_CALENDAR, "calendar links");
        EXPECT_EQ(EnabledControls(page), "10010111111");
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_nDataSource, DS_CSV_ONLINE);
    EXPECT_EQ(object.m_settings.m_strExtra, u"ordalen:1?search=1");
}

TEST_F(VisitorsPageTest, ShowsTheOptionsOfTheExtraTextAndKeepsItsBytesUnlessAnOptionChanged)
{
    // The Display page's options, unknown pairs, odd spellings and values that do not fit: kept.
    const CString strExtra = u"ordalen:1?limit=5&future=x%20y&stack=0480&calendar=1&calendartext=%C3%9Cbernehmen&"
                             u"caption=%3Cb%3E&search=yes&searchlabel=&&odd";
    struct CCase {
        const char* pszName;
        bool bChange;
        bool bCancel;
        CString strAfter;
    };
    const CCase cases[] = {
        {"OK with nothing changed", false, false, strExtra},
        {"Cancel after a change", true, true, strExtra},
        {"OK after a change", true, false,
         u"ordalen:1?limit=5&future=x%20y&stack=0480&calendartext=%C3%9Cbernehmen&caption=%3Cb%3E&search=yes&"
         u"searchlabel=&&odd&structured=1"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTessaroExtension object;
        object.m_settings.m_strExtra = strExtra;
        int nResult = Run(object, [&](CModalWindow& sheet) {
            CModalWindow page = ShowVisitors(sheet);
            EXPECT_TRUE(IsChecked(page, IDC_VISITORS_CALENDAR, "calendar links"));
            page.ExpectText(IDC_VISITORS_CALENDAR_TEXT, "calendar file link text", u"\u00DCbernehmen");
            page.ExpectText(IDC_VISITORS_WEB_CALENDAR_TEXT, "web calendar link text", u"Add to web calendar");
            page.ExpectText(IDC_VISITORS_SUBSCRIBE_TEXT, "subscription link text", u"Subscribe");
            page.ExpectText(IDC_VISITORS_CAPTION, "caption", u"<b>");
            page.ExpectText(IDC_VISITORS_STACK, "stacking width", u"480");
            EXPECT_FALSE(IsChecked(page, IDC_VISITORS_SEARCH, "search box")) << "a flag that does not fit reads as off";
            page.ExpectText(IDC_VISITORS_SEARCH_LABEL, "search box label", u"");
            HWND hSpin = page.Control(IDC_VISITORS_STACK_SPIN, "stacking width spin");
            int nLower = -1, nUpper = -1;
            ::SendMessageW(hSpin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), reinterpret_cast<LPARAM>(&nUpper));
            EXPECT_EQ(nLower, 0);
            EXPECT_EQ(nUpper, 10000);
            EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(hSpin, UDM_GETBUDDY, 0, 0)),
                      page.Control(IDC_VISITORS_STACK, "stacking width"));
            EXPECT_FALSE(page.IsVisible(IDC_VISITORS_FOREIGN, "foreign text line"));
            if (c.bChange) {
                page.Click(IDC_VISITORS_CALENDAR, "calendar links");
                page.Click(IDC_VISITORS_STRUCTURED, "structured data");
            }
            // Leaving the page and coming back changes nothing by itself.
            sheet.SelectTab(2);
            ShowVisitors(sheet);
            sheet.Click(c.bCancel ? IDCANCEL : IDOK, c.bCancel ? "Cancel" : "OK");
        });
        EXPECT_EQ(nResult, c.bCancel ? 2 : 1);
        EXPECT_EQ(object.m_settings.m_strExtra, c.strAfter);
    }
}

TEST_F(VisitorsPageTest, AnExtraTextThatIsNotOursShowsTheOptionsDisabledAndIsKept)
{
    CTessaroExtension object;
    object.m_settings.m_nDataSource = DS_MYSQL_ONLINE;
    const CString strForeign = u"calendar=1&search=1 kept by another program";
    object.m_settings.m_strExtra = strForeign;
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow page = ShowVisitors(sheet);
        EXPECT_EQ(EnabledControls(page), "00000000000");
        EXPECT_FALSE(IsChecked(page, IDC_VISITORS_CALENDAR, "calendar links")) << "the options show their defaults";
        page.ExpectVisible(IDC_VISITORS_FOREIGN, "foreign text line", true);
        page.ExpectEnabled(IDC_VISITORS_FOREIGN, "foreign text line", true);
        EXPECT_NE(page.Text(IDC_VISITORS_FOREIGN, "foreign text line").Find(u"cannot be changed here"), -1);
        // Coming back to the page does not enable what the text keeps from it.
        sheet.SelectTab(0);
        ShowVisitors(sheet);
        EXPECT_EQ(EnabledControls(page), "00000000000");
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_strExtra, strForeign);
}

TEST_F(VisitorsPageTest, ABlockWithoutOptionsLeftWithOkAfterEveryPageKeepsItsBytes)
{
    std::string strBlock, strReason;
    ASSERT_TRUE(ReadWholeFile(std::string(ORDALEN_TEST_DATA) + "/new-object.block", strBlock, &strReason)) << strReason;
    CTessaroExtension object;
    std::string strError;
    ASSERT_TRUE(LoadBlock(object, strBlock, strError)) << strError;
    int nResult = Run(object, [&](CModalWindow& sheet) {
        for (int i = 1; i <= kVisitorsTab; ++i) sheet.SelectTab(i);
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_TRUE(StoreBlock(object) == strBlock) << "the block's bytes changed";
}

TEST_F(VisitorsPageTest, AStackingWidthOutOfItsRangeKeepsThePageShowing)
{
    CTessaroExtension object;
    int nResult = Run(object, [&](CModalWindow& sheet) {
        CModalWindow page = ShowVisitors(sheet);
        ::SetWindowTextW(page.Control(IDC_VISITORS_STACK, "stacking width"), L"10001");
        CString strMessage;
        CModalDriver::Run(CWindowMatch::MessageBox(L"Ordalen"), [&] { sheet.Click(IDOK, "OK"); return INT_PTR{0}; },
                          [&](CModalWindow& box) {
                              strMessage = box.StaticTexts();
                              box.Click(IDOK, "message box OK");
                          });
        EXPECT_EQ(strMessage, u"Enter a whole number from 0 to 10000.");
        ASSERT_TRUE(sheet.IsOpen());
        EXPECT_EQ(sheet.ActivePageIndex(), kVisitorsTab);
        EXPECT_EQ(page.FocusedControlId(), IDC_VISITORS_STACK);
        ::SetWindowTextW(page.Control(IDC_VISITORS_STACK, "stacking width"), L" 0360");
        sheet.Click(IDOK, "OK");
    });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_strExtra, u"ordalen:1?stack=360");
}

TEST_F(VisitorsPageTest, ControlsStandInReadingOrderLevelWithTheirLabelsAndTheirTextsFit)
{
    CTessaroExtension object;
    object.m_settings.m_nDataSource = DS_CSV_ONLINE;
    object.m_settings.m_strExtra = u"ordalen:1?calendar=1&subscribe=1&search=1";
    int nResult = Run(object, [&](CModalWindow& sheet) {
        const std::string strGeneralFont = page_layout::FontOf(sheet.Page().Control(IDC_GENERAL_MONTH_NAMES, "month names"));
        CModalWindow page = ShowVisitors(sheet);
        EXPECT_EQ(page_layout::FontOf(page.Control(IDC_VISITORS_CAPTION, "caption")), strGeneralFont) << "the dialog font";
        ::SetFocus(page.Control(IDC_VISITORS_CALENDAR, "calendar links"));
        EXPECT_EQ(page.TabOrder(10),
                  (std::vector<int>{IDC_VISITORS_CALENDAR_TEXT, IDC_VISITORS_WEB_CALENDAR_TEXT, IDC_VISITORS_SUBSCRIBE,
                                    IDC_VISITORS_SUBSCRIBE_TEXT, IDC_VISITORS_STRUCTURED, IDC_VISITORS_CAPTION,
                                    IDC_VISITORS_STACK, IDC_VISITORS_SEARCH, IDC_VISITORS_SEARCH_LABEL, IDOK}));
        RECT rcPrevious{0, 0, 0, 0};
        for (const CDisplayControl& control : VisitorsControls()) {
            RECT rc = page.ControlRect(control.nControlId, control.pszKey);
            EXPECT_TRUE(rc.top > rcPrevious.top || (rc.top == rcPrevious.top && rc.left >= rcPrevious.right))
                << control.pszKey << " stands before the control that comes before it";
            rcPrevious = rc;
        }
        page_layout::ExpectTidyPage(page, IDC_VISITORS_FOREIGN,
                                    {IDC_VISITORS_CALENDAR_TEXT, IDC_VISITORS_WEB_CALENDAR_TEXT, IDC_VISITORS_SUBSCRIBE_TEXT,
                                     IDC_VISITORS_CAPTION, IDC_VISITORS_STACK, IDC_VISITORS_SEARCH_LABEL});
        sheet.Cancel();
    });
    EXPECT_EQ(nResult, 2);
}

// Pictures for a person to look at: the page with every option on for a server kind, as a
// local source shows it, and disabled for a text that is not ours.
TEST_F(VisitorsPageTest, ScreenshotsOfTheVisitorsPageAndItsDisabledStates)
{
    const struct {
        const char* pszShot;
        int nKind;
        const char16_t* pszExtra;
    } shots[] = {
        {"visitors", DS_MYSQL_ONLINE,
         u"ordalen:1?calendar=1&subscribe=1&subscribetext=Follow%20the%20season&structured=1&caption=Concerts&"
         u"stack=480&search=1&searchlabel=Find%20an%20event"},
        {"visitors-local", DS_CSV_LOCAL, u""},
        {"visitors-foreign", DS_CSV_ONLINE, u"kept by another program"},
    };
    for (const auto& shot : shots) {
        CTessaroExtension object;
        object.m_settings.m_nDataSource = shot.nKind;
        object.m_settings.m_strExtra = shot.pszExtra;
        int nResult = Run(object, [&](CModalWindow& sheet) {
            ShowVisitors(sheet);
            sheet.Screenshot(shot.pszShot);
            sheet.Cancel();
        });
        EXPECT_EQ(nResult, 2);
    }
}
