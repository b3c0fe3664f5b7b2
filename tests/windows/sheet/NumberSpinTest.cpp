// The spins beside the sheet's number boxes start from the number their box shows, clamped to
// their range, whatever was typed there since: never from where they stood before.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "module/DialogExports.h"
#include "module/Extension.h"
#include "resources/resource.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/TestModule.h"

TEST(NumberSpinTest, ASpinStartsFromTheNumberItsBoxShowsClampedToItsRange)
{
    struct CPress {
        const wchar_t* pszTyped;  // null: the box as the press before left it
        bool bUp;
        const char16_t* pszShown;
    };
    struct CCase {
        int nTab;
        int nBox;
        int nSpin;
        const char* pszName;
        std::vector<CPress> presses;
    };
    const CCase cases[] = {
        {1, IDC_STYLE_PADDING, IDC_STYLE_PADDING_SPIN, "padding (0 to 100)",
         {{L"500", true, u"100"}, {nullptr, false, u"99"}, {L"500", false, u"99"}, {L"-7", true, u"1"},
          {L"-7", false, u"0"}, {L" 42 ", true, u"43"}}},
        {1, IDC_STYLE_TIME_WIDTH, IDC_STYLE_TIME_WIDTH_SPIN, "time column width (0 to 999)",
         {{L"65535", false, u"998"}, {L"2147483647", true, u"999"}}},
        {2, IDC_DISPLAY_LIMIT, IDC_DISPLAY_LIMIT_SPIN, "limit (0 to 100000)",
         {{L"200000", false, u"99999"}, {L"-1", true, u"1"}}},
    };
    CTessaroExtension object;
    object.m_settings.m_nPadding = 3;
    int nResult = static_cast<int>(CModalDriver::Run(
        CWindowMatch::Sheet(L"Ordalen"), [&] { return INT_PTR{OrdalenRunProperties(&object, nullptr)}; },
        [&](CModalWindow& sheet) {
            for (const CCase& c : cases) {
                SCOPED_TRACE(c.pszName);
                sheet.SelectTab(c.nTab);
                CModalWindow page = sheet.Page();
                for (const CPress& press : c.presses) {
                    if (press.pszTyped) ::SetWindowTextW(page.Control(c.nBox, c.pszName), press.pszTyped);
                    page.SpinPress(c.nSpin, "spin", press.bUp);
                    page.ExpectText(c.nBox, c.pszName, press.pszShown);
                }
            }
            sheet.SelectTab(1);
            CModalWindow style = sheet.Page();
            // A box without a whole number is left to the spin: it counts on from where it stood.
            ::SetWindowTextW(style.Control(IDC_STYLE_PADDING, "padding"), L"wide");
            style.SpinPress(IDC_STYLE_PADDING_SPIN, "spin", true);
            style.ExpectText(IDC_STYLE_PADDING, "padding", u"44");
            sheet.Click(IDOK, "OK");
        }));
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(object.m_settings.m_nPadding, 44);
    EXPECT_EQ(object.m_settings.m_nTimeColumnWidth, 999);
}
