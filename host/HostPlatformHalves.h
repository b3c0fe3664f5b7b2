// The platform's halves of the host's file layer (HostPlatform.cpp), defined in
// HostPlatform_native.cpp and HostPlatform_win.cpp.
#pragma once

#include <cstdio>
#include <string>

// What an open file is.
enum class EOpenFileKind { Regular, Folder, Other };
// The open file's kind (Other: a device, a pipe, a socket), and its size when it is a regular file.
EOpenFileKind OpenFileKind(std::FILE* pFile, unsigned long long& rnSize);
// Makes a new, empty temporary file beside strTarget for writing and names it in rstrName;
// strTarget becomes the file the temporary is to replace (a link's target natively). Null,
// with the system's reason in rstrReason, when it cannot be made.
std::FILE* CreateTemporaryBeside(std::string& rstrTarget, std::string& rstrName, std::string& rstrReason);
// Flushes the file's bytes to the disk and closes it; false, with the system's reason in
// rstrReason, when either fails.
bool SyncAndClose(std::FILE* pFile, std::string& rstrReason);
// Starts writing the file's bytes from nFrom on to the disk, without waiting for them.
void StartWriteBack(std::FILE* pFile, unsigned long long nFrom);
// Renames strFrom over strTo, replacing it; with bToDisk, the new name is on the disk on return.
// False, with the system's reason in rstrReason, when the rename fails.
bool RenameOver(const std::string& strFrom, const std::string& strTo, bool bToDisk, std::string& rstrReason);
// Removes the file, if it can.
void RemoveFile(const std::string& strPath);
