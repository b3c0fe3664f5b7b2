#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/FileBytes.h"

namespace {

std::wstring TempFile(const wchar_t* pszName)
{
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + pszName;
}

void Write(const std::wstring& path, const std::string& bytes)
{
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
    ::CloseHandle(h);
}

}  // namespace

// The local CSV file is opened without sharing: while another program holds it open, it is not read.
TEST(FileBytes, FileHeldOpenByAnotherProgramIsNotRead)
{
    std::wstring path = TempFile(L"ordalen-held-\u00E9v\u00E9nements.csv");
    Write(path, "a;b\r\n");
    const char16_t* pszPath = reinterpret_cast<const char16_t*>(path.c_str());

    HANDLE hOther = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
    CFileBytes bytes;
    EXPECT_FALSE(ReadFileBytes(pszPath, bytes));
    EXPECT_EQ(bytes.m_nSize, 0u);
    ::CloseHandle(hOther);

    EXPECT_TRUE(ReadFileBytes(pszPath, bytes));
    EXPECT_EQ(std::string(bytes.Data(), bytes.m_nSize), "a;b\r\n");
    ::DeleteFileW(path.c_str());
}
