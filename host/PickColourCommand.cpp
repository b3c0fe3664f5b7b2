// ordalen-host pick-colour: the colour picker in a small window, for a person to try.
#include <cstdint>
#include <cstdio>

#include "host/Commands.h"
#include "host/ModuleLoader.h"
#include "ui/controls/PickColorExport.h"

const char kPickColourHelp[] =
    "usage: ordalen-host pick-colour [--initial #RRGGBB]\n"
    "Shows a small window captioned 'Colour' with one colour picker and OK, so\n"
    "that the picker can be tried: a click opens the palette of 140 named colours\n"
    "and 'More Colors...'. OK prints the picker's colour as #RRGGBB; Escape (or\n"
    "closing the window) prints the initial colour.\n"
    "  --initial #RRGGBB   the colour the picker starts with (default #000000)\n"
    "Needs a windowing system: the native build says so and exits with 1.\n";

namespace {

const char kWho[] = "ordalen-host pick-colour";

using PFN_OrdalenPickColor = decltype(&OrdalenPickColor);

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// "#RRGGBB" as 0x00BBGGRR; false for any other text.
bool ParseHexColour(const std::string& str, uint32_t& crColor)
{
    if (str.size() != 7 || str[0] != '#') return false;
    uint32_t rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        int n = HexDigit(str[i]);
        if (n < 0) return false;
        rgb = rgb << 4 | static_cast<uint32_t>(n);
    }
    crColor = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
    return true;
}

}  // namespace

int RunPickColour(CModuleLoader& module, const std::vector<std::string>& args)
{
    uint32_t crInitial = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--initial") {
            if (i + 1 >= args.size()) return PrintError(kWho, a + " needs a value", EXIT_USAGE);
            if (!ParseHexColour(args[++i], crInitial))
                return PrintError(kWho, "--initial wants a colour written #RRGGBB, not '" + args[i] + "'", EXIT_USAGE);
        } else {
            return PrintError(kWho, "unknown option '" + a + "' (see --help)", EXIT_USAGE);
        }
    }
#ifndef _WIN32
    (void)module;
    return PrintError(kWho, "this build has no windowing system; use the Windows build", EXIT_FAILED);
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
