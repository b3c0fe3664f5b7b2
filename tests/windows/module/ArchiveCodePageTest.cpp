// Unmarked 8-bit strings of old blocks are read in the system's ANSI code page. ctest runs
// this once in Wine's usual locale (code page 1252) and once in a Russian one (1251), where
// ORDALEN_EXPECT_ACP says which code page the run must have.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/Archive.h"
#include "platform/File.h"

namespace {

CString LoadUnmarked(const std::string& bytes)
{
    std::string block(1, static_cast<char>(bytes.size()));
    block += bytes;
    CMemFile file(block.data(), block.size());
    CArchive ar(&file, CArchive::load);
    CString str;
    ar >> str;
    return str;
}

TEST(ArchiveCodePage, LoadsEightBitStringsInTheSystemAnsiCodePage)
{
    if (const char* pszExpected = std::getenv("ORDALEN_EXPECT_ACP")) {
        ASSERT_EQ(::GetACP(), static_cast<UINT>(std::atoi(pszExpected)));
    }
    // C0 E9 80 9E: a capital letter, a small letter and two signs in each code page.
    const std::string bytes = "Caf\xC0\xE9\x80\x9E";
    switch (::GetACP()) {
    case 1252: EXPECT_EQ(LoadUnmarked(bytes), u"Caf\u00C0\u00E9\u20AC\u017E"); break;
    case 1251: EXPECT_EQ(LoadUnmarked(bytes), u"Caf\u0410\u0439\u0402\u045B"); break;
    default: GTEST_SKIP() << "no expected text for code page " << ::GetACP();
    }
}

}  // namespace
