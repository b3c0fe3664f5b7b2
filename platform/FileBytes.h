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
