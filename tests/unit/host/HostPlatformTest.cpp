// The host's file writes replace a file only once the new bytes are whole; its reads take
// regular files only. Natively and under Wine.
#include "host/HostPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
unsigned long ProcessNumber() { return ::GetCurrentProcessId(); }
#else
unsigned long ProcessNumber() { return static_cast<unsigned long>(::getpid()); }
#endif

class HostFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process's number too: builds of other checkouts may run the same test at once.
        m_folder = fs::path(testing::TempDir()) /
                   ("ordalen-host-files-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(ProcessNumber()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Path(const char* pszName) const { return (m_folder / pszName).u8string(); }
    void Put(const char* pszName, const std::string& strBytes) const
    {
        std::ofstream(m_folder / pszName, std::ios::binary) << strBytes;
    }
    std::string Get(const char* pszName) const
    {
        std::ifstream in(m_folder / pszName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The names in the folder: a temporary file left behind shows here.
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(m_folder)) names.insert(e.path().filename().u8string());
        return names;
    }

    fs::path m_folder;
};

TEST_F(HostFiles, WriteReplacesTheFileAndLeavesNothingBeside)
{
    Put("page.html", "old bytes, longer than the new ones");
    ASSERT_TRUE(WriteWholeFile(Path("page.html"), "new"));
    EXPECT_EQ(Get("page.html"), "new");
    ASSERT_TRUE(WriteWholeFile(Path("fresh.blk"), std::string("\0\xFF", 2)));
    EXPECT_EQ(Get("fresh.blk"), std::string("\0\xFF", 2));
    EXPECT_EQ(Entries(), (std::set<std::string>{"page.html", "fresh.blk"}));
}

// Pieces of a large file bound for the disk start on their way there as they are written;
// either way every byte arrives, in order, and the old file stays until the commit.
TEST_F(HostFiles, LargeFileWrittenInPiecesArrivesWhole)
{
    for (CReplacingFile::EFlush nFlush : {CReplacingFile::toDisk, CReplacingFile::toSystem}) {
        SCOPED_TRACE(nFlush == CReplacingFile::toDisk ? "to the disk" : "to the system");
        Put("page.html", "old");
        std::string strExpected;
        {
            CReplacingFile file(Path("page.html"), nFlush);
            ASSERT_NE(file.File(), nullptr);
            for (int i = 0; i < 40; ++i) {
                std::string strPiece(static_cast<size_t>(512 * 1024 + i), static_cast<char>('a' + i % 26));
                ASSERT_TRUE(file.Write(strPiece.data(), strPiece.size()));
                strExpected += strPiece;
            }
            EXPECT_EQ(Get("page.html"), "old");
            ASSERT_TRUE(file.Commit());
        }
        EXPECT_EQ(Get("page.html"), strExpected);
        EXPECT_EQ(Entries(), (std::set<std::string>{"page.html"}));
    }
}

TEST_F(HostFiles, AbandonedWriteLeavesTheOldFileAndRemovesItsTemporary)
{
    Put("ev.blk", "old");
    {
        CReplacingFile file(Path("ev.blk"));
        ASSERT_NE(file.File(), nullptr);
        EXPECT_EQ(fs::path(fs::u8path(file.TemporaryName())).parent_path(), m_folder);
        std::fputs("half of the new bytes", file.File());
        std::fflush(file.File());
        EXPECT_EQ(Get("ev.blk"), "old");
        EXPECT_EQ(Entries().size(), 2u);
    }
    EXPECT_EQ(Get("ev.blk"), "old");
    EXPECT_EQ(Entries(), (std::set<std::string>{"ev.blk"}));
}

// The system's reasons, by the platform's own codes: what the failed call gave, not a later one.
#ifdef _WIN32
const unsigned long kNoSuchFile = ERROR_FILE_NOT_FOUND;
const unsigned long kNoSuchFolder = ERROR_PATH_NOT_FOUND;
#else
const unsigned long kNoSuchFile = ENOENT;
const unsigned long kNoSuchFolder = ENOENT;
#endif
const char kNotRegular[] = "it is not a regular file but a device or a pipe";

TEST_F(HostFiles, FailedRenameLeavesTheTargetAndRemovesTheTemporary)
{
    // A folder cannot be replaced by a file.
    fs::create_directories(m_folder / "index.html" / "inside");
    std::string strReason;
    EXPECT_FALSE(WriteWholeFile(Path("index.html"), "page", &strReason));
    EXPECT_TRUE(fs::is_directory(m_folder / "index.html" / "inside"));
    EXPECT_EQ(Entries(), (std::set<std::string>{"index.html"}));
#ifdef _WIN32
    EXPECT_FALSE(strReason.empty());
    EXPECT_NE(strReason, SystemErrorText(ERROR_SUCCESS));
#else
    EXPECT_EQ(strReason, SystemErrorText(EISDIR));
#endif
    // Nor can a file be made in a folder that does not exist.
    EXPECT_FALSE(WriteWholeFile(Path("none/index.html"), "page", &strReason));
    EXPECT_EQ(strReason, SystemErrorText(kNoSuchFolder));
    for (CReplacingFile::EFlush nFlush : {CReplacingFile::toDisk, CReplacingFile::toSystem}) {
        CReplacingFile file(Path("none/index.html"), nFlush);
        EXPECT_FALSE(file.Write("page", 4));
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.Reason(), SystemErrorText(kNoSuchFolder));
    }
}

