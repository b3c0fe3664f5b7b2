// Reading a whole file into memory.
#pragma once

#include <string>

// Reads the whole file, opened for reading without sharing (on Windows another program that
// holds it open makes the read fail). False when it cannot be opened or read; rBytes is then empty.
bool ReadFileBytes(const char16_t* pszPath, std::string& rBytes);
