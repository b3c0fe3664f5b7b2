// ordalen_e2e_page: writes a page holding objects whose settings are given on the command line,
// so that the end-to-end scripts can make pages for every data source.
//
//   ordalen_e2e_page FILE --object ID [SETTING=VALUE | m_events+=RECORD]... [--object ID ...]
//
// Settings are the members by name (texts as UTF-8, integers in decimal); "m_events=" empties
// the event list and "m_events+=RECORD" appends a record.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/Extension.h"
#include "core/TextFunctions.h"
#include "host/PageWriter.h"

namespace {

bool Set(CTessaroExtension& x, const std::string& strName, const CString& value)
{
    CString* texts[] = {&x.m_strDataFile, &x.m_strSeparator, &x.m_strDataUrl, &x.m_strMySqlServer,
                        &x.m_strMySqlDatabase, &x.m_strMySqlUser, &x.m_strMySqlPassword, &x.m_strMySqlTable,
                        &x.m_strMySqlFilter, &x.m_strMonthNames, &x.m_strDayNames, &x.m_strTableName,
                        &x.m_strDateHeader, &x.m_strTimeHeader, &x.m_strEventHeader, &x.m_strFontName};
    const char* textNames[] = {"m_strDataFile", "m_strSeparator", "m_strDataUrl", "m_strMySqlServer",
                               "m_strMySqlDatabase", "m_strMySqlUser", "m_strMySqlPassword", "m_strMySqlTable",
                               "m_strMySqlFilter", "m_strMonthNames", "m_strDayNames", "m_strTableName",
                               "m_strDateHeader", "m_strTimeHeader", "m_strEventHeader", "m_strFontName"};
    for (size_t i = 0; i < sizeof(texts) / sizeof(texts[0]); ++i)
        if (strName == textNames[i]) { *texts[i] = value; return true; }
    int* numbers[] = {&x.m_nDataSource, &x.m_crText, &x.m_crBackground, &x.m_crBorder};
    const char* numberNames[] = {"m_nDataSource", "m_crText", "m_crBackground", "m_crBorder"};
    for (size_t i = 0; i < sizeof(numbers) / sizeof(numbers[0]); ++i)
        if (strName == numberNames[i]) { *numbers[i] = TextToInt(value); return true; }
    if (strName == "m_events" && value.IsEmpty()) { x.m_events.RemoveAll(); return true; }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: ordalen_e2e_page FILE --object ID [SETTING=VALUE]... [--object ID ...]\n", stderr);
        return 2;
    }
    std::vector<std::unique_ptr<CTessaroExtension>> objects;
    std::vector<CPageObject> page;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--object" && i + 1 < argc) {
            objects.push_back(std::make_unique<CTessaroExtension>());
            page.push_back(CPageObject{CString::FromUtf8(argv[++i]), {}, {}, {}});
            continue;
        }
        size_t nEq = a.find('=');
        bool bAppend = nEq != std::string::npos && nEq > 0 && a[nEq - 1] == '+';
        std::string strName = a.substr(0, bAppend ? nEq - 1 : nEq);
        CString value = CString::FromUtf8(nEq == std::string::npos ? std::string() : a.substr(nEq + 1));
        bool bOk = !objects.empty() && nEq != std::string::npos;
        if (bOk && bAppend) bOk = strName == "m_events" && (objects.back()->m_events.Add(value), true);
        else if (bOk) bOk = Set(*objects.back(), strName, value);
        if (!bOk) {
            std::fprintf(stderr, "ordalen_e2e_page: cannot use '%s'\n", a.c_str());
            return 2;
        }
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        page[i].m_strBody = objects[i]->GetHtml(nullptr);
        page[i].m_strCss = objects[i]->GetCSS();
        page[i].m_strHead = objects[i]->GetHeaderHtml();
    }
    std::FILE* pFile = std::fopen(argv[1], "wb");
    bool bWritten = pFile && WritePage(page, [pFile](const char* p, size_t n) { return std::fwrite(p, 1, n, pFile) == n; });
    if (pFile && std::fclose(pFile) != 0) bWritten = false;
    return bWritten ? 0 : 1;
}
