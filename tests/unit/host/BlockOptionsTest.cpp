// The block tool's page options: "options.KEY=VALUE" set through CPageOptions into m_strExtra,
// shown after the stored settings, refused with a message naming the key and what it takes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/PageOptions.h"
#include "core/Settings.h"
#include "host/BlockEdit.h"
#include "host/BlockOptions.h"

namespace {

// The lines of show after the stored settings: those of the options.
std::string OptionLines(const CSettings& x)
{
    const std::string strShown = ShowSettings(x);
    const size_t nStart = strShown.find("\noptions.");
    return nStart == std::string::npos ? std::string() : strShown.substr(nStart + 1);
}

CSettings Assigned(std::initializer_list<const char*> assignments)
{
    CSettings x = DefaultSettings();
    for (const char* psz : assignments) {
        std::string strError;
        EXPECT_TRUE(ApplyAssignment(x, psz, strError)) << psz << ": " << strError;
    }
    return x;
}

TEST(BlockOptions, SetWritesThePairsAndShowListsThemDecoded)
{
    const CSettings x = Assigned({"options.upcoming=1", "options.limit=005", "options.empty=No events & more",
                                  "options.zone=Europe/Vienna", "options.allday=tab\there"});
    EXPECT_EQ(x.m_strExtra, u"ordalen:1?upcoming=1&limit=5&empty=No%20events%20%26%20more&zone=Europe%2FVienna&allday=tab%09here");
    EXPECT_EQ(OptionLines(x), "options.upcoming=1\n"
                              "options.limit=5\n"
                              "options.empty=No events & more\n"
                              "options.zone=Europe/Vienna\n"
                              "options.allday=tab\\x09here\n");
    EXPECT_NE(ShowSettings(x).find("\nm_strExtra=ordalen:1?upcoming=1&limit=5&"), std::string::npos);
}

TEST(BlockOptions, ADefaultRemovesItsPairAndTheLastLeavesNoText)
{
    CSettings x = Assigned({"options.upcoming=1", "options.clock=24", "options.upcoming=0"});
    EXPECT_EQ(x.m_strExtra, u"ordalen:1?clock=24");
    std::string strError;
    ASSERT_TRUE(ApplyAssignment(x, "options.clock=", strError)) << strError;
    EXPECT_EQ(x.m_strExtra, u"");
    EXPECT_EQ(OptionLines(x), "");
}

// Pairs this version does not know, odd spellings and values that do not fit stay as they stood
// through a set of another key; show lists every pair (a piece without "=" is none).
TEST(BlockOptions, UnknownPairsAreKeptAndShown)
{
    CSettings x = Assigned({"m_strExtra=ordalen:1?future=x%20y&limit=007&odd&Upper=1&clock=13"});
    std::string strError;
    ASSERT_TRUE(ApplyAssignment(x, "options.upcoming=1", strError)) << strError;
    EXPECT_EQ(x.m_strExtra, u"ordalen:1?future=x%20y&limit=007&odd&Upper=1&clock=13&upcoming=1");
    EXPECT_EQ(OptionLines(x), "options.future=x y\n"
                              "options.limit=007\n"
                              "options.Upper=1\n"
                              "options.clock=13\n"
                              "options.upcoming=1\n");
}

struct CRefusal {
    const char* pszAssignment;
    const char* pszMessagePart;  // what the message says, beside the key
};

const CRefusal kRefusals[] = {
    {"options.limit=-1", "options.limit: '-1' does not fit: write a whole number from 0 to 100000"},
    {"options.limit=100001", "a whole number from 0 to 100000"},
    {"options.limit=abc", "a whole number from 0 to 100000"},
    {"options.limit= 5", "a whole number from 0 to 100000"},
    {"options.limit=", "a whole number from 0 to 100000"},
    {"options.refresh=10081", "options.refresh: '10081' does not fit: write a whole number from 0 to 10080"},
    {"options.upcoming=2", "options.upcoming: '2' does not fit: write a flag, 0 or 1"},
    {"options.colour=yes", "a flag, 0 or 1"},
    {"options.clock=13", "options.clock: '13' does not fit: write one of \"\", \"12\" or \"24\""},
    {"options.nope=1", "unknown page option 'options.nope'"},
    {"options.Limit=5", "unknown page option 'options.Limit'"},
    {"options.=1", "unknown page option 'options.'"},
    {"options.limit+=1", "options.limit holds one value: write options.limit=VALUE"},
    {"options.limit[0]=1", "options.limit holds one value"},
    {"options.limit", "options.limit holds one value"},
};

class OptionRefusal : public ::testing::TestWithParam<CRefusal> {};

TEST_P(OptionRefusal, NamesTheKeyAndWhatItTakesAndChangesNothing)
{
    CSettings x = Assigned({"options.limit=3"});
    const std::string strBefore = ShowSettings(x);
    std::string strError;
    EXPECT_FALSE(ApplyAssignment(x, GetParam().pszAssignment, strError));
    EXPECT_NE(strError.find(GetParam().pszMessagePart), std::string::npos) << strError;
    EXPECT_EQ(ShowSettings(x), strBefore);
}

INSTANTIATE_TEST_SUITE_P(BlockOptions, OptionRefusal, ::testing::ValuesIn(kRefusals));

// An extra text that does not begin with the marker is not ours: every option is refused, the
// text kept byte for byte, and show lists no options.
TEST(BlockOptions, AForeignExtraTextRefusesEveryOptionAndIsKept)
{
    for (const char* pszForeign : {"upcoming=1&limit=5", "ordalen:2?upcoming=1", " ordalen:1?limit=1"}) {
        CSettings x = Assigned({(std::string("m_strExtra=") + pszForeign).c_str()});
        for (const COptionInfo& info : PageOptionTable()) {
            std::string strError;
            EXPECT_FALSE(ApplyAssignment(x, std::string("options.") + info.pszKey + "=1", strError)) << info.pszKey;
            EXPECT_NE(strError.find("m_strExtra holds a text that is not page options"), std::string::npos) << strError;
        }
        EXPECT_EQ(x.m_strExtra.ToUtf8(), pszForeign);
        EXPECT_EQ(OptionLines(x), "");
    }
}

TEST(BlockOptions, HelpListsEveryOptionWithItsTypeRangeAndDefault)
{
    const std::string strHelp = DescribeOptions();
    // The names stand in a column as wide as the longest; a text's default is quoted.
    for (const char* pszLine : {"  options.upcoming        a flag, 0 or 1; default 0\n",
                                "  options.limit           a whole number from 0 to 100000; default 0\n",
                                "  options.empty           any text; default empty\n",
                                "  options.clock           one of \"\", \"12\" or \"24\"; default \"\"\n",
                                "  options.refresh         a whole number from 0 to 10080; default 15\n",
                                "  options.webcalendartext any text; default \"Add to web calendar\"\n",
                                "  options.stack           a whole number from 0 to 10000; default 0\n"})
        EXPECT_NE(strHelp.find(pszLine), std::string::npos) << pszLine << strHelp;
    int nLines = 0;
    for (char ch : strHelp) nLines += ch == '\n';
    EXPECT_EQ(nLines, static_cast<int>(PageOptionTable().size()));
}

}  // namespace
