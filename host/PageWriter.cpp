#include "host/PageWriter.h"

#include <string_view>

#include "core/DataSourceKind.h"

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

const std::u16string_view kPlaceholder = u"$ID$";

// UTF-8 length of a UTF-16 text as CString::ToUtf8 writes it (a lone surrogate becomes U+FFFD).
size_t Utf8Length(std::u16string_view sv)
{
    size_t n = 0;
    for (size_t i = 0; i < sv.size(); ++i) {
        char16_t ch = sv[i];
        if (ch < 0x80) n += 1;
        else if (ch < 0x800) n += 2;
        else if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < sv.size() && sv[i + 1] >= 0xDC00 && sv[i + 1] <= 0xDFFF) {
            n += 4;
            ++i;
        } else n += 3;
    }
    return n;
}

void AppendUtf8(std::string& out, std::u16string_view sv)
{
    size_t i = 0;
    while (i < sv.size()) {
        size_t nAscii = i;
        while (nAscii < sv.size() && sv[nAscii] < 0x80) ++nAscii;
        for (; i < nAscii; ++i) out += static_cast<char>(sv[i]);
        if (i == sv.size()) break;
        size_t nOther = i;
        while (nOther < sv.size() && sv[nOther] >= 0x80) ++nOther;
        out += CString(sv.substr(i, nOther - i)).ToUtf8();
        i = nOther;
    }
}

// Length of the text in UTF-8 with every "$ID$" replaced by the id.
size_t PageTextLength(const CString& strText, size_t nIdLength)
{
    size_t n = Utf8Length(strText.View());
    for (size_t nPos = strText.View().find(kPlaceholder); nPos != std::u16string_view::npos;
         nPos = strText.View().find(kPlaceholder, nPos + kPlaceholder.size()))
        n = n - kPlaceholder.size() + nIdLength;
    return n;
}

// Appends the text in UTF-8 with every "$ID$" replaced by the id, without a copy of the text.
void AppendPageText(std::string& out, const CString& strText, const std::string& strId)
{
    std::u16string_view sv = strText.View();
    size_t nStart = 0;
    for (;;) {
        size_t nPos = sv.find(kPlaceholder, nStart);
        AppendUtf8(out, sv.substr(nStart, nPos == std::u16string_view::npos ? std::u16string_view::npos : nPos - nStart));
        if (nPos == std::u16string_view::npos) break;
        out += strId;
        nStart = nPos + kPlaceholder.size();
    }
}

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
    // The head text of a large local file is hundreds of megabytes: size the page once.
    size_t nLength = 1024;
    for (const CPageObject& o : objects) {
        size_t nId = o.m_strId.ToUtf8().size();
        nLength += PageTextLength(o.m_strCss, nId) + PageTextLength(o.m_strHead, nId) + PageTextLength(o.m_strBody, nId) + 32;
    }
    std::string page;
    page.reserve(nLength);
    page += "<!DOCTYPE html>\r\n";
    page += "<html lang=\"en\">\r\n";
    page += "<head>\r\n";
    page += "<meta charset=\"utf-8\">\r\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n";
    page += "<title>Ordalen</title>\r\n";
    for (const CPageObject& o : objects) {
        std::string strId = o.m_strId.ToUtf8();
        if (!o.m_strCss.IsEmpty()) {
            page += "<style>\r\n";
            AppendPageText(page, o.m_strCss, strId);
            page += "</style>\r\n";
        }
        AppendPageText(page, o.m_strHead, strId);
    }
    page += "</head>\r\n";
    page += "<body>\r\n";
    for (const CPageObject& o : objects) AppendPageText(page, o.m_strBody, o.m_strId.ToUtf8());
    page += "</body>\r\n";
    page += "</html>\r\n";
    return page;
}

bool IsServerSideKind(int nDataSource)
{
    return nDataSource == DS_CSV_ONLINE || nDataSource == DS_MYSQL_ONLINE || nDataSource == DS_JSON_ONLINE;
}
