// What the host's command-line tools share: exit codes, help requests and error lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Exit codes: 0 done, 1 the work failed, 2 the command line was wrong.
enum { EXIT_DONE = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

// True when the arguments ask for help.
bool WantsHelp(const std::vector<std::string>& args);
// Prints "WHO: MESSAGE" on standard error and returns nExitCode.
int PrintError(const char* pszWho, const std::string& strMessage, int nExitCode);
// A whole number written in decimal with an optional "-" and nothing else
// (no blank, no "+"), within int; false leaves rValue unchanged.
bool ParseWholeNumber(const std::string& s, int& rValue);
// Reads a colour written "#RRGGBB" (either letter case) as 0x00BBGGRR; false,
// with rColor unchanged, for any other text.
bool ParseHexColor(const std::string& str, uint32_t& rColor);
