// The Visitors page's rules: which control holds which of the visitors' options, what the
// controls show, which take input for the flags and the data source kind, and what the extra
// text becomes after the page (alone and after the Display page).
#include "ui/VisitorsPageRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/DataSourceKind.h"
#include "resources/resource.h"

namespace {

const char* const kVisitorsKeys[] = {"calendar", "calendartext", "webcalendartext", "subscribe", "subscribetext",
                                     "structured", "caption", "stack", "search", "searchlabel"};

size_t IndexOf(const char* pszKey)
{
    const std::vector<CDisplayControl>& controls = VisitorsControls();
    for (size_t i = 0; i < controls.size(); ++i)
        if (std::string(controls[i].pszKey) == pszKey) return i;
    ADD_FAILURE() << "no control holds " << pszKey;
    return 0;
}

const CDisplayControl& ControlOf(const char* pszKey) { return VisitorsControls()[IndexOf(pszKey)]; }

std::vector<CString> Shown(const CString& strExtra) { return ShownValues(CPageOptions::Parse(strExtra), VisitorsControls()); }

// The extra text after the page, with the given controls' values changed.
CString AfterEditing(const CString& strExtra, const std::vector<std::pair<const char*, CString>>& changes)
{
    const std::vector<CString> shown = Shown(strExtra);
    std::vector<CString> now = shown;
    for (const auto& change : changes) now[IndexOf(change.first)] = change.second;
    return ExtraTextAfterEditing(strExtra, VisitorsControls(), shown, now);
}

}  // namespace

TEST(VisitorsControls, HoldTheTenVisitorsOptionsInTheTablesOrderWithIdsOfTheirOwn)
{
    const std::vector<CDisplayControl>& controls = VisitorsControls();
    ASSERT_EQ(controls.size(), std::size(kVisitorsKeys));
    const std::vector<COptionInfo>& options = PageOptionTable();
    size_t nOption = 0;
    std::set<int> ids = {IDC_VISITORS_FOREIGN, IDC_DISPLAY_FOREIGN};
    for (const CDisplayControl& control : DisplayControls()) ids.insert(control.nControlId);
    for (size_t i = 0; i < controls.size(); ++i) {
        const CDisplayControl& control = controls[i];
        EXPECT_EQ(std::string(control.pszKey), kVisitorsKeys[i]);
        ASSERT_NE(FindPageOption(control.pszKey), nullptr) << control.pszKey;
        while (nOption < options.size() && std::string(options[nOption].pszKey) != control.pszKey) ++nOption;
        EXPECT_LT(nOption, options.size()) << control.pszKey << " stands out of the table's order";
        ++nOption;
        EXPECT_TRUE(ids.insert(control.nControlId).second) << control.pszKey << ": its id is taken";
        if (control.nSpinId) {
            EXPECT_TRUE(ids.insert(control.nSpinId).second) << control.pszKey << "'s spin";
        }
        for (const CDisplayControl& display : DisplayControls())
            EXPECT_NE(std::string(display.pszKey), control.pszKey) << "on both pages";
    }
}

TEST(VisitorsControls, EveryOptionHasItsKindOfControl)
{
    const struct {
        const char* pszKey;
        EDisplayControlKind eKind;
        int nSpinId;
    } cases[] = {
        {"calendar", EDisplayControlKind::CheckBox, 0},      {"calendartext", EDisplayControlKind::TextBox, 0},
        {"webcalendartext", EDisplayControlKind::TextBox, 0}, {"subscribe", EDisplayControlKind::CheckBox, 0},
        {"subscribetext", EDisplayControlKind::TextBox, 0},  {"structured", EDisplayControlKind::CheckBox, 0},
        {"caption", EDisplayControlKind::TextBox, 0},        {"stack", EDisplayControlKind::NumberBox, IDC_VISITORS_STACK_SPIN},
        {"search", EDisplayControlKind::CheckBox, 0},        {"searchlabel", EDisplayControlKind::TextBox, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ControlKind(ControlOf(c.pszKey)), c.eKind) << c.pszKey;
        EXPECT_EQ(ControlOf(c.pszKey).nSpinId, c.nSpinId) << c.pszKey;
        EXPECT_TRUE(ControlItems(ControlOf(c.pszKey)).empty()) << c.pszKey;
    }
}

