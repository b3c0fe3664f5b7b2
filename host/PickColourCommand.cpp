// ordalen-host pick-colour: the colour picker in a small window, for a person to try.
#include <cstdint>
#include <cstdio>

#include "core/TextFunctions.h"
#include "host/Commands.h"
#include "host/ModuleLoader.h"
#include "module/DialogExports.h"

const char kPickColourHelp[] =
    "usage: ordalen-host pick-colour [--initial #RRGGBB]\n"
    "Shows a small window captioned 'Colour' with one colour picker and OK, so\n"
    "that the picker can be tried: a click opens the palette of 140 named colours\n"
    "and 'More Colors...'. OK prints the picker's colour as #RRGGBB; Escape (or\n"
    "closing the window) prints the initial colour.\n"
    "  --initial #RRGGBB   the colour the picker starts with (default #000000)\n"
    "Exit codes: 0 a colour printed (after OK or Escape), 1 the window not shown,\n"
    "2 the command line was wrong.\n"
    "Needs a windowing system: the native build says so and exits with 1.\n"
    "Example: ordalen-host pick-colour --initial #336699\n";

namespace {

const char kWho[] = "ordalen-host pick-colour";

using PFN_OrdalenPickColor = decltype(&OrdalenPickColor);

}  // namespace

int RunPickColour(CModuleLoader& module, const std::vector<std::string>& args)
{
    uint32_t crInitial = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--initial") {
            if (i + 1 >= args.size()) return PrintError(kWho, a + " needs a value", EXIT_USAGE);
            int nColor = 0;
            if (!ParseColor(CString::FromUtf8(args[++i]).View(), nColor))
                return PrintError(kWho, "--initial wants a colour written #RRGGBB, not '" + args[i] + "'", EXIT_USAGE);
            crInitial = static_cast<uint32_t>(nColor);
        } else {
            return PrintError(kWho, "unknown option '" + a + "' (see --help)", EXIT_USAGE);
        }
    }
#ifndef _WIN32
    (void)module;
    (void)crInitial;
    return NoWindowingSystem(kWho);
#else
    auto pfnPickColor = reinterpret_cast<PFN_OrdalenPickColor>(module.FindExport("OrdalenPickColor"));
    if (!pfnPickColor) return PrintError(kWho, "the module does not export OrdalenPickColor", EXIT_FAILED);
    uint32_t crChosen = crInitial;
    if (pfnPickColor(nullptr, crInitial, &crChosen) == -1)
        return PrintError(kWho, "the window could not be shown", EXIT_FAILED);
    std::printf("#%02X%02X%02X\n", static_cast<unsigned>(crChosen & 0xFF), static_cast<unsigned>(crChosen >> 8 & 0xFF),
                static_cast<unsigned>(crChosen >> 16 & 0xFF));
    std::fflush(stdout);
    return EXIT_DONE;
#endif
}