TEST(SystemErrorText, IsTheSystemsTextForTheCode)
{
#ifdef _WIN32
    EXPECT_EQ(SystemErrorText(ERROR_FILE_NOT_FOUND).find('\n'), std::string::npos);  // no line end
    EXPECT_EQ(SystemErrorText(0xE0001234u), "error 3758101044");                      // no text at all
#else
    EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(SystemErrorText(EFBIG), "File too large");
#endif
}

TEST_F(HostFiles, FoldersAreMadeOrRefusedWithTheReason)
{
    std::string strReason;
    EXPECT_TRUE(MakeDirectories(Path("a/b/c"), &strReason));
    EXPECT_TRUE(fs::is_directory(m_folder / "a" / "b" / "c"));
    EXPECT_TRUE(MakeDirectories(Path("a/b"), &strReason));
    Put("page", "a file");
    EXPECT_FALSE(MakeDirectories(Path("page"), &strReason));
    EXPECT_EQ(strReason, "a file of that name is there");
    EXPECT_FALSE(MakeDirectories(Path("page/inside"), &strReason));
    EXPECT_FALSE(strReason.empty());
    EXPECT_EQ(Get("page"), "a file");
}

TEST_F(HostFiles, FileEntryProblemNamesFoldersAndMissingFiles)
{
    Put("events.mdb", "");
    EXPECT_EQ(FileEntryProblem(Path("events.mdb")), "");
    EXPECT_EQ(FileEntryProblem(m_folder.u8string()), "it is a folder");
    EXPECT_EQ(FileEntryProblem(Path("missing.mdb")), SystemErrorText(kNoSuchFile));
}

TEST_F(HostFiles, ReadTakesRegularFilesOnly)
{
    Put("site.xml", "<site/>");
    std::string strBytes, strReason;
    EXPECT_TRUE(ReadWholeFile(Path("site.xml"), strBytes, &strReason));
    EXPECT_EQ(strBytes, "<site/>");
    // Windows opens no folder as a file; natively the open folder is no regular file.
    EXPECT_FALSE(ReadWholeFile(m_folder.u8string(), strBytes, &strReason));
    EXPECT_TRUE(strBytes.empty());
    EXPECT_EQ(strReason, "it is a folder");
    EXPECT_FALSE(ReadWholeFile(Path("missing.xml"), strBytes, &strReason));
    EXPECT_EQ(strReason, SystemErrorText(kNoSuchFile));
#ifdef _WIN32
    // A device reads without end (CON waits for the keyboard).
    EXPECT_FALSE(ReadWholeFile("NUL", strBytes, &strReason));
    EXPECT_EQ(strReason, kNotRegular);
#else
    // Opening a FIFO without a writer would wait for one.
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(ReadWholeFile(Path("fifo"), strBytes, &strReason));
    EXPECT_EQ(strReason, kNotRegular);
    EXPECT_FALSE(ReadWholeFile("/dev/zero", strBytes, &strReason));
    EXPECT_EQ(strReason, kNotRegular);
    // A sparse file larger than any machine's memory fails at once, before any allocation
    // (MinGW's resize_file cannot make one).
    Put("huge.blk", "");
    fs::resize_file(m_folder / "huge.blk", 8ull << 40);
    EXPECT_FALSE(ReadWholeFile(Path("huge.blk"), strBytes, &strReason));
    EXPECT_EQ(strReason, "it does not fit in memory");
    fs::remove(m_folder / "huge.blk");
#endif
}

#ifndef _WIN32
TEST_F(HostFiles, ReplacedFileKeepsItsPermissionsAndLinksStayLinks)
{
    Put("ev.blk", "old");
    ASSERT_EQ(::chmod(Path("ev.blk").c_str(), 0640), 0);
    fs::create_symlink("ev.blk", m_folder / "link.blk");
    ASSERT_TRUE(WriteWholeFile(Path("link.blk"), "new"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "link.blk"));
    EXPECT_EQ(Get("ev.blk"), "new");
    struct stat st{};
    ASSERT_EQ(::stat(Path("ev.blk").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), (std::set<std::string>{"ev.blk", "link.blk"}));
}
#endif

}  // namespace