TEST(VisitorsShownValues, ShowTheOptionsAsTheirTypesReadThem)
{
    const std::vector<CString> defaults = {u"0", u"Add to calendar", u"Add to web calendar", u"0", u"Subscribe",
                                           u"0", u"",                u"0",                   u"0", u"Search"};
    const struct {
        const char* pszName;
        const char16_t* pszExtra;
        std::vector<CString> shown;
    } cases[] = {
        {"no options", u"", defaults},
        {"every option, among the Display page's",
         u"ordalen:1?searchlabel=Find&limit=5&search=1&stack=480&caption=Events%20%26%20dates&structured=1&"
         u"subscribetext=Follow&subscribe=1&webcalendartext=Google&calendartext=%C3%9Cbernehmen&calendar=1",
         {u"1", u"\u00DCbernehmen", u"Google", u"1", u"Follow", u"1", u"Events & dates", u"480", u"1", u"Find"}},
        {"values that do not fit read as the defaults", u"ordalen:1?stack=10001&calendar=yes&search=2&subscribe=",
         defaults},
        {"an empty text is a value of its own", u"ordalen:1?calendartext=&searchlabel=",
         {u"0", u"", u"Add to web calendar", u"0", u"Subscribe", u"0", u"", u"0", u"0", u""}},
        {"a foreign text shows the defaults", u"calendar=1&stack=300", defaults},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(c.pszExtra), c.shown) << c.pszName;
}

TEST(VisitorsRefusals, TheStackingWidthTakesWholeNumbersFromNoneToTenThousand)
{
    const CDisplayControl& stack = ControlOf("stack");
    for (const char16_t* psz : {u"0", u"480", u"10000", u" 600 ", u"+320"})
        EXPECT_TRUE(RefusalOf(stack, psz).IsEmpty()) << CString(psz);
    for (const char16_t* psz : {u"-1", u"10001", u"480px", u""})
        EXPECT_EQ(RefusalOf(stack, psz), u"Enter a whole number from 0 to 10000.") << CString(psz);
}

TEST(VisitorsEnabled, LinkTextsFollowTheirFlagsAndTheSubscriptionTheServerKinds)
{
    // Flags in the order calendar, subscribe, search; the expected states of every control in the
    // page's order: 1 enabled, 0 disabled.
    const struct {
        const char* pszName;
        const char* pszFlags;
        int nKind;
        const char* pszEnabled;
    } cases[] = {
        {"nothing checked, a local file", "000", DS_CSV_LOCAL, "1000011110"},
        {"nothing checked, a server kind", "000", DS_MYSQL_ONLINE, "1001011110"},
        {"calendar links", "100", DS_NONE, "1110011110"},
        {"subscription checked, a local kind", "010", DS_ACCESS_LOCAL, "1000011110"},
        {"subscription checked, CSV online", "010", DS_CSV_ONLINE, "1001111110"},
        {"subscription checked, JSON online", "010", DS_JSON_ONLINE, "1001111110"},
        {"subscription checked, iCalendar online", "010", DS_ICAL_ONLINE, "1001111110"},
        {"search box", "001", DS_CSV_LOCAL, "1000011111"},
        {"everything, a kind that is none", "111", 99, "1110011111"},
    };
    for (const auto& c : cases) {
        std::vector<CString> values = Shown(u"");
        values[IndexOf("calendar")] = c.pszFlags[0] == '1' ? u"1" : u"0";
        values[IndexOf("subscribe")] = c.pszFlags[1] == '1' ? u"1" : u"0";
        values[IndexOf("search")] = c.pszFlags[2] == '1' ? u"1" : u"0";
        const std::vector<bool> enabled = VisitorsControlsEnabled(values, c.nKind);
        std::string strEnabled;
        for (bool b : enabled) strEnabled += b ? '1' : '0';
        EXPECT_EQ(strEnabled, c.pszEnabled) << c.pszName;
    }
    EXPECT_EQ(VisitorsControlsEnabled({}, DS_CSV_ONLINE), (std::vector<bool>{true, false, false, true, false, true,
                                                                             true, true, true, false}))
        << "missing values read as unchecked";
}

