// ordalen-host site: reads a site structure text the way the object does and
// prints the tree, so that authors can check the text their site gives.
#include <cstdio>

#include "module/Extension.h"
#include "host/Commands.h"
#include "host/HostPlatform.h"
#include "host/ModuleLoader.h"
#include "host/SiteText.h"

const char kSiteHelp[] =
    "usage: ordalen-host site FILE [--find NAME]\n"
    "Hands the site structure text in FILE (UTF-8, or UTF-16 with a byte order mark)\n"
    "to a new object and prints the tree of elements it read: one line per element,\n"
    "three blanks per level, the name and the attributes (a backslash as \\\\, control\n"
    "characters as \\xNN, C1, line separator and bidirectional controls and lone\n"
    "surrogates as \\uNNNN).\n"
    "The reader is forgiving: any text gives some tree, so compare the tree with what\n"
    "you meant.\n"
    "  --find NAME  also looks up the first element below the root whose \"name\"\n"
    "               attribute is NAME without regard to case, as the event editor\n"
    "               does, and prints it; exit code 1 when there is none\n"
    "Exit codes: 0 the tree printed (and NAME found), 1 FILE not read or NAME not\n"
    "found, 2 the command line was wrong.\n"
    "Example: ordalen-host site site.xml --find index\n";

namespace {

const char kWho[] = "ordalen-host site";

int SiteUsage(const std::string& strMessage) { return PrintError(kWho, strMessage + " (see --help)", EXIT_USAGE); }

}  // namespace

int RunSite(CModuleLoader& module, const std::vector<std::string>& args)
{
    std::string strFile, strFind;
    bool bFind = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--find") {
            if (i + 1 >= args.size()) return SiteUsage("--find needs a value");
            strFind = args[++i];
            bFind = true;
        } else if (args[i].rfind("--", 0) == 0) {
            return SiteUsage("unknown option '" + args[i] + "'");
        } else if (strFile.empty()) {
            strFile = args[i];
        } else {
            return SiteUsage("more than one file: '" + args[i] + "'");
        }
    }
    if (strFile.empty()) return SiteUsage("FILE is required");

    std::string strBytes;
    std::string strReason;
    if (!ReadWholeFile(strFile, strBytes, &strReason))
        return PrintError(kWho, "cannot read '" + strFile + "': " + strReason, EXIT_FAILED);
    CObjectPtr pObject = module.CreateObject();
    if (!pObject) return PrintError(kWho, "the module could not create an object", EXIT_FAILED);
    pObject->SetSiteStructure(DecodeTextFile(strBytes));
    CXmlDocument& doc = pObject->m_siteStructure;
    std::fputs(DescribeSiteTree(doc.m_root).c_str(), stdout);
    if (!bFind) return EXIT_DONE;

    CXmlElement* pFound = doc.FindElementByName(CString::FromUtf8(strFind), nullptr);
    if (!pFound) {
        std::printf("not found: %s\n", TerminalTextOfUtf8(strFind).c_str());
        return EXIT_FAILED;
    }
    int nLevel = 0;
    for (const CXmlElement* p = pFound; p->m_pParent; p = p->m_pParent) ++nLevel;
    std::printf("found at level %d: %s\n", nLevel, DescribeSiteElement(*pFound).c_str());
    return EXIT_DONE;
}
