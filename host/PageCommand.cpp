// ordalen-host page: generates a complete page holding the module's objects.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "core/DataSourceKind.h"
#include "module/Extension.h"
#include "host/BlockFile.h"
#include "host/Commands.h"
#include "host/HostPlatform.h"
#include "host/ModuleLoader.h"
#include "host/PageWriter.h"
#include "host/SiteText.h"
#include "platform/NumberText.h"

const char kPageHelp[] =
    "usage: ordalen-host page [--out DIR] [--block FILE]... [--id ID]... [--breakpoint N]\n"
    "                         [--site FILE] [--save-block FILE]... [--sync]\n"
    "Creates the objects, asks each for its body markup, style sheet and head script,\n"
    "puts its element id in place of $ID$ and writes DIR/index.html (UTF-8, HTML5),\n"
    "or DIR/index.php when an object's events are read by the web server (CSV,\n"
    "MySQL, JSON or iCalendar online).\n"
    "  --out DIR          folder to write the page into; made when missing (needed\n"
    "                     unless --save-block is given)\n"
    "  --block FILE       restore an object from its archive block (as written by\n"
    "                     ordalen-block or --save-block) through Serialize; given\n"
    "                     several times, the page holds the objects in that order.\n"
    "                     Without it the page holds one new object\n"
    "  --id ID            element id of the next object (default ordalen1, ordalen2, ...\n"
    "                     by position): a letter, then letters, digits, '-' or '_'\n"
    "  --site FILE        the site structure text handed to every object first (UTF-8,\n"
    "                     or UTF-16 with a byte order mark); see 'ordalen-host site'\n"
    "  --breakpoint N     name the responsive breakpoint N to every object\n"
    "                     (LoadBreakpointData) before generating\n"
    "  --save-block FILE  write the next object's block back through Serialize, after\n"
    "                     the page is generated\n"
    "  --sync             wait until the page is on the disk before it replaces the old\n"
    "                     one. Without it the page replaces the old one as soon as the\n"
    "                     system holds all its bytes (every write is checked): a power\n"
    "                     cut soon after may cost the new page, which can be made again.\n"
    "                     Saved blocks always wait for the disk\n"
    "Exit codes: 0 done, 1 a block could not be read or loaded or a file not written,\n"
    "2 the command line was wrong.\n"
    "Example: ordalen-host page --block events.blk --out site\n"
    "  writes site/index.html with the object whose block events.blk holds\n";

namespace {

struct CPageOptions {
    std::string m_strOut;
    std::vector<std::string> m_blocks;
    std::vector<std::string> m_ids;
    std::vector<std::string> m_saveBlocks;
    std::string m_strSite;
    bool m_bBreakpoint = false;
    int m_nBreakpoint = 0;
    bool m_bSync = false;
};

const char kWho[] = "ordalen-host page";

int Usage(const std::string& strMessage) { return PrintError(kWho, strMessage, EXIT_USAGE); }

// What is said of the other kind's page strOther, left from an earlier run beside the new one.
std::string StalePageWarning(const std::string& strOther, bool bServerPage)
{
    std::string strWarning = "'" + strOther + "' from an earlier run is still there: a web server may serve it "
                             "instead of " + (bServerPage ? "index.php" : "index.html");
    if (!bServerPage) strWarning += ", and it may hold a database password";
    return strWarning;
}

int ParsePageOptions(const std::vector<std::string>& args, CPageOptions& o)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--sync") {
            o.m_bSync = true;
            continue;
        }
        bool bTakesValue = a == "--out" || a == "--id" || a == "--block" || a == "--breakpoint" || a == "--save-block" ||
                           a == "--site";
        if (!bTakesValue) return Usage("unknown option '" + a + "' (see --help)");
        if (i + 1 >= args.size()) return Usage(a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--out") o.m_strOut = v;
        else if (a == "--id") o.m_ids.push_back(v);
        else if (a == "--block") o.m_blocks.push_back(v);
        else if (a == "--save-block") o.m_saveBlocks.push_back(v);
        else if (a == "--site") o.m_strSite = v;
        else if (!ParseIntArgument(v, o.m_nBreakpoint)) return Usage("--breakpoint needs a whole number, not '" + v + "'");
        else o.m_bBreakpoint = true;
    }
    if (o.m_strOut.empty() && o.m_saveBlocks.empty()) return Usage("--out DIR is required (see --help)");
    size_t nObjects = o.m_blocks.empty() ? 1 : o.m_blocks.size();
    if (o.m_ids.size() > nObjects)
        return Usage(std::to_string(o.m_ids.size()) + " ids given for " + std::to_string(nObjects) + " object(s)");
    if (o.m_saveBlocks.size() > nObjects)
        return Usage(std::to_string(o.m_saveBlocks.size()) + " --save-block files given for " +
                     std::to_string(nObjects) + " object(s)");
    for (size_t i = o.m_ids.size(); i < nObjects; ++i) o.m_ids.push_back("ordalen" + std::to_string(i + 1));
    std::set<std::string> seen;
    for (const std::string& strId : o.m_ids) {
        if (!IsValidElementId(strId))
            return Usage("'" + strId + "' is not a valid element id: it must start with a letter and hold only "
                         "letters, digits, '-' and '_'");
        if (!seen.insert(strId).second) return Usage("the id '" + strId + "' is given to two objects");
    }
    return EXIT_DONE;
}

}  // namespace

