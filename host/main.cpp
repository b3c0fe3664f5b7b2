// ordalen-host: a stand-alone host that loads the module and drives its object.
#include <cstdio>
#include <cstring>

#include "host/Commands.h"
#include "host/HostPlatform.h"
#include "host/ModuleLoader.h"

namespace {

const CHostCommand kCommands[] = {
    {"edit-event", "run the event editor on one event record and print it after OK", RunEditEvent,
     kEditEventHelp},
    {"info", "toolbar caption, description, versions and toolbar bitmap of the module", RunInfo, kInfoHelp},
    {"page", "write a page holding new objects or objects restored from their blocks", RunPage, kPageHelp},
    {"pick-colour", "try the colour picker in a small window and print the colour", RunPickColour, kPickColourHelp},
    {"preview", "draw a new object's design-time picture into a .bmp file", RunPreview, kPreviewHelp},
    {"properties", "run an object's property sheet over its block and write it back after OK", RunProperties,
     kPropertiesHelp},
    {"select-page", "run the page selection dialog over a site text", RunSelectPage, kSelectPageHelp},
    {"site", "print the tree an object reads from a site structure text", RunSite, kSiteHelp},
    {"tables", "list the tables of an Access database as the General page does", RunTables, kTablesHelp},
};

void PrintUsage(FILE* out)
{
    std::fputs("usage: ordalen-host [--module PATH] COMMAND [OPTIONS]\n"
               "       ordalen-host [--module PATH] --version\n"
               "Loads the module (default: Ordalen.uqvx beside this program) and runs COMMAND.\n"
               "--version prints the product version, the module file's version and the interface\n"
               "version of the module's object, one labelled line each.\n\n"
               "commands:\n", out);
    for (const CHostCommand& c : kCommands) std::fprintf(out, "  %-12s %s\n", c.pszName, c.pszSummary);
    std::fputs("\n'ordalen-host COMMAND --help' describes a command, with its exit codes and an example.\n"
               "Exit codes: 0 done, 1 the work failed (module missing, file not writable), 2 the\n"
               "command line was wrong.\n", out);
}

}  // namespace

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    std::vector<std::string> args = CommandLineUtf8(argc, argv);
    args.erase(args.begin());
    std::string strModule = ExecutableDirectory() + "Ordalen.uqvx";
    if (!args.empty() && args[0] == "--module") {
        if (args.size() < 2) return PrintError("ordalen-host", "--module needs a value (see --help)", EXIT_USAGE);
        strModule = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage(args.empty() ? stderr : stdout);
        return args.empty() ? EXIT_USAGE : EXIT_DONE;
    }
    if (args[0] == "--version") {
        if (args.size() > 1)
            return PrintError("ordalen-host", "--version takes no argument: '" + args[1] + "'", EXIT_USAGE);
        return RunVersion(strModule);
    }
    const CHostCommand* pCommand = nullptr;
    for (const CHostCommand& c : kCommands)
        if (args[0] == c.pszName) pCommand = &c;
    if (!pCommand) {
        std::fprintf(stderr, "ordalen-host: unknown command '%s'\n\n", TerminalTextOfUtf8(args[0]).c_str());
        PrintUsage(stderr);
        return EXIT_USAGE;
    }
    std::vector<std::string> commandArgs(args.begin() + 1, args.end());
    if (WantsHelp(commandArgs)) {
        std::fputs(pCommand->pszHelp, stdout);
        return EXIT_DONE;
    }
    CModuleLoader module;
    if (!module.Load(strModule)) {
        return PrintError("ordalen-host", module.GetError(), EXIT_FAILED);
    }
    return pCommand->pfnRun(module, commandArgs);
}
