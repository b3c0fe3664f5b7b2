#include "host/PageWriter.h"

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool IsValidElementId(const std::string& strId)
{
    if (strId.empty() || !IsAsciiLetter(strId[0])) return false;
    for (char c : strId)
        if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '_') return false;
    return true;
}

CString ReplaceIdPlaceholder(const CString& strText, const CString& strId)
{
    CString strResult(strText);
    strResult.Replace(u"$ID$", strId);
    return strResult;
}

std::string ComposePage(const std::vector<CPageObject>& objects)
{
    std::string page;
    page += "<!DOCTYPE html>\r\n";
    page += "<html lang=\"en\">\r\n";
    page += "<head>\r\n";
    page += "<meta charset=\"utf-8\">\r\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n";
    page += "<title>Ordalen</title>\r\n";
    for (const CPageObject& o : objects) {
        if (!o.m_strCss.IsEmpty()) {
            page += "<style>\r\n";
            page += ReplaceIdPlaceholder(o.m_strCss, o.m_strId).ToUtf8();
            page += "</style>\r\n";
        }
        page += ReplaceIdPlaceholder(o.m_strHead, o.m_strId).ToUtf8();
    }
    page += "</head>\r\n";
    page += "<body>\r\n";
    for (const CPageObject& o : objects) page += ReplaceIdPlaceholder(o.m_strBody, o.m_strId).ToUtf8();
    page += "</body>\r\n";
    page += "</html>\r\n";
    return page;
}
