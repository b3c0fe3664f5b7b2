#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/FileBytes.h"
#include "platform/Handles_win.h"

namespace {

std::wstring TempFile(const wchar_t* pszName)
{
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + pszName;
}

void Write(const std::wstring& path, const std::string& bytes)
{
    CScopedKernelHandle file(ValidHandle(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
    ASSERT_TRUE(file);
    DWORD n = 0;
    ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
}

}  // namespace

// The local CSV file is opened without sharing: while another program holds it open, it is not read.
TEST(FileBytes, FileHeldOpenByAnotherProgramIsNotRead)
{
    std::wstring path = TempFile(L"ordalen-held-\u00E9v\u00E9nements.csv");
    Write(path, "a;b\r\n");
    const char16_t* pszPath = reinterpret_cast<const char16_t*>(path.c_str());

    CScopedKernelHandle other(ValidHandle(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
    ASSERT_TRUE(other);
    CFileBytes bytes;
    EXPECT_FALSE(ReadFileBytes(pszPath, bytes));
    EXPECT_EQ(bytes.m_nSize, 0u);
    other.Reset();

    EXPECT_TRUE(ReadFileBytes(pszPath, bytes));
    EXPECT_EQ(std::string(bytes.Data(), bytes.m_nSize), "a;b\r\n");
    ::DeleteFileW(path.c_str());
}

// A device never ends (CON waits for the keyboard) and a file larger than memory cannot be read
// whole: both fail at once, before anything is allocated.
TEST(FileBytes, DevicesAndFilesLargerThanMemoryAreNotRead)
{
    CFileBytes bytes;
    EXPECT_FALSE(ReadFileBytes(u"NUL", bytes));
    std::wstring path = TempFile(L"ordalen-huge.csv");
    {
        CScopedKernelHandle file(ValidHandle(
            ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
        ASSERT_TRUE(file);
        LARGE_INTEGER size{};
        size.QuadPart = 8ll << 40;
        EXPECT_TRUE(::SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN) && ::SetEndOfFile(file.Get()));
    }
    EXPECT_FALSE(ReadFileBytes(reinterpret_cast<const char16_t*>(path.c_str()), bytes));
    EXPECT_EQ(bytes.m_nSize, 0u);
    ::DeleteFileW(path.c_str());
}
