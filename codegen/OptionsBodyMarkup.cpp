#include "codegen/OptionsBodyMarkup.h"

#include "codegen/CalendarFeed.h"
#include "codegen/ScriptEscaping.h"

CString OptionsBodyMarkup(const CSettings& settings, const CPageOptions& options)
{
    CString strHtml;
    strHtml += u"<div id=\"$ID$\">\r\n";
    if (options.Flag("search")) {
        // The box needs a name screen readers can say: an empty label is the default's.
        CString strLabel = options.Text("searchlabel");
        if (CString(strLabel).Trim().IsEmpty()) strLabel = FindPageOption("searchlabel")->pszDefault;
        strHtml += u"<div class=\"search\"><label for=\"$ID$-search\">" + HtmlTextContent(strLabel) +
                   u"</label> <input type=\"search\" id=\"$ID$-search\" autocomplete=\"off\"></div>\r\n";
    }
    strHtml += u"<table class=\"table table-bordered\">\r\n";
    const CString strCaption = options.Text("caption");
    if (!strCaption.IsEmpty())
        strHtml += u"<caption>" + HtmlTextContent(strCaption) + u"</caption>\r\n";
    else if (!settings.m_strEventHeader.IsEmpty())
        strHtml += u"<caption class=\"visually-hidden\">" + MarkupWithoutPhpTags(settings.m_strEventHeader) + u"</caption>\r\n";
    strHtml += u"<thead>\r\n";
    strHtml += u"<tr>\r\n";
    strHtml += u"<th scope=\"col\">" + MarkupWithoutPhpTags(settings.m_strDateHeader) + u"</th>\r\n";
    strHtml += u"<th scope=\"col\">" + MarkupWithoutPhpTags(settings.m_strTimeHeader) + u"</th>\r\n";
    strHtml += u"<th scope=\"col\">" + MarkupWithoutPhpTags(settings.m_strEventHeader) + u"</th>\r\n";
    strHtml += u"</tr>\r\n";
    strHtml += u"</thead>\r\n";
    strHtml += u"<tbody>\r\n";
    strHtml += u"</tbody>\r\n";
    strHtml += u"</table>\r\n";
    strHtml += CalendarMarkup(settings);
    strHtml += u"</div>\r\n";
    return strHtml;
}
