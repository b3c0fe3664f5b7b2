#include <gtest/gtest.h>

#include "host/PageWriter.h"

TEST(PageWriter, ElementIdRules)
{
    for (const char* id : {"ordalen1", "a", "Events_2024-spring"}) EXPECT_TRUE(IsValidElementId(id)) << id;
    for (const char* id : {"", "1abc", "-x", "_x", "a b", "a\"b", "a<b", "caf\xC3\xA9", "a.b", "a#b"})
        EXPECT_FALSE(IsValidElementId(id)) << id;
}

TEST(PageWriter, EveryPlaceholderIsReplacedInEveryText)
{
    CPageObject o{u"ev1", u"<div id=\"$ID$\"></div>\r\n", u"<script>q('#$ID$ x')</script>\r\n",
                  u"#$ID$ a, #$ID$ b {}\r\n"};
    std::string page = ComposePage({o});
    EXPECT_EQ(page.find("$ID$"), std::string::npos);
    EXPECT_NE(page.find("<div id=\"ev1\"></div>"), std::string::npos);
    EXPECT_NE(page.find("#ev1 a, #ev1 b {}"), std::string::npos);
    EXPECT_LT(page.find("<script>"), page.find("</head>"));
    EXPECT_GT(page.find("<div id="), page.find("<body>"));
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
}

TEST(PageWriter, NonAsciiTextAndIdsInEveryPlaceAreWrittenAsUtf8)
{
    CString strBody(u"<p>$ID$ Caf\u00E9 \U0001F600 ");
    strBody += static_cast<char16_t>(0xD800);  // a lone surrogate
    strBody += u"</p>\r\n";
    CPageObject o{u"x2", strBody, u"<script>'$ID$$ID$'</script>\r\n", u""};
    std::string page = ComposePage({o});
    EXPECT_NE(page.find("<p>x2 Caf\xC3\xA9 \xF0\x9F\x98\x80 \xEF\xBF\xBD</p>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<script>'x2x2'</script>\r\n"), std::string::npos);
    EXPECT_EQ(page.find("<style>"), std::string::npos);
}

// Long texts go through the block-wise copy: a special character at every position.
TEST(PageWriter, LongTextsKeepEveryCharacterAtEveryPosition)
{
    const std::u16string base = u"<td class=\"time\">12:30 PM - 2:00 PM</td>";
    for (const char16_t* pszInsert : {u"$ID$", u"$", u"\u00E9", u"\u20AC", u"\U0001F600", u"$I"}) {
        for (size_t i = 0; i <= base.size(); ++i) {
            CString strText(base.substr(0, i) + pszInsert + base.substr(i));
            CString strExpected(strText);
            strExpected.Replace(u"$ID$", u"ev-1");
            std::string page = ComposePage({CPageObject{u"ev-1", strText, u"", u""}});
            EXPECT_NE(page.find("<body>\r\n" + strExpected.ToUtf8() + "</body>"), std::string::npos) << "position " << i;
        }
    }
}

TEST(PageWriter, PagesLargerThanOnePieceArriveWholeAndInOrder)
{
    CString strBody;
    for (int i = 0; i < 300000; ++i) strBody += (i % 1000 == 0) ? u"$ID$\u00E9" : u"abcdefgh";
    std::string whole = ComposePage({CPageObject{u"x", strBody, u"", u""}});
    std::string pieces;
    int nPieces = 0;
    EXPECT_TRUE(WritePage({CPageObject{u"x", strBody, u"", u""}}, [&](const char* p, size_t n) {
        pieces.append(p, n);
        ++nPieces;
        return true;
    }));
    EXPECT_EQ(pieces, whole);
    EXPECT_GT(nPieces, 1);
    EXPECT_FALSE(WritePage({CPageObject{u"x", strBody, u"", u""}}, [](const char*, size_t) { return false; }));
}
