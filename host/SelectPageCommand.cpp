// ordalen-host select-page: the page selection dialog over a site text, for a person to try.
#include <cstdio>

#include "module/Extension.h"
#include "host/CommandOutput.h"
#include "host/Commands.h"
#include "host/HostPlatform.h"
#include "host/ModuleLoader.h"
#include "host/SiteText.h"
#include "platform/String.h"
#include "module/DialogExports.h"

const char kSelectPageHelp[] =
    "usage: ordalen-host select-page --site FILE [--initial NAME]\n"
    "Gives a new object the site structure in FILE (read as the site command reads\n"
    "it) and runs the page selection dialog over it. After OK it prints the chosen\n"
    "page's name and url; after Cancel it prints 'cancelled'.\n"
    "  --site FILE      the site's folders and pages\n"
    "  --initial NAME   the page to preselect (default: none, the folder expanded\n"
    "                   last is shown instead)\n"
    "Exit codes: 0 a page chosen or the dialog cancelled (the output tells which),\n"
    "1 the work failed (FILE not read, the dialog not shown), 2 the command line was wrong.\n"
    "Needs a windowing system: the native build says so and exits with 1.\n"
    "Example: ordalen-host select-page --site site.xml --initial index\n";

namespace {

const char kWho[] = "ordalen-host select-page";

using PFN_OrdalenSelectPage = decltype(&OrdalenSelectPage);

}  // namespace

int RunSelectPage(CModuleLoader& module, const std::vector<std::string>& args)
{
    std::string strSite;
    std::string strInitial;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--site" || a == "--initial") && i + 1 >= args.size())
            return PrintError(kWho, a + " needs a value", EXIT_USAGE);
        if (a == "--site") strSite = args[++i];
        else if (a == "--initial") strInitial = args[++i];
        else return PrintError(kWho, "unknown option '" + a + "' (see --help)", EXIT_USAGE);
    }
    if (strSite.empty()) return PrintError(kWho, "--site FILE is required (see --help)", EXIT_USAGE);
    std::string strBytes;
    std::string strReason;
    if (!ReadWholeFile(strSite, strBytes, &strReason))
        return PrintError(kWho, "cannot read '" + strSite + "': " + strReason, EXIT_FAILED);
#ifndef _WIN32
    (void)module;
    return NoWindowingSystem(kWho);
#else
    auto pfnSelectPage = reinterpret_cast<PFN_OrdalenSelectPage>(module.FindExport("OrdalenSelectPage"));
    if (!pfnSelectPage) return PrintError(kWho, "the module does not export OrdalenSelectPage", EXIT_FAILED);
    CObjectPtr pObject = module.CreateObject();
    if (!pObject) return PrintError(kWho, "the module could not create an object", EXIT_FAILED);
    pObject->SetSiteStructure(DecodeTextFile(strBytes));
    char16_t szName[1024] = {0};
    char16_t szUrl[4096] = {0};
    CString strInitialWide = CString::FromUtf8(strInitial);
    int nResult = pfnSelectPage(pObject.get(), nullptr, strInitialWide, szName, 1024, szUrl, 4096);
    pObject.reset();
    if (nResult == 1) {
        std::fputs(ChosenPageLines(CString(szName), CString(szUrl)).c_str(), stdout);
        return EXIT_DONE;
    }
    if (nResult == 2) {
        std::puts("cancelled");
        return EXIT_DONE;
    }
    return PrintError(kWho, "the dialog could not be shown", EXIT_FAILED);
#endif
}
