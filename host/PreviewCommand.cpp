// ordalen-host preview: the object's design-time picture, written as a .bmp file.
#include <cstdio>

#include "module/Extension.h"
#include "host/BmpFile.h"
#include "host/Commands.h"
#include "host/HostPlatform.h"
#include "host/ModuleLoader.h"
#include "host/PreviewCanvas.h"

const char kPreviewHelp[] =
    "usage: ordalen-host preview --out FILE.bmp [--size WxH]\n"
    "Creates a new object, paints a bitmap white as the editor's design surface is,\n"
    "lets the object draw its placeholder into the whole bitmap and writes it as a\n"
    "24-bit .bmp file. Only the Windows build has a device context to draw into;\n"
    "the native build says so and fails.\n"
    "  --out FILE   the .bmp file to write\n"
    "  --size WxH   width and height in pixels, 1 to 4096 each (default 200x100)\n"
    "Exit codes: 0 the picture written, 1 the work failed (no device context, FILE not\n"
    "written), 2 the command line was wrong.\n"
    "Example: ordalen-host preview --out preview.bmp --size 400x200\n";

namespace {

const char kWho[] = "ordalen-host preview";
const int kMaxPreviewSize = 4096;

struct CPreviewOptions {
    std::string m_strOut;
    int m_nWidth = 200;
    int m_nHeight = 100;
};

int ParsePreviewOptions(const std::vector<std::string>& args, CPreviewOptions& o)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--out" || a == "--size") && i + 1 >= args.size())
            return PrintError(kWho, a + " needs a value", EXIT_USAGE);
        if (a == "--out") {
            o.m_strOut = args[++i];
        } else if (a == "--size") {
            const std::string& s = args[++i];
            if (!ParsePictureSize(s, kMaxPreviewSize, o.m_nWidth, o.m_nHeight))
                return PrintError(kWho,
                                  "'" + s + "' is not a size: give WxH, each from 1 to " +
                                      std::to_string(kMaxPreviewSize) + " (e.g. 200x100)",
                                  EXIT_USAGE);
        } else {
            return PrintError(kWho, "unknown option '" + a + "' (see --help)", EXIT_USAGE);
        }
    }
    if (o.m_strOut.empty()) return PrintError(kWho, "--out FILE.bmp is required (see --help)", EXIT_USAGE);
    return EXIT_DONE;
}

}  // namespace

int RunPreview(CModuleLoader& module, const std::vector<std::string>& args)
{
    CPreviewOptions options;
    if (int rc = ParsePreviewOptions(args, options)) return rc;

    CObjectPtr pObject = module.CreateObject();
    if (!pObject) return PrintError(kWho, "the module could not create an object", EXIT_FAILED);
    CPicture picture;
    std::string strError;
    if (!DrawPreview(*pObject, options.m_nWidth, options.m_nHeight, picture, strError))
        return PrintError(kWho, strError, EXIT_FAILED);
    std::string strReason;
    if (!WriteWholeFile(options.m_strOut, ComposeBmp(picture), &strReason))
        return PrintError(kWho, "cannot write '" + options.m_strOut + "': " + strReason, EXIT_FAILED);
    std::printf("%s\n", TerminalTextOfUtf8(options.m_strOut).c_str());
    return EXIT_DONE;
}
