// The body markup: the object's element with an empty table that the head script fills.
#include "codegen/BodyMarkup.h"

#include "codegen/OptionsBodyMarkup.h"
#include "codegen/OptionsScript.h"
#include "codegen/ScriptEscaping.h"

CString BodyMarkup(const CSettings& settings)
{
    // Options the browser implements take markup of their own (OptionsBodyMarkup.cpp).
    const CPageOptions options = CPageOptions::Parse(settings.m_strExtra);
    if (TakesOptionsPath(options)) return OptionsBodyMarkup(settings, options);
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
    strHtml += u"</div>\r\n";
    return strHtml;
}
