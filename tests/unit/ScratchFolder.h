// A folder of the running test case's own for its scratch files. ctest runs every test case as
// a process of its own, many at once, so two cases writing the same file name into one shared
// folder would read each other's bytes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// TEST_TMPDIR/AREA/SUITE.CASE, made when missing (a parameterised case's '/' becomes '_').
inline std::filesystem::path ScratchFolder(const char* pszArea)
{
    const testing::TestInfo* pInfo = testing::UnitTest::GetInstance()->current_test_info();
    std::string strCase = pInfo ? std::string(pInfo->test_suite_name()) + "." + pInfo->name() : "no-test";
    for (char& ch : strCase)
        if (ch == '/') ch = '_';
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / pszArea / strCase;
    std::filesystem::create_directories(folder);
    return folder;
}
