// Reading a whole file into memory.
#pragma once

#include <cstddef>
#include <memory>

// The bytes of a whole file, in one buffer that is not cleared before the read.
struct CFileBytes {
    std::unique_ptr<char[]> m_pData;
    size_t m_nSize = 0;
    const char* Data() const { return m_pData ? m_pData.get() : ""; }
};

// Reads the whole file, opened for reading without sharing (on Windows another program that
// holds it open makes the read fail). False when it cannot be opened or read, when it is no
// regular file (a FIFO, a device or a folder, which could block the caller or never end: the
// open itself does not wait) or when it does not fit in memory; rBytes is then empty.
bool ReadFileBytes(const char16_t* pszPath, CFileBytes& rBytes);

// A file read front to back a window at a time, so that a large file is never held whole. It
// is opened as ReadFileBytes opens it: without sharing, regular (disk) files only, without
// waiting on a FIFO.
class CFileReader {
public:
    CFileReader() = default;
    ~CFileReader() { Close(); }
    CFileReader(const CFileReader&) = delete;
    CFileReader& operator=(const CFileReader&) = delete;

    // False when the file cannot be opened or is no regular file.
    bool Open(const char16_t* pszPath);
    // The file's length in bytes; false when it cannot be told.
    bool Size(unsigned long long& rnBytes) const;
    // Up to nBytes more bytes into p (fewer only at the end); false when reading fails.
    bool Read(char* p, size_t nBytes, size_t& rnRead);
    // Back to the start; false when that fails.
    bool Rewind();
    void Close();

private:
#ifdef _WIN32
    void* m_hFile = nullptr;
#else
    int m_fd = -1;
#endif
};
