#include <gtest/gtest.h>

#include <string>

#include "ui/EventLink.h"
#include "ui/PageTree.h"

namespace {

// Pages at the top and two levels down, names in mixed case, one page
// without a name.
const char16_t kSite[] =
    u"<site name=\"Site\">"
    u"<page name=\"About\" url=\"./about.html\"/>"
    u"<folder name=\"News\"><folder name=\"Old\">"
    u"<page name=\"2024\" url=\"./news/old/2024.html\"/>"
    u"<page name=\"Deep.Page\" url=\"./deep.page.html\"/>"
    u"</folder></folder>"
    u"<page url=\"./nameless.html\"/>"
    u"</site>";

struct CPageNameCase {
    const char* pszName;
    const char16_t* pszUrl;
    const char16_t* pszPage;
};

class PageNameFromUrlTest : public ::testing::TestWithParam<CPageNameCase> {};

TEST_P(PageNameFromUrlTest, TakesTheLastPathPartWithoutItsLastExtension)
{
    EXPECT_EQ(PageNameFromUrl(GetParam().pszUrl), CString(GetParam().pszPage));
}

const CPageNameCase kPageNameCases[] = {
    {"TopLevelPage", u"./about.html", u"about"},
    {"NestedPage", u"./news/old/2024.html", u"2024"},
    {"ParentFolder", u"../about.html", u"about"},
    {"OnlyTheLastDotCuts", u"./deep.page.html", u"deep.page"},
    {"NoExtension", u"./about", u"about"},
    {"DotInAFolderOnly", u"./v1.2/about", u"about"},
    {"NoSlashAtAll", u"about.html", u"about"},
    {"EndsInASlash", u"./news/", u""},
    {"BareCurrentFolder", u"./", u""},
    {"LeadingDotFile", u"./.hidden", u""},
    {"Empty", u"", u""},
};

INSTANTIATE_TEST_SUITE_P(All, PageNameFromUrlTest, ::testing::ValuesIn(kPageNameCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

struct COpeningCase {
    const char* pszName;
    const char16_t* pszUrl;
    ELinkMode eMode;
    const char16_t* pszPage;  // page mode: the name shown
};

class ClassifyLinkTest : public ::testing::TestWithParam<COpeningCase> {
protected:
    void SetUp() override { m_doc.Parse(kSite); }
    CXmlDocument m_doc;
};

TEST_P(ClassifyLinkTest, ChoosesTheModeThatShowsWhatIsStored)
{
    const COpeningCase& c = GetParam();
    CLinkOpening opening = ClassifyLink(c.pszUrl, &m_doc);
    EXPECT_TRUE(opening.bHasAddress);
    EXPECT_EQ(opening.eMode, c.eMode);
    EXPECT_EQ(opening.nLinkKind, c.eMode == ELinkMode::Page ? LINK_KIND_PAGE : LINK_KIND_EXTERNAL)
        << "the \"Link to:\" item must match the mode shown";
    if (c.eMode == ELinkMode::Page) {
        EXPECT_EQ(opening.strPage, CString(c.pszPage));
    }
}

const COpeningCase kOpeningCases[] = {
    {"WebAddress", u"https://example.org/events", ELinkMode::External, nullptr},
    {"MailAddress", u"mailto:events@example.org", ELinkMode::External, nullptr},
    {"SchemeWinsOverAPageName", u"file:./about.html", ELinkMode::External, nullptr},
    {"ColonAnywhere", u"./about.html?at=10:30", ELinkMode::External, nullptr},
    {"PageOfTheSiteIgnoringCase", u"./about.html", ELinkMode::Page, u"about"},
    {"PageOfTheSiteWrittenInCapitals", u"./ABOUT.HTML", ELinkMode::Page, u"ABOUT"},
    {"PageDeepInAFolder", u"./news/old/2024.html", ELinkMode::Page, u"2024"},
    {"PageNameWithADot", u"./deep.page.html", ELinkMode::Page, u"deep.page"},
    {"FolderIsNamedLikeAPage", u"./news.html", ELinkMode::Page, u"news"},
    {"RelativeWithoutDotSlash", u"about.html", ELinkMode::External, nullptr},
    {"IndexPage", u"index.html", ELinkMode::External, nullptr},
    {"Anchor", u"#program", ELinkMode::External, nullptr},
    {"DeletedPage", u"./gone.html", ELinkMode::External, nullptr},
    {"NoNameMatchesTheNamelessPage", u"./news/", ELinkMode::External, nullptr},
    {"Blank", u" ", ELinkMode::External, nullptr},
};

INSTANTIATE_TEST_SUITE_P(All, ClassifyLinkTest, ::testing::ValuesIn(kOpeningCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(ClassifyLink, AnEmptyAddressIsANewLinkInPageMode)
{
    CXmlDocument doc;
    doc.Parse(kSite);
    CLinkOpening opening = ClassifyLink(u"", &doc);
    EXPECT_FALSE(opening.bHasAddress);
    EXPECT_EQ(opening.nLinkKind, LINK_KIND_PAGE);
}

TEST(ClassifyLink, WithoutASiteNoAddressIsAPage)
{
    CXmlDocument empty;
    for (CXmlDocument* pSite : {static_cast<CXmlDocument*>(nullptr), &empty}) {
        CLinkOpening opening = ClassifyLink(u"./about.html", pSite);
        EXPECT_TRUE(opening.bHasAddress);
        EXPECT_EQ(opening.eMode, ELinkMode::External) << (pSite ? "empty site" : "no site");
    }
}

struct CKindCase {
    const char* pszName;
    int nKind;
    const char16_t* pszUrlBefore;
    const char16_t* pszUrlAfter;
    const char16_t* pszPageAfter;
    bool bSetsMode;
    ELinkMode eMode;
    ELinkFocus eFocus;
};

class ApplyLinkKindTest : public ::testing::TestWithParam<CKindCase> {};

TEST_P(ApplyLinkKindTest, SetsTheAddressPageAndFocus)
{
    const CKindCase& c = GetParam();
    CString strUrl = c.pszUrlBefore;
    CString strPage = u"About";
    CLinkChange change = ApplyLinkKindToFields(c.nKind, strUrl, strPage);
    EXPECT_EQ(strUrl, CString(c.pszUrlAfter));
    EXPECT_EQ(strPage, CString(c.pszPageAfter));
    EXPECT_EQ(change.bSetsMode, c.bSetsMode);
    if (c.bSetsMode) {
        EXPECT_EQ(change.eMode, c.eMode);
    }
    EXPECT_EQ(change.eFocus, c.eFocus);
}

const char16_t kPlaceholder[] = u"Click 'Select' to choose a page";
const CKindCase kKindCases[] = {
    {"ExternalFromEmpty", 0, u"", u"http://", u"About", true, ELinkMode::External, ELinkFocus::UrlEdit},
    {"ExternalKeepsAChosenPage", 0, u"./about.html", u"./about.html", u"About", true, ELinkMode::External,
     ELinkFocus::UrlEdit},
    {"ExternalReplacesAnyOtherAddress", 0, u"https://example.org", u"http://", u"About", true,
     ELinkMode::External, ELinkFocus::UrlEdit},
    {"ExternalReplacesARelativeAddress", 0, u"index.html", u"http://", u"About", true, ELinkMode::External,
     ELinkFocus::UrlEdit},
    {"PageDiscardsATypedAddress", 1, u"https://example.org", u"", kPlaceholder, true, ELinkMode::Page,
     ELinkFocus::SelectButton},
    {"PageDiscardsAChosenPage", 1, u"./about.html", u"", kPlaceholder, true, ELinkMode::Page,
     ELinkFocus::SelectButton},
    {"NoSelectionOnlyMovesTheFocus", -1, u"https://example.org", u"https://example.org", u"About", false,
     ELinkMode::External, ELinkFocus::UrlEdit},
    {"UnknownKindOnlyMovesTheFocus", 2, u"./about.html", u"./about.html", u"About", false, ELinkMode::External,
     ELinkFocus::UrlEdit},
};

INSTANTIATE_TEST_SUITE_P(All, ApplyLinkKindTest, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(ApplyLinkKind, PlaceholderIsTheOneThePageDialogIgnores)
{
    CString strUrl;
    CString strPage;
    ApplyLinkKindToFields(LINK_KIND_PAGE, strUrl, strPage);
    EXPECT_FALSE(IsInitialPageName(strPage)) << "the placeholder must not preselect a page";
}

TEST(LinkLabel, NamesTheSharedPlaceWithAMnemonic)
{
    EXPECT_EQ(CString(LinkLabel(ELinkMode::External)), CString(u"&URL:"));
    EXPECT_EQ(CString(LinkLabel(ELinkMode::Page)), CString(u"&Page:"));
}

TEST(TakeChosenPage, TakesTheNameAndAddressAndTheModeOfAPage)
{
    CXmlDocument doc;
    doc.Parse(kSite);
    CString strUrl = u"http://";
    CString strPage = kPlaceholder;
    int nKind = LINK_KIND_EXTERNAL;
    TakeChosenPage(doc.FindElementByName(u"2024", nullptr), strUrl, strPage, nKind);
    EXPECT_EQ(strPage, CString(u"2024"));
    EXPECT_EQ(strUrl, CString(u"./news/old/2024.html"));
    EXPECT_EQ(nKind, LINK_KIND_PAGE);

    // A page that lost its name or address: the fields show exactly what it has.
    TakeChosenPage(doc.FindElementByName(u"", nullptr), strUrl, strPage, nKind);
    EXPECT_EQ(strPage, CString(u""));
    EXPECT_EQ(strUrl, CString(u"./nameless.html"));

    strUrl = u"./about.html";
    strPage = u"about";
    nKind = LINK_KIND_EXTERNAL;
    TakeChosenPage(nullptr, strUrl, strPage, nKind);
    EXPECT_EQ(strUrl, CString(u"./about.html")) << "no element: the fields stay";
    EXPECT_EQ(strPage, CString(u"about"));
    EXPECT_EQ(nKind, LINK_KIND_PAGE);
}

// The round trips a person makes, through the rules in the order the editor runs them.
TEST(EventLinkRoundTrip, ChosenPageSurvivesASwitchToExternalAndBack)
{
    CXmlDocument doc;
    doc.Parse(kSite);
    CString strUrl;
    CString strPage;
    int nKind = ClassifyLink(strUrl, &doc).nLinkKind;
    ApplyLinkKindToFields(nKind, strUrl, strPage);
    EXPECT_EQ(strPage, CString(kPlaceholder));
    TakeChosenPage(doc.FindElementByName(u"about", nullptr), strUrl, strPage, nKind);
    ApplyLinkKindToFields(LINK_KIND_EXTERNAL, strUrl, strPage);
    EXPECT_EQ(strUrl, CString(u"./about.html")) << "the chosen page's address stays in the URL box";
    // The address now opens as that page again.
    CLinkOpening opening = ClassifyLink(strUrl, &doc);
    EXPECT_EQ(opening.eMode, ELinkMode::Page);
    EXPECT_EQ(opening.strPage, CString(u"about"));
}

}  // namespace