int RunPage(CModuleLoader& module, const std::vector<std::string>& args)
{
    CPageOptions options;
    if (int rc = ParsePageOptions(args, options)) return rc;

    std::vector<CObjectPtr> objects;
    std::vector<CPageObject> page;
    CString strSite;
    if (!options.m_strSite.empty()) {
        std::string strBytes, strReason;
        if (!ReadWholeFile(options.m_strSite, strBytes, &strReason))
            return PrintError(kWho, "cannot read '" + options.m_strSite + "': " + strReason, EXIT_FAILED);
        strSite = DecodeTextFile(strBytes);
    }
    for (size_t i = 0; i < options.m_ids.size(); ++i) {
        objects.push_back(module.CreateObject());
        CTessaroExtension* pObject = objects.back().get();
        if (!pObject) return PrintError(kWho, "the module could not create an object", EXIT_FAILED);
        if (i < options.m_blocks.size()) {
            const std::string& strFile = options.m_blocks[i];
            std::string bytes, strError;
            if (!ReadWholeFile(strFile, bytes, &strError))
                return PrintError(kWho, "cannot read '" + strFile + "': " + strError, EXIT_FAILED);
            if (!LoadBlock(*pObject, bytes, strError)) return PrintError(kWho, strFile + ": " + strError, EXIT_FAILED);
        }
        if (!options.m_strSite.empty()) pObject->SetSiteStructure(strSite);
        if (options.m_bBreakpoint) pObject->LoadBreakpointData(options.m_nBreakpoint, 0);
        CPageObject o;
        o.m_strId = CString::FromUtf8(options.m_ids[i]);
        o.m_strBody = pObject->GetHtml(nullptr);
        o.m_strCss = pObject->GetCSS();
        o.m_strHead = pObject->GetHeaderHtml();
        o.m_strStart = pObject->GetStartofPageHTML();
        page.push_back(std::move(o));
    }

    if (!options.m_strOut.empty()) {
        std::string strReason;
        if (!MakeDirectories(options.m_strOut, &strReason))
            return PrintError(kWho, "cannot create the folder '" + options.m_strOut + "': " + strReason, EXIT_FAILED);
        std::string strPath = options.m_strOut;
        if (strPath.back() != '/' && strPath.back() != '\\') strPath += PathSeparator();
        bool bServer = false;
        for (const CObjectPtr& pObject : objects) bServer = bServer || IsServerSideKind(pObject->m_settings.m_nDataSource);
        std::string strFolder = strPath;
        strPath += bServer ? "index.php" : "index.html";
        // The page goes to the file in pieces: with a large local file it is hundreds of megabytes.
        // It replaces the old page only once it is whole.
        CReplacingFile file(strPath, options.m_bSync ? CReplacingFile::toDisk : CReplacingFile::toSystem);
        bool bWritten = file.File() && WritePage(page, [&file](const char* p, size_t n) { return file.Write(p, n); });
        if (!bWritten || !file.Commit())
            return PrintError(kWho, "cannot write '" + strPath + "': " + file.Reason(), EXIT_FAILED);
        std::printf("%s\n", TerminalTextOfUtf8(strPath).c_str());
        // A web server chooses between index.html and index.php by an order of its own, so the
        // page of the other kind left from an earlier run may be served instead of this one; an
        // index.php may also hold the database login. Either way it is worth a word.
        const char* pszOther = bServer ? "index.html" : "index.php";
        if (PathIsPresent(strFolder + pszOther))
            std::fprintf(stderr, "%s: warning: %s\n", kWho,
                         TerminalTextOfUtf8(StalePageWarning(strFolder + pszOther, bServer)).c_str());
    }
    for (size_t i = 0; i < options.m_saveBlocks.size(); ++i) {
        const std::string& strFile = options.m_saveBlocks[i];
        std::string strReason;
        if (!WriteWholeFile(strFile, StoreBlock(*objects[i]), &strReason))
            return PrintError(kWho, "cannot write '" + strFile + "': " + strReason, EXIT_FAILED);
    }
    return EXIT_DONE;
}
