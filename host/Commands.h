// The host's commands; each returns the process exit code.
#pragma once

#include <string>
#include <vector>

#include "host/CommandLine.h"

class CModuleLoader;

struct CHostCommand {
    const char* pszName;
    const char* pszSummary;
    // Runs the command; main answers --help with pszHelp before loading the module.
    int (*pfnRun)(CModuleLoader& module, const std::vector<std::string>& args);
    const char* pszHelp;
};

int RunEditEvent(CModuleLoader& module, const std::vector<std::string>& args);
int RunInfo(CModuleLoader& module, const std::vector<std::string>& args);
int RunPage(CModuleLoader& module, const std::vector<std::string>& args);
int RunProperties(CModuleLoader& module, const std::vector<std::string>& args);
int RunPickColour(CModuleLoader& module, const std::vector<std::string>& args);
int RunPreview(CModuleLoader& module, const std::vector<std::string>& args);
int RunSelectPage(CModuleLoader& module, const std::vector<std::string>& args);
int RunSite(CModuleLoader& module, const std::vector<std::string>& args);
int RunTables(CModuleLoader& module, const std::vector<std::string>& args);
// ordalen-host --version: the product version, then the module file's version and the
// object's interface version of the module at strModule (exit code 1 when it cannot be loaded).
int RunVersion(const std::string& strModule);

extern const char kEditEventHelp[];
extern const char kInfoHelp[];
extern const char kPageHelp[];
extern const char kPickColourHelp[];
extern const char kPreviewHelp[];
extern const char kPropertiesHelp[];
extern const char kSelectPageHelp[];
extern const char kSiteHelp[];
extern const char kTablesHelp[];
