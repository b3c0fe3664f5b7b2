// The body markup: the object's element with an empty table that the head script fills.
#include "codegen/BodyMarkup.h"

#include "codegen/CalendarFeed.h"
#include "codegen/ScriptEscaping.h"

CString BodyMarkup(const CSettings& settings)
{
    CString strHtml;
    strHtml += u"<div id=\"$ID$\">\r\n";
    strHtml += u"<table class=\"table table-bordered\">\r\n";
    strHtml += u"<thead>\r\n";
    strHtml += u"<tr>\r\n";
    strHtml += u"<th>" + MarkupWithoutPhpTags(settings.m_strDateHeader) + u"</th>\r\n";
    strHtml += u"<th>" + MarkupWithoutPhpTags(settings.m_strTimeHeader) + u"</th>\r\n";
    strHtml += u"<th>" + MarkupWithoutPhpTags(settings.m_strEventHeader) + u"</th>\r\n";
    strHtml += u"</tr>\r\n";
    strHtml += u"</thead>\r\n";
    strHtml += u"<tbody>\r\n";
    strHtml += u"</tbody>\r\n";
    strHtml += u"</table>\r\n";
    strHtml += CalendarMarkup(settings);
    strHtml += u"</div>\r\n";
    return strHtml;
}
