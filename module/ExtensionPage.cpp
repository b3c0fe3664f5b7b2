// The operations that write the page: markup, style sheet and head script, and the answers to
// the host's publish questions. Each is a call into the page code, guarded at the edge: when
// one fails (memory running out), the host gets an empty text or an unchanged list.
#include "codegen/BodyMarkup.h"
#include "codegen/CalendarFeed.h"
#include "codegen/EventScript.h"
#include "codegen/PublishHelpers.h"
#include "codegen/StyleSheet.h"
#include "datasource/LocalEventRows.h"
#include "module/Extension.h"
#include "module/Guard.h"
#include "module/Report.h"

CString CTessaroExtension::GetHtml(const char16_t*)
{
    return Guarded(u"write the page's markup", CString(), [this] { return BodyMarkup(m_settings); });
}

CString CTessaroExtension::GetCSS()
{
    return Guarded(u"write the page's style sheet", CString(), [this] { return ScopedStyleSheet(m_settings); });
}

namespace {

// Tells what reading a local source came to: a database's error as an error (a message box in
// the editor), and for any failure a warning that the page lacks the source's events.
void ReportSourceStatus(const CLocalSource& source)
{
    const CSourceStatus status = source.Status();
    if (status.IsRead()) return;
    if (status.eState == CSourceStatus::kError) Report(REPORT_ERROR, status.strMessage);
    CString strWarning = source.HasRows() ? u"The page's events table holds only the events read before the failure"
                                          : u"The page's events table is empty";
    if (status.eState == CSourceStatus::kError) strWarning += u": its source gave the error above.";
    else strWarning += u": " + status.strMessage;
    Report(REPORT_WARNING, strWarning);
}

}  // namespace

// The local sources are read here, while the page is generated; the page code writes their
// rows into the script.
CString CTessaroExtension::GetHeaderHtml()
{
    return Guarded(u"write the page's script", CString(), [this] {
        std::unique_ptr<CLocalSource> pSource = ReadLocalEventRows(m_settings);
        CString strScript = EventScript(m_settings, pSource.get());
        if (pSource) ReportSourceStatus(*pSource);
        return strScript;
    });
}

// The text before the page's first byte: the subscription's block, which must send its headers
// before anything else (empty for every page without one).
CString CTessaroExtension::GetStartofPageHTML()
{
    return Guarded(u"write the start of the page", CString(), [this] { return CalendarFeedBlock(m_settings); });
}

CString CTessaroExtension::GetAssetFileName(int)
{
    return Guarded(u"name the page's data file", CString(), [this] { return m_settings.m_strDataFile; });
}

void CTessaroExtension::SetAssetFileName(int, const char16_t* pszFileName)
{
    GuardedCall(u"take the data file's new name", [this, pszFileName] { m_settings.m_strDataFile = pszFileName; });
}

void CTessaroExtension::IncludeFonts(CStringArray& fonts)
{
    GuardedCall(u"list the page's fonts", [this, &fonts] { IncludeFontName(fonts, m_settings.m_strFontName); });
}

void CTessaroExtension::SetPublishFolders(CStringArray& folders)
{
    GuardedCall(u"take the publish folders", [this, &folders] {
        CStringArray copy;
        copy.Copy(folders);
        m_publishFolders.Copy(copy);
    });
}

CString CTessaroExtension::GetPublishSubFolder(const char16_t* pszPath)
{
    return Guarded(u"find a file's publish folder", CString(),
                   [this, pszPath] { return PublishSubFolder(m_publishFolders, pszPath); });
}

CString CTessaroExtension::PrepareImagesFolder(const char16_t* pszRoot, const char16_t* pszPath)
{
    return Guarded(u"make the publish folder", CString(),
                   [this, pszRoot, pszPath] { return ::PrepareImagesFolder(m_publishFolders, pszRoot, pszPath); });
}
