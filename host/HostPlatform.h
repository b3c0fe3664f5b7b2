// The few operating system services the test host needs, with UTF-8 paths.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The program's arguments as UTF-8, program name first.
std::vector<std::string> CommandLineUtf8(int argc, char** argv);
// Folder of the running executable, with a trailing separator.
std::string ExecutableDirectory();
// False when the file cannot be read; rBytes is then empty.
bool ReadWholeFile(const std::string& strPath, std::string& rBytes);
// False when the file cannot be written completely.
bool WriteWholeFile(const std::string& strPath, const std::string& strBytes);
// The file opened for reading bytes, or null when it cannot be.
std::FILE* OpenFileForReading(const std::string& strPath);
// The file made empty and opened for writing bytes, or null when it cannot be.
std::FILE* OpenFileForWriting(const std::string& strPath);
// Creates the folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& strPath);
// The path separator the platform writes.
char PathSeparator();
// Writes the bytes to a temporary file beside strPath, flushed, then renames it
// over strPath. False on any failure: strPath is then untouched and the
// temporary file removed.
bool ReplaceWholeFile(const std::string& strPath, const std::string& strBytes);
// Renames strFrom to strTo, replacing strTo; false when the system refuses.
bool RenameOver(const std::string& strFrom, const std::string& strTo);
// Removes the file; false when it cannot be removed.
bool RemoveFile(const std::string& strPath);
