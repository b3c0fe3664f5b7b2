// The host's archive handed to the module's Serialize across the DLL boundary:
// the same bytes as the native build, and the archive exception reaching the host.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Extension.h"
#include "platform/Archive.h"

namespace {

class ArchiveBoundaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hModule = ::LoadLibraryW(L"Ordalen.uqvx");
        ASSERT_NE(m_hModule, nullptr);
        m_pfnCreate = reinterpret_cast<CTessaroExtension* (*)()>(
            reinterpret_cast<void*>(::GetProcAddress(m_hModule, "CreateExtensionObject")));
        m_pfnDelete = reinterpret_cast<void (*)(CTessaroExtension*)>(
            reinterpret_cast<void*>(::GetProcAddress(m_hModule, "DeleteExtensionObject")));
        ASSERT_TRUE(m_pfnCreate && m_pfnDelete);
    }
    void TearDown() override
    {
        if (m_hModule) ::FreeLibrary(m_hModule);
    }

    HMODULE m_hModule = nullptr;
    CTessaroExtension* (*m_pfnCreate)() = nullptr;
    void (*m_pfnDelete)(CTessaroExtension*) = nullptr;
};

std::vector<unsigned char> GoldenNewObjectBlock()
{
    std::ifstream in(std::string(ORDALEN_TEST_DATA) + "/new-object.block", std::ios::binary);
    EXPECT_TRUE(in.good());
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(ArchiveBoundaryTest, ModuleObjectStoresTheNativeBuildsBytes)
{
    CTessaroExtension* p = m_pfnCreate();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        p->Serialize(ar);
        ar.Close();
    }
    m_pfnDelete(p);
    EXPECT_EQ(file.GetData(), GoldenNewObjectBlock());
}

TEST_F(ArchiveBoundaryTest, CutBlockRaisesTheArchiveExceptionInTheHost)
{
    std::vector<unsigned char> block = GoldenNewObjectBlock();
    ASSERT_EQ(block.size(), 1562u);
    for (size_t n : {size_t(0), size_t(3), size_t(700), size_t(1561)}) {
        CTessaroExtension* p = m_pfnCreate();
        CMemFile file(block.data(), n);
        bool bCaught = false;
        try {
            CArchive ar(&file, CArchive::load);
            p->Serialize(ar);
        } catch (const CArchiveException& e) {
            bCaught = e.m_cause == CArchiveException::endOfFile;
        }
        EXPECT_TRUE(bCaught) << "prefix " << n;
        m_pfnDelete(p);
    }
}
