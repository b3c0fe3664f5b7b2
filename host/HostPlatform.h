// The few operating system services the test host needs, with UTF-8 paths.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Makes a write past the process's file size limit (ulimit -f) fail as any failed write does,
// so that the tools report it, remove their temporary file and exit with 1. By default POSIX
// systems end the process with SIGXFSZ instead, leaving the temporary file behind; Windows has
// no such limit or signal. Called first thing by each tool's main.
void IgnoreFileSizeSignal();
// The program's arguments as UTF-8, program name first.
std::vector<std::string> CommandLineUtf8(int argc, char** argv);
// Folder of the running executable, with a trailing separator.
std::string ExecutableDirectory();
// The system's text for an error code: strerror natively (an errno value), the FormatMessage
// text on Windows (a GetLastError value), without its line end; "error N" when the system has
// none.
std::string SystemErrorText(unsigned long nCode);
// The system's text for the last failed call (errno natively, GetLastError() on Windows): to
// be taken at once, before another call changes it.
std::string LastSystemError();
// The bytes of a regular file. False when the file cannot be read, is no regular file (a
// folder, a FIFO or a device, which could block the host or never end) or does not fit in
// memory; rBytes is then empty and pstrReason, when given, says why: "it is a folder", "it
// is not a regular file but a device or a pipe", "it does not fit in memory", or the
// system's reason the file could not be opened or read.
bool ReadWholeFile(const std::string& strPath, std::string& rBytes, std::string* pstrReason = nullptr);
// Writes the file through a CReplacingFile: false, with the old file untouched, when the
// bytes cannot all be written; pstrReason, when given, then says why (CReplacingFile::Reason).
bool WriteWholeFile(const std::string& strPath, const std::string& strBytes, std::string* pstrReason = nullptr);
// The file opened for reading bytes, or null when it cannot be (LastSystemError says why).
std::FILE* OpenFileForReading(const std::string& strPath);
// Creates the folder and its parents; true when it exists afterwards. When it does not,
// pstrReason, when given, says why: the system's reason, or "a file of that name is there".
bool MakeDirectories(const std::string& strPath, std::string* pstrReason = nullptr);
// The path separator the platform writes.
char PathSeparator();
// True when the path names an existing entry of the file system (a file, a folder, anything).
bool PathIsPresent(const std::string& strPath);
// True when the path names a folder.
bool PathIsFolder(const std::string& strPath);
// Why the path names no file to open: empty when it names an entry that is no folder, "it is
// a folder", or the system's reason the entry cannot be looked at (such as no such file).
std::string FileEntryProblem(const std::string& strPath);

// A file written in place of another, so that no file is ever left half-written: the bytes
// go to a new temporary file in the target's folder, which Commit flushes and renames over
// the target. Until then the target is untouched; when anything fails, or the writer goes
// away without Commit, the temporary file is removed and the target stays as it was. An
// existing target keeps its permissions (natively; symbolic links are followed).
class CReplacingFile {
public:
    // How far Commit flushes the bytes before the rename. toDisk waits until they are on the
    // disk, and the new name with them, so that not even a power cut loses the file: for the
    // author's own files. toSystem hands them to the system and checks that it took every one
    // (a full disk, a quota), without waiting for the disk: for a generated page, which can
    // be made again and may be hundreds of megabytes.
    enum EFlush { toDisk, toSystem };

    // Makes the temporary file; File() is null when it cannot be made (Reason says why).
    explicit CReplacingFile(const std::string& strPath, EFlush nFlush = toDisk);
    ~CReplacingFile();
    CReplacingFile(const CReplacingFile&) = delete;
    CReplacingFile& operator=(const CReplacingFile&) = delete;

    // The temporary file to write to, or null.
    std::FILE* File() const { return m_pFile; }
    // Writes the bytes to the temporary file; false when there is none or the write fails. A
    // large file's bytes start on their way to the disk as they are written. The bytes go
    // through Write only, so that a failed write's reason is kept.
    bool Write(const char* pBytes, size_t nBytes);
    // The temporary file's name (empty when none was made).
    const std::string& TemporaryName() const { return m_strTemporary; }
    // Flushes the temporary file as far as the constructor asked, closes it and renames it
    // over the target. False when a write before it or any of these steps failed: the
    // temporary file is then removed and the target untouched.
    bool Commit();
    // Why the file could not be written, after the first step that failed (making the
    // temporary file, a write, the flush or the rename): the system's reason. Empty while
    // nothing failed.
    const std::string& Reason() const { return m_strReason; }

private:
    void Discard();
    // Keeps the first failure's reason.
    void Failed(const std::string& strReason);

    std::string m_strTarget;
    std::string m_strTemporary;
    std::string m_strReason;
    std::FILE* m_pFile = nullptr;
    EFlush m_nFlush;
    static const unsigned long long kWriteBackBytes = 8 << 20;
    unsigned long long m_nWritten = 0;      // bytes written by Write
    unsigned long long m_nWrittenBack = 0;  // of them, those whose write-back has started
};
