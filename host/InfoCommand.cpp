// ordalen-host info: what the module reports without an object; ordalen-host --version: the
// versions alone.
#include <cstdio>

#include "host/Commands.h"
#include "module/Extension.h"
#include "host/ModuleLoader.h"
#include "platform/String.h"
#include "OrdalenVersion.h"

const char kInfoHelp[] =
    "usage: ordalen-host info\n"
    "Prints what the module reports and the versions, one labelled line each:\n"
    "  toolbar caption      the text of the module's button on the editor's toolbar\n"
    "  module description   the module's description as the editor shows it (GetDescription)\n"
    "  interface version    the version of the editor's interface the object answers\n"
    "                       (GetVersion): not the product's\n"
    "  product version      the product version this host was built as\n"
    "  module file version  the product version in the module file's version resource\n"
    "                       (Windows build; the native shared object has none)\n"
    "  toolbar bitmap       whether the toolbar bitmap loads, its size and depth\n"
    "Exit codes: 0 done, 1 the module not loaded or no object made, 2 the command line\n"
    "was wrong.\n"
    "Example: ordalen-host --module Ordalen.uqvx info\n";

namespace {

const char kWho[] = "ordalen-host info";

// The module file's version line: its version resource's product version, or why there is none.
void PrintModuleFileVersion(const CModuleLoader& module)
{
    std::string strVersion = module.ReadModuleVersion();
#ifdef _WIN32
    const char* pszNone = "none (the module file has no version resource)";
#else
    const char* pszNone = "none (a shared object has no version resource)";
#endif
    std::printf("module file version: %s\n", strVersion.empty() ? pszNone : TerminalTextOfUtf8(strVersion).c_str());
}

// The interface version line, from a new object's GetVersion; false when the module makes none.
bool PrintInterfaceVersion(const CModuleLoader& module)
{
    CObjectPtr pObject = module.CreateObject();
    if (!pObject) return false;
    std::printf("interface version: %d\n", pObject->GetVersion());
    return true;
}

}  // namespace

int RunInfo(CModuleLoader& module, const std::vector<std::string>& args)
{
    if (!args.empty()) return PrintError(kWho, "unexpected argument '" + args[0] + "'", EXIT_USAGE);
    char16_t buf[256];
    module.m_pfnGetToolbarText(buf, 256);
    std::printf("toolbar caption: %s\n", TerminalText(CString(buf)).c_str());
    module.m_pfnGetDescription(buf, 256);
    std::printf("module description (shown by the editor): %s\n", TerminalText(CString(buf)).c_str());
    if (!PrintInterfaceVersion(module)) return PrintError(kWho, "the module could not create an object", EXIT_FAILED);
    std::printf("product version: %s\n", ORDALEN_VERSION_STRING);
    PrintModuleFileVersion(module);
    CBitmapInfo bitmap = module.InspectToolbarBitmap();
    if (bitmap.m_bLoaded)
        std::printf("toolbar bitmap: loads, %dx%d, %d bits per pixel in the resource\n", bitmap.m_nWidth,
                    bitmap.m_nHeight, bitmap.m_nResourceBitsPerPixel);
    else
#ifdef _WIN32
        std::puts("toolbar bitmap: does not load");
#else
        std::puts("toolbar bitmap: none (this build has no GDI)");
#endif
    return EXIT_DONE;
}

int RunVersion(const std::string& strModule)
{
    const char kVersionWho[] = "ordalen-host --version";
    std::printf("product version: %s\n", ORDALEN_VERSION_STRING);
    std::fflush(stdout);
    CModuleLoader module;
    if (!module.Load(strModule)) return PrintError(kVersionWho, module.GetError(), EXIT_FAILED);
    PrintModuleFileVersion(module);
    if (!PrintInterfaceVersion(module))
        return PrintError(kVersionWho, "the module could not create an object", EXIT_FAILED);
    return EXIT_DONE;
}
