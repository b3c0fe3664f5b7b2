// The manual's path from the module's path.
#include "ui/HelpFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CHelpCase {
    const char* pszName;
    const char16_t* pszModule;
    const char16_t* pszManual;
};

const CHelpCase kHelpCases[] = {
    {"SixtyFourBitModule", u"C:\\Program Files\\Editor\\Ordalen.qvx64", u"C:\\Program Files\\Editor\\Ordalen.pdf"},
    {"UnicodeModule", u"C:\\Program Files\\Editor\\Ordalen.uqvx", u"C:\\Program Files\\Editor\\Ordalen.pdf"},
    {"PlainModule", u"C:\\Editor\\Ordalen.qvx", u"C:\\Editor\\Ordalen.pdf"},
    {"EveryOccurrenceAnywhere", u"C:\\a.qvx\\b.uqvx64\\Ordalen.uqvx", u"C:\\a.pdf\\b.pdf64\\Ordalen.pdf"},
    {"CaseMatters", u"C:\\Editor\\Ordalen.UQVX", u"C:\\Editor\\Ordalen.UQVX"},
    {"OtherNamesUnchanged", u"C:\\Editor\\Ordalen.dll", u"C:\\Editor\\Ordalen.dll"},
    {"Empty", u"", u""},
};

class HelpFile : public ::testing::TestWithParam<CHelpCase> {};

}  // namespace

TEST_P(HelpFile, ReplacesTheModuleExtensionsByPdf)
{
    EXPECT_EQ(HelpFilePath(GetParam().pszModule), GetParam().pszManual);
}

INSTANTIATE_TEST_SUITE_P(All, HelpFile, ::testing::ValuesIn(kHelpCases),
                         [](const auto& i) { return std::string(i.param.pszName); });
