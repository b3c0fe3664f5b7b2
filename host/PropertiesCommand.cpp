// ordalen-host properties: an object's property sheet over its block, for a person to edit it.
#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>

#include "module/Extension.h"
#include "host/BlockFile.h"
#include "host/Commands.h"
#include "host/HostPlatform.h"
#include "host/ModuleLoader.h"
#include "host/SiteText.h"
#include "module/DialogExports.h"

const char kPropertiesHelp[] =
    "usage: ordalen-host properties --block FILE [--site FILE] [--breakpoint N]\n"
    "Restores an object from its archive block in FILE (as ordalen-block writes it),\n"
    "runs its property sheet and, after OK, writes the block back to FILE: to a\n"
    "temporary file beside it first, then renamed over it, so that a failure never\n"
    "leaves half a block. After Cancel the file is left untouched.\n"
    "  --block FILE      the object's block, read and (after OK) rewritten\n"
    "  --site FILE       the site structure text handed to the object first, for the\n"
    "                    event editor's page links; see 'ordalen-host site'\n"
    "  --breakpoint N    name the responsive breakpoint N to the object\n"
    "                    (LoadBreakpointData) before the sheet opens; OK then files\n"
    "                    the font size under N\n"
    "Exit codes: 0 OK and the block written, 1 cancelled or the work failed (a file\n"
    "not read or written, a damaged block, the sheet not shown), 2 the command line\n"
    "was wrong.\n"
    "Needs a windowing system: the native build, or Wine without a display, says so\n"
    "and exits with 1.\n"
    "Example: ordalen-host properties --block events.blk --site site.xml\n";

namespace {

const char kWho[] = "ordalen-host properties";

using PFN_OrdalenRunProperties = decltype(&OrdalenRunProperties);

#ifdef _WIN32
// True when a window can be made. Without a windowing system (Wine without a display) the sheet
// cannot open, and the platform's sheet then ends as if cancelled: asked first, the command
// says that it could not be shown instead, as the other dialog commands do.
bool CanShowWindows()
{
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!hWnd) return false;
    ::DestroyWindow(hWnd);
    return true;
}
#endif

}  // namespace

int RunProperties(CModuleLoader& module, const std::vector<std::string>& args)
{
    std::string strBlock;
    std::string strSite;
    bool bBreakpoint = false;
    int nBreakpoint = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--block" && a != "--site" && a != "--breakpoint")
            return PrintError(kWho, "unknown option '" + a + "' (see --help)", EXIT_USAGE);
        if (i + 1 >= args.size()) return PrintError(kWho, a + " needs a value", EXIT_USAGE);
        const std::string& v = args[++i];
        if (a == "--block") strBlock = v;
        else if (a == "--site") strSite = v;
        else if (!ParseIntArgument(v, nBreakpoint))
            return PrintError(kWho, "--breakpoint needs a whole number, not '" + v + "'", EXIT_USAGE);
        else bBreakpoint = true;
    }
    if (strBlock.empty()) return PrintError(kWho, "--block FILE is required (see --help)", EXIT_USAGE);
    std::string strBytes, strReason;
    if (!ReadWholeFile(strBlock, strBytes, &strReason))
        return PrintError(kWho, "cannot read '" + strBlock + "': " + strReason, EXIT_FAILED);
    std::string strSiteBytes;
    if (!strSite.empty() && !ReadWholeFile(strSite, strSiteBytes, &strReason))
        return PrintError(kWho, "cannot read '" + strSite + "': " + strReason, EXIT_FAILED);
#ifndef _WIN32
    (void)module;
    (void)bBreakpoint;
    return NoWindowingSystem(kWho);
#else
    auto pfnRun = reinterpret_cast<PFN_OrdalenRunProperties>(module.FindExport("OrdalenRunProperties"));
    if (!pfnRun) return PrintError(kWho, "the module does not export OrdalenRunProperties", EXIT_FAILED);
    CObjectPtr pObject = module.CreateObject();
    if (!pObject) return PrintError(kWho, "the module could not create an object", EXIT_FAILED);
    std::string strError;
    if (!LoadBlock(*pObject, strBytes, strError)) return PrintError(kWho, strBlock + ": " + strError, EXIT_FAILED);
    if (!strSite.empty()) pObject->SetSiteStructure(DecodeTextFile(strSiteBytes));
    if (bBreakpoint) pObject->LoadBreakpointData(nBreakpoint, 0);
    if (!CanShowWindows()) return PrintError(kWho, "the property sheet could not be shown", EXIT_FAILED);
    int nResult = pfnRun(pObject.get(), nullptr);
    if (nResult == 2) {
        std::puts("cancelled");
        return EXIT_FAILED;
    }
    if (nResult != 1) return PrintError(kWho, "the property sheet could not be shown", EXIT_FAILED);
    if (!WriteWholeFile(strBlock, StoreBlock(*pObject), &strReason))
        return PrintError(kWho, "cannot write '" + strBlock + "': " + strReason + "; it is unchanged", EXIT_FAILED);
    std::printf("%s\n", TerminalTextOfUtf8(strBlock).c_str());
    return EXIT_DONE;
#endif
}
