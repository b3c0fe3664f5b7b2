#include <gtest/gtest.h>

#include "core/Extension.h"

TEST(BodyMarkup, DefaultLabelsGiveTheWholeText)
{
    CTessaroExtension x;
    EXPECT_EQ(x.GetHtml(u"ignored"), CString(
        u"<div id=\"$ID$\">\r\n"
        u"<table class=\"table table-bordered\">\r\n"
        u"<thead>\r\n"
        u"<tr>\r\n"
        u"<th>Date</th>\r\n"
        u"<th>Time</th>\r\n"
        u"<th>Event</th>\r\n"
        u"</tr>\r\n"
        u"</thead>\r\n"
        u"<tbody>\r\n"
        u"</tbody>\r\n"
        u"</table>\r\n"
        u"</div>\r\n"));
}

TEST(BodyMarkup, LabelsAreWrittenAsStored)
{
    CTessaroExtension x;
    x.m_strDateHeader = u"";
    x.m_strTimeHeader = u"<b>Time</b> & zone";
    x.m_strEventHeader = u" What ";
    CString strHtml = x.GetHtml(nullptr);
    EXPECT_NE(strHtml.Find(u"<th></th>\r\n"), -1);
    EXPECT_NE(strHtml.Find(u"<th><b>Time</b> & zone</th>\r\n"), -1);
    EXPECT_NE(strHtml.Find(u"<th> What </th>\r\n"), -1);
}

TEST(BodyMarkup, ArgumentDoesNotMatterAndIdAppearsOnce)
{
    CTessaroExtension x;
    CString a = x.GetHtml(nullptr);
    EXPECT_EQ(a, x.GetHtml(u"something else"));
    int nFirst = a.Find(u"$ID$");
    EXPECT_NE(nFirst, -1);
    EXPECT_EQ(a.Find(u"$ID$", nFirst + 1), -1);
    int nLines = 0;
    for (int i = a.Find(u"\r\n"); i != -1; i = a.Find(u"\r\n", i + 2)) ++nLines;
    EXPECT_EQ(nLines, 13);
}