TEST(VisitorsExtraText, AnUntouchedPageGivesBackTheTextByteForByte)
{
    const char16_t* const extras[] = {
        u"",
        u"calendar=1",
        u"ordalen:1?",
        u"ordalen:1?stack=0480&calendar=1&calendar=0&future=x&&odd",
        u"ordalen:1?calendartext=Add%20to%20calendar&searchlabel=%53earch&stack=10001",
        u"ordalen:1?limit=5&caption=%E2%80%A8%3Cscript%3E",
    };
    for (const char16_t* psz : extras) {
        const std::vector<CString> shown = Shown(psz);
        EXPECT_EQ(ExtraTextAfterEditing(psz, VisitorsControls(), shown, shown), psz);
    }
    EXPECT_EQ(AfterEditing(u"ordalen:1?stack=0480", {{"stack", u" 480"}}), u"ordalen:1?stack=0480")
        << "the number it showed, retyped";
}

TEST(VisitorsExtraText, ChangedOptionsAreSetAndEveryOtherPairKept)
{
    const struct {
        const char* pszName;
        const char16_t* pszExtra;
        std::vector<std::pair<const char*, CString>> changes;
        const char16_t* pszAfter;
    } cases[] = {
        {"calendar links with their texts", u"",
         {{"calendar", u"1"}, {"calendartext", u"iCal & Outlook"}, {"webcalendartext", u"\u00DCbernehmen"}},
         u"ordalen:1?calendar=1&calendartext=iCal%20%26%20Outlook&webcalendartext=%C3%9Cbernehmen"},
        {"the Display page's and unknown pairs kept in place", u"ordalen:1?limit=5&future=a%2fb&stack=300&&odd",
         {{"stack", u"+0640"}, {"search", u"1"}}, u"ordalen:1?limit=5&future=a%2fb&stack=640&&odd&search=1"},
        {"a text set back to its default removes its pair", u"ordalen:1?subscribe=1&subscribetext=Follow",
         {{"subscribetext", u"Subscribe"}}, u"ordalen:1?subscribe=1"},
        {"an empty link text is kept as a value", u"", {{"searchlabel", u""}}, u"ordalen:1?searchlabel="},
        {"a caption holding markup and the id placeholder", u"",
         {{"caption", u"<b>$ID$</b>"}}, u"ordalen:1?caption=%3Cb%3E%24ID%24%3C%2Fb%3E"},
        {"no pair left", u"ordalen:1?structured=1", {{"structured", u"0"}}, u""},
        {"a foreign text is never written", u"calendar=0", {{"calendar", u"1"}}, u"calendar=0"},
    };
    for (const auto& c : cases) EXPECT_EQ(AfterEditing(c.pszExtra, c.changes), c.pszAfter) << c.pszName;
}

TEST(VisitorsExtraText, TheDisplayPageAndThisPageLeftWithOkBothLand)
{
    // OK applies the pages in the sheet's order, each to the text as the one before left it.
    const CString strOpened = u"ordalen:1?upcoming=1&caption=Old";
    std::vector<CString> displayNow = ShownValues(CPageOptions::Parse(strOpened));
    displayNow[1] = u"5";  // the limit
    const CString strAfterDisplay = ExtraTextAfterEditing(strOpened, ShownValues(CPageOptions::Parse(strOpened)), displayNow);
    const std::vector<CString> shown = Shown(strOpened);
    std::vector<CString> now = shown;
    now[IndexOf("caption")] = u"New";
    now[IndexOf("structured")] = u"1";
    EXPECT_EQ(ExtraTextAfterEditing(strAfterDisplay, VisitorsControls(), shown, now),
              u"ordalen:1?upcoming=1&caption=New&limit=5&structured=1");
}
