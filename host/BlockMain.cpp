// ordalen-block: makes, shows and edits an object's archive block, the bytes
// the object writes into a project file through Serialize.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "host/BlockEdit.h"
#include "host/BlockFile.h"
#include "host/BlockOptions.h"
#include "host/CommandLine.h"
#include "host/HostPlatform.h"
#include "OrdalenVersion.h"

namespace {

const char kUsage[] =
    "usage: ordalen-block COMMAND FILE [NAME=VALUE...]\n"
    "       ordalen-block --version\n"
    "Makes, shows and edits the block an events-table object keeps in a project file.\n\n"
    "commands:\n"
    "  new FILE               write the block of a new object (three sample events, no data source)\n"
    "  show FILE              print every stored setting, one per line, by its member name\n"
    "  set FILE NAME=VALUE... change stored settings and write the block back\n\n"
    "'ordalen-block COMMAND --help' describes a command, with its exit codes and an example.\n"
    "--version prints the product version and the interface version of the objects whose\n"
    "blocks the tool makes (it loads no module: the settings' code is built in).\n"
    "Exit codes: 0 done, 1 the file could not be read, loaded or written, 2 the command line was wrong.\n";

const char kNewHelp[] =
    "usage: ordalen-block new FILE\n"
    "Writes the block of a new object to FILE (replacing the file): every setting at\n"
    "its default, the three sample events, data source 5 \"(none)\" and the breakpoint\n"
    "entry -1 with font size 10. The block is 1562 bytes.\n"
    "Exit codes: 0 the block written, 1 FILE not written, 2 the command line was wrong.\n"
    "Example: ordalen-block new events.blk\n";

const char kShowHelp[] =
    "usage: ordalen-block show FILE\n"
    "Loads the block in FILE and prints its stored settings in block order, one per\n"
    "line as NAME=VALUE. Colours print as #RRGGBB (a number when the top byte is set);\n"
    "texts print as UTF-8 on one line: a backslash as \\\\, control characters as \\xNN\n"
    "and C1, line separator and bidirectional controls and lone surrogates as \\uNNNN.\n"
    "The event list and the breakpoint table print their size, then one line per element:\n"
    "  m_events[N]=RECORD   m_breakpointData[KEY]=VALUE\n"
    "The table shows the entries the block holds; an object restored from the block\n"
    "also keeps its construction entry -1 (font size 10) when the block lacks it.\n"
    "Then the page options that m_strExtra holds, one per line in their order as\n"
    "options.KEY=VALUE, each value decoded (keys this version does not know too);\n"
    "none when m_strExtra holds no options or a text that is not ours.\n"
    "Exit codes: 0 the settings printed, 1 FILE not read, a damaged block or bytes after\n"
    "the block, 2 the command line was wrong.\n"
    "Example: ordalen-block show events.blk\n";

const char kSetHelpHead[] =
    "usage: ordalen-block set FILE NAME=VALUE...\n"
    "Loads the block in FILE, applies the assignments in order and writes it back.\n"
    "When any name or value is bad, nothing is written.\n\n"
    "  NAME=VALUE                  set a number, colour, flag or text setting\n"
    "  m_events=                   empty the event list (m_events=RECORD: only that record)\n"
    "  m_events+=RECORD            append an event record\n"
    "  m_events[N]=RECORD          replace record N (numbered from 0)\n"
    "  m_events-=N                 remove record N\n"
    "  m_breakpointData=           empty the breakpoint table\n"
    "  m_breakpointData[KEY]=VALUE add an entry or replace its value\n"
    "  m_breakpointData-=KEY       remove an entry\n"
    "  options.KEY=VALUE           set a page option in m_strExtra (its default removes it)\n"
    "Colours are #RRGGBB or a number (decimal or 0x hexadecimal, laid out 0x00BBGGRR).\n"
    "An event record is up to eight fields joined by '|': title, date (YYYY-MM-DD),\n"
    "start time, end date, end time, colour (#RRGGBB), URL, description.\n\n"
    "Exit codes: 0 the block written, 1 FILE not read, loaded or written, 2 the command\n"
    "line, a name or a value was wrong (nothing written).\n"
    "Example: ordalen-block set ev.blk m_nDataSource=0 m_strDataFile=/data/events.csv\n"
    "         ordalen-block set ev.blk options.upcoming=1 options.limit=5 'options.empty=No events'\n\n"
    "The stored settings, in block order: the member name, its kind and what it is (by the\n"
    "property sheet's name where the sheet shows it):\n";

// The interface version of the objects whose settings' code the tool has built in: what their
// GetVersion answers (the end-to-end tests compare it with the module's).
const int kObjectInterfaceVersion = 10;

const char kSetHelpOptions[] =
    "\nThe page options, kept in m_strExtra as 'ordalen:1?KEY=VALUE&...' (m_strExtra=TEXT\n"
    "still sets the whole text; options of keys this version does not know are kept; a\n"
    "text that does not begin with 'ordalen:1?' is not ours and refuses every option):\n";

int Fail(const std::string& strMessage, int nCode) { return PrintError("ordalen-block", strMessage, nCode); }

int WriteBlock(CSettings& settings, const std::string& strFile)
{
    std::string strReason;
    if (!WriteWholeFile(strFile, StoreBlock(settings), &strReason))
        return Fail("cannot write '" + strFile + "': " + strReason, EXIT_FAILED);
    return EXIT_DONE;
}

int PrintVersion()
{
    std::printf("product version: %s\n", ORDALEN_VERSION_STRING);
    std::puts("module file version: none (ordalen-block loads no module: the settings' code is built in)");
    std::printf("interface version: %d (of the objects whose blocks it makes)\n", kObjectInterfaceVersion);
    return EXIT_DONE;
}

// The tool works on what the block holds: the breakpoint table starts empty,
// so that an entry removed from the block stays removed. (An object restored
// by a host merges the stored entries into its construction entry "-1".)
int ReadBlock(CSettings& settings, const std::string& strFile)
{
    settings.m_breakpointData.RemoveAll();
    std::string bytes, strError;
    if (!ReadWholeFile(strFile, bytes, &strError)) return Fail("cannot read '" + strFile + "': " + strError, EXIT_FAILED);
    if (!LoadBlock(settings, bytes, strError)) return Fail(strFile + ": " + strError, EXIT_FAILED);
    return EXIT_DONE;
}

int RunNew(const std::vector<std::string>& args)
{
    if (args.size() != 1) return Fail("new takes one FILE (see ordalen-block new --help)", EXIT_USAGE);
    CSettings settings = DefaultSettings();
    return WriteBlock(settings, args[0]);
}

int RunShow(const std::vector<std::string>& args)
{
    if (args.size() != 1) return Fail("show takes one FILE (see ordalen-block show --help)", EXIT_USAGE);
    CSettings settings = DefaultSettings();
    if (int rc = ReadBlock(settings, args[0])) return rc;
    std::fputs(ShowSettings(settings).c_str(), stdout);
    return EXIT_DONE;
}

int RunSet(const std::vector<std::string>& args)
{
    if (args.size() < 2) return Fail("set takes a FILE and at least one NAME=VALUE (see ordalen-block set --help)", EXIT_USAGE);
    CSettings settings = DefaultSettings();
    if (int rc = ReadBlock(settings, args[0])) return rc;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string strError;
        if (!ApplyAssignment(settings, args[i], strError))
            return Fail(strError + "; '" + args[0] + "' is unchanged", EXIT_USAGE);
    }
    return WriteBlock(settings, args[0]);
}

}  // namespace

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    std::vector<std::string> args = CommandLineUtf8(argc, argv);
    args.erase(args.begin());
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? EXIT_USAGE : EXIT_DONE;
    }
    if (args[0] == "--version") {
        if (args.size() > 1) return Fail("--version takes no argument: '" + args[1] + "'", EXIT_USAGE);
        return PrintVersion();
    }
    std::string strCommand = args[0];
    args.erase(args.begin());
    struct {
        const char* pszName;
        int (*pfnRun)(const std::vector<std::string>&);
    } const commands[] = {{"new", RunNew}, {"show", RunShow}, {"set", RunSet}};
    for (const auto& c : commands) {
        if (strCommand != c.pszName) continue;
        if (WantsHelp(args)) {
            if (strCommand == "new") std::fputs(kNewHelp, stdout);
            else if (strCommand == "show") std::fputs(kShowHelp, stdout);
            else {
                std::fputs(kSetHelpHead, stdout);
                std::fputs(DescribeSettings(DefaultSettings()).c_str(), stdout);
                std::fputs("\nThe kinds:\n", stdout);
                std::fputs(DescribeSettingKinds().c_str(), stdout);
                std::fputs("\nThe data source kinds of m_nDataSource, with the data source list's labels:\n", stdout);
                std::fputs(DescribeDataSourceKinds().c_str(), stdout);
                std::fputs(kSetHelpOptions, stdout);
                std::fputs(DescribeOptions().c_str(), stdout);
            }
            return EXIT_DONE;
        }
        return c.pfnRun(args);
    }
    std::fprintf(stderr, "ordalen-block: unknown command '%s'\n\n%s", TerminalTextOfUtf8(strCommand).c_str(), kUsage);
    return EXIT_USAGE;
}
