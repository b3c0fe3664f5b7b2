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
