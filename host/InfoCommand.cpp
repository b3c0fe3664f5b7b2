// ordalen-host info: what the module reports without an object.
#include <cstdio>

#include "host/Commands.h"
#include "core/Extension.h"
#include "host/ModuleLoader.h"
#include "platform/String.h"

const char kInfoHelp[] =
    "usage: ordalen-host info\n"
    "Prints the module's toolbar caption, description and version, and whether its toolbar bitmap loads.\n";

int RunInfo(CModuleLoader& module, const std::vector<std::string>& args)
{
    if (WantsHelp(args)) { std::fputs(kInfoHelp, stdout); return EXIT_DONE; }
    if (!args.empty()) {
        std::fprintf(stderr, "ordalen-host info: unexpected argument '%s'\n", args[0].c_str());
        return EXIT_USAGE;
    }
    char16_t buf[256];
    module.m_pfnGetToolbarText(buf, 256);
    std::printf("caption: %s\n", CString(buf).ToUtf8().c_str());
    module.m_pfnGetDescription(buf, 256);
    std::printf("description: %s\n", CString(buf).ToUtf8().c_str());
    CTessaroExtension* pObject = module.m_pfnCreateExtensionObject();
    if (!pObject) {
        std::fputs("ordalen-host info: the module could not create an object\n", stderr);
        return EXIT_FAILED;
    }
    std::printf("version: %d\n", pObject->GetVersion());
    module.m_pfnDeleteExtensionObject(pObject);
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
