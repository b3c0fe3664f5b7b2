// ordalen-host tables: the tables of an Access database as the General page lists them.
#include <cstdio>

#include "datasource/TableList.h"
#include "host/CommandOutput.h"
#include "host/Commands.h"
#include "host/HostPlatform.h"

const char kTablesHelp[] =
    "usage: ordalen-host tables DATABASE [--table NAME]\n"
    "Lists the tables of an Access database (.mdb), one a line, as the \"Table:\" box of the\n"
    "property sheet's General page lists them for \"MS Access Database (local)\": user tables\n"
    "only, in the order the database's catalogue gives.\n"
    "  --table NAME   a stored table name: a last line \"selected: ...\" names the entry the\n"
    "                 page selects for it (the same name without regard to case, else the first\n"
    "                 table whose name begins with it, else the first table)\n"
    "The ODBC driver manager must know the driver \"Microsoft Access Driver (*.mdb)\" (on Linux:\n"
    "ODBCSYSINI naming a folder with an odbcinst.ini).\n"
    "Exit codes: 0 the tables listed, 1 DATABASE missing, a folder or not read (the database's\n"
    "error is printed on standard error), 2 the command line was wrong.\n"
    "Example: ordalen-host tables events.mdb --table Events\n";

namespace {

const char kWho[] = "ordalen-host tables";

}  // namespace

int RunTables(CModuleLoader&, const std::vector<std::string>& args)
{
    std::string strDatabase;
    std::string strTable;
    bool bTable = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--table") {
            if (i + 1 >= args.size()) return PrintError(kWho, "--table needs a value", EXIT_USAGE);
            strTable = args[++i];
            bTable = true;
        } else if (!args[i].empty() && args[i][0] == '-') {
            return PrintError(kWho, "unknown option '" + args[i] + "' (see --help)", EXIT_USAGE);
        } else if (strDatabase.empty()) {
            strDatabase = args[i];
        } else {
            return PrintError(kWho, "unexpected argument '" + args[i] + "'", EXIT_USAGE);
        }
    }
    if (strDatabase.empty()) return PrintError(kWho, "DATABASE is required (see --help)", EXIT_USAGE);
    CString strPath = CString::FromUtf8(strDatabase);
    std::string strProblem = FileEntryProblem(strDatabase);
    if (!strProblem.empty()) return PrintError(kWho, "cannot read '" + strDatabase + "': " + strProblem, EXIT_FAILED);
    CStringArray names;
    const CSourceStatus status = ListAccessTables(strPath, names);
    if (!status.IsRead()) PrintError(kWho, status.strMessage.ToUtf8(), EXIT_FAILED);
    const int nSelected = bTable ? SelectStoredTable(names, CString::FromUtf8(strTable)) : -1;
    std::fputs(TableListLines(names, nSelected).c_str(), stdout);
    return status.IsRead() ? EXIT_DONE : EXIT_FAILED;
}
