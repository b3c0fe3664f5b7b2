// Decoding the author's site file and describing the tree the object read.
#include <gtest/gtest.h>

#include <string>

#include "core/XmlDocument.h"
#include "host/SiteText.h"

namespace {

struct CDecodeCase {
    const char* pszName;
    std::string bytes;
    std::u16string text;
};

class DecodeCase : public ::testing::TestWithParam<CDecodeCase> {};

TEST_P(DecodeCase, GivesTheText)
{
    EXPECT_EQ(DecodeTextFile(GetParam().bytes).Str(), GetParam().text);
}

const CDecodeCase kDecodeCases[] = {
    {"Utf8WithoutMark", "<s a=\"\xC3\xA9\"/>", u"<s a=\"\u00E9\"/>"},
    {"Utf8MarkIsDropped", "\xEF\xBB\xBF<s/>", u"<s/>"},
    {"Utf16LittleEndian", std::string("\xFF\xFE<\0\xE9\0\x3D\xD8\x00\xDE", 10), u"<\u00E9\U0001F600"},
    {"Utf16BigEndian", std::string("\xFE\xFF\0<\0s\x20\xAC\xD8\x3D\xDE\x00", 12), u"<s\u20AC\U0001F600"},
    {"Utf16BigEndianLoneLastByte", std::string("\xFE\xFF\0<\x20", 5), u"<\uFFFD"},
    {"Utf16LoneLastByte", std::string("\xFF\xFE<\0s", 5), u"<\uFFFD"},
    {"IllFormedUtf8", "<s a=\"\xFF\"/>", u"<s a=\"\uFFFD\"/>"},
    {"Empty", "", u""},
    {"OnlyAMark", "\xFF\xFE", u""},
};

INSTANTIATE_TEST_SUITE_P(SiteText, DecodeCase, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(SiteText, DescribesTheTreeIndentedWithAttributesInWrittenOrder)
{
    CXmlDocument doc;
    doc.Parse(u"<site><folder name=\"A\" url=\"\"><page url=\"b.html\" name=\"B\"/></folder>"
              u"<page name=\"C\"></page>></site>");
    EXPECT_EQ(DescribeSiteTree(doc.m_root),
              "site\n"
              "   folder name=\"A\" url=\"\"\n"
              "      page url=\"b.html\" name=\"B\"\n"
              "   page name=\"C\"\n"
              "   (no name)\n");
    EXPECT_EQ(doc.GetNextChild(&doc.m_root), nullptr) << "the cursors are not moved";
}

// A value cannot start a terminal's escape sequence, forge a line of the tree or reorder it.
TEST(SiteText, NamesAndValuesAreShownOnOneLineWithControlsEscaped)
{
    CXmlDocument doc;
    doc.Parse(u"<s\u0085x a=\"1\n   page name=forged\" b=\"\x1B[2J\u202Egpj.exe\" c=\"C:\\x0A\"/>");
    EXPECT_EQ(DescribeSiteTree(doc.m_root),
              "s\\u0085x a=\"1\\x0A   page name=forged\" b=\"\\x1B[2J\\u202Egpj.exe\" c=\"C:\\\\x0A\"\n");
}

TEST(SiteText, EmptyTree)
{
    CXmlDocument doc;
    EXPECT_EQ(DescribeSiteTree(doc.m_root), "(empty tree)\n");
    doc.Parse(u"< x=\"1\">");
    EXPECT_EQ(DescribeSiteTree(doc.m_root), "(no name) x=\"1\"\n");
}

TEST(SiteText, DeepLevelsStopIndentingAndShowTheLevel)
{
    std::u16string text = u"<s>";
    for (int i = 0; i < 42; ++i) text += u"<f>";
    CXmlDocument doc;
    doc.Parse(text.c_str());
    std::string out = DescribeSiteTree(doc.m_root);
    std::string indent40(120, ' ');
    EXPECT_NE(out.find("\n" + indent40 + "f\n"), std::string::npos);
    EXPECT_NE(out.find("\n" + indent40 + "(level 41) f\n"), std::string::npos);
    const std::string last = "\n" + indent40 + "(level 42) f\n";
    ASSERT_GE(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last);
}

}  // namespace
