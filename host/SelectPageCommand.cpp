// ordalen-host select-page: the page selection dialog over a site text, for a person to try.
#include <cstdio>

#include "core/Extension.h"
#include "host/Commands.h"
#include "host/HostPlatform.h"
#include "host/ModuleLoader.h"
#include "host/SiteText.h"
#include "platform/String.h"
#include "ui/SelectPageExport.h"

const char kSelectPageHelp[] =
    "usage: ordalen-host select-page --site FILE [--initial NAME]\n"
    "Gives a new object the site structure in FILE (read as the site command reads\n"
    "it) and runs the page selection dialog over it. After OK it prints the chosen\n"
    "page's name and url; after Cancel it prints 'cancelled'.\n"
    "  --site FILE      the site's folders and pages\n"
    "  --initial NAME   the page to preselect (default: none, the folder expanded\n"
    "                   last is shown instead)\n"
    "Needs a windowing system: the native build says so and exits with 1.\n";

namespace {

using PFN_OrdalenSelectPage = decltype(&OrdalenSelectPage);

}  // namespace

int RunSelectPage(CModuleLoader& module, const std::vector<std::string>& args)
{
    if (WantsHelp(args)) { std::fputs(kSelectPageHelp, stdout); return EXIT_DONE; }
    std::string strSite;
    std::string strInitial;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--site" || a == "--initial") && i + 1 >= args.size()) {
            std::fprintf(stderr, "ordalen-host select-page: %s needs a value\n", a.c_str());
            return EXIT_USAGE;
        }
        if (a == "--site") strSite = args[++i];
        else if (a == "--initial") strInitial = args[++i];
        else {
            std::fprintf(stderr, "ordalen-host select-page: unknown option '%s' (see --help)\n", a.c_str());
            return EXIT_USAGE;
        }
    }
    if (strSite.empty()) {
        std::fputs("ordalen-host select-page: --site FILE is required (see --help)\n", stderr);
        return EXIT_USAGE;
    }
    std::string strBytes;
    if (!ReadWholeFile(strSite, strBytes)) {
        std::fprintf(stderr, "ordalen-host select-page: cannot read '%s'\n", strSite.c_str());
        return EXIT_FAILED;
    }
#ifndef _WIN32
    (void)module;
    std::fputs("ordalen-host select-page: this build has no windowing system; use the Windows build\n", stderr);
    return EXIT_FAILED;
#else
    auto pfnSelectPage = reinterpret_cast<PFN_OrdalenSelectPage>(module.FindExport("OrdalenSelectPage"));
    if (!pfnSelectPage) {
        std::fputs("ordalen-host select-page: the module does not export OrdalenSelectPage\n", stderr);
        return EXIT_FAILED;
    }
    CTessaroExtension* pObject = module.m_pfnCreateExtensionObject();
    if (!pObject) {
        std::fputs("ordalen-host select-page: the module could not create an object\n", stderr);
        return EXIT_FAILED;
    }
    pObject->SetSiteStructure(DecodeTextFile(strBytes));
    char16_t szName[1024] = {0};
    char16_t szUrl[4096] = {0};
    CString strInitialWide = CString::FromUtf8(strInitial);
    int nResult = pfnSelectPage(pObject, nullptr, strInitialWide, szName, 1024, szUrl, 4096);
    module.m_pfnDeleteExtensionObject(pObject);
    if (nResult == 1) {
        std::printf("name: %s\nurl: %s\n", CString(szName).ToUtf8().c_str(), CString(szUrl).ToUtf8().c_str());
        return EXIT_DONE;
    }
    if (nResult == 2) {
        std::puts("cancelled");
        return EXIT_DONE;
    }
    std::fputs("ordalen-host select-page: the dialog could not be shown\n", stderr);
    return EXIT_FAILED;
#endif
}
