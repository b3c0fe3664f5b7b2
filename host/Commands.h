// The host's commands; each returns the process exit code.
#pragma once

#include <string>
#include <vector>

class CModuleLoader;

// Exit codes: 0 done, 1 the work failed, 2 the command line was wrong.
enum { EXIT_DONE = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

struct CHostCommand {
    const char* pszName;
    const char* pszSummary;
    int (*pfnRun)(CModuleLoader& module, const std::vector<std::string>& args);
    const char* pszHelp;
};

int RunInfo(CModuleLoader& module, const std::vector<std::string>& args);
int RunPage(CModuleLoader& module, const std::vector<std::string>& args);
int RunPreview(CModuleLoader& module, const std::vector<std::string>& args);
int RunSelectPage(CModuleLoader& module, const std::vector<std::string>& args);
int RunSite(CModuleLoader& module, const std::vector<std::string>& args);
int RunTables(CModuleLoader& module, const std::vector<std::string>& args);

extern const char kInfoHelp[];
extern const char kPageHelp[];
extern const char kPreviewHelp[];
extern const char kSelectPageHelp[];
extern const char kSiteHelp[];
extern const char kTablesHelp[];

// True when the arguments ask for help.
bool WantsHelp(const std::vector<std::string>& args);
