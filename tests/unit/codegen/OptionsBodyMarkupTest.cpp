// The options path's body markup: the search box, the caption and the header cells for their
// columns, with option texts written as text; and the search box's filter in the script only
// with the search option.
#include <gtest/gtest.h>

#include "codegen/BodyMarkup.h"
#include "codegen/EventScript.h"
#include "core/TextFunctions.h"
#include "tests/unit/codegen/OptionsScriptText.h"
#include "tests/unit/codegen/ScriptText.h"

namespace {

using ScriptText::Lines;

CSettings WithExtra(const CString& strExtra)
{
    CSettings x = DefaultSettings();
    x.m_strExtra = strExtra;
    return x;
}

// The markup from the table's head on, the same whatever the options.
const CString kHeadAndBody = Lines({
    u"<thead>",
    u"<tr>",
    u"<th scope=\"col\">Date</th>",
    u"<th scope=\"col\">Time</th>",
    u"<th scope=\"col\">Event</th>",
    u"</tr>",
    u"</thead>",
    u"<tbody>",
    u"</tbody>",
    u"</table>",
    u"</div>",
});

TEST(OptionsBodyMarkup, SearchBoxAndCaptionAreWrittenAsText)
{
    // A label and a caption that would close their elements, open tags or PHP, or write the
    // element id's placeholder.
    const CSettings x = WithExtra(u"ordalen:1?search=1&searchlabel=%3Cb%3E%22Find%22%20%26%20'go'%20%24ID%24"
                                  u"&caption=%3C%2Fcaption%3E%3C%3Fphp%20%3F%3E");
    EXPECT_EQ(BodyMarkup(x), Lines({
                                 u"<div id=\"$ID$\">",
                                 u"<div class=\"search\"><label for=\"$ID$-search\">&lt;b&gt;&quot;Find&quot; &amp; &#39;go&#39; "
                                 u"&#36;ID$</label> <input type=\"search\" id=\"$ID$-search\" autocomplete=\"off\"></div>",
                                 u"<table class=\"table table-bordered\">",
                                 u"<caption>&lt;/caption&gt;&lt;?php ?&gt;</caption>",
                             }) + kHeadAndBody);
    // A blank label would leave the box without a name: the default's.
    EXPECT_NE(BodyMarkup(WithExtra(u"ordalen:1?search=1&searchlabel=%20")).Find(u"<label for=\"$ID$-search\">Search</label>"), -1);
}

// Without a caption text the event column's label is the caption, hidden but for screen readers
// and written as the label cells are (markup, "<?" kept from opening PHP); without either none.
TEST(OptionsBodyMarkup, EmptyCaptionTakesTheEventLabelHidden)
{
    struct {
        const char16_t* pszLabel;
        const char16_t* pszCaption;
    } const kCases[] = {
        {u"Event", u"<caption class=\"visually-hidden\">Event</caption>\r\n"},
        {u"<b>Concert</b> <?= 1 ?>", u"<caption class=\"visually-hidden\"><b>Concert</b> &lt;?= 1 ?></caption>\r\n"},
        {u"", u""},
    };
    for (const auto& c : kCases) {
        CSettings x = WithExtra(u"ordalen:1?colour=1");
        x.m_strEventHeader = c.pszLabel;
        const CString s = BodyMarkup(x);
        const CString strHead = u"<div id=\"$ID$\">\r\n<table class=\"table table-bordered\">\r\n" + CString(c.pszCaption);
        EXPECT_EQ(s.Left(strHead.GetLength()), strHead) << CString(c.pszLabel).ToUtf8();
    }
}

TEST(OptionsBodyMarkup, SearchFilterIsWrittenOnlyWithTheSearchOption)
{
    const CString strPlain = EventScript(WithExtra(u"ordalen:1?caption=x"), nullptr);
    const CString strSearch = EventScript(WithExtra(u"ordalen:1?caption=x&search=1"), nullptr);
    const CString strClosing = OptionsScriptText::BodyAndClosing();
    const CString strSearchClosing = OptionsScriptText::BodyAndClosing(true);
    EXPECT_EQ(strPlain.Right(strClosing.GetLength()), strClosing);
    EXPECT_EQ(strSearch.Right(strSearchClosing.GetLength()), strSearchClosing);
    EXPECT_EQ(strSearch.Left(strSearch.GetLength() - strSearchClosing.GetLength()),
              strPlain.Left(strPlain.GetLength() - strClosing.GetLength()));
}

}  // namespace
