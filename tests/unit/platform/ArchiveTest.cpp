// The archive's byte encodings, and its refusal of damaged input.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/Archive.h"
#include "platform/MapStringToString.h"
#include "platform/StringArray.h"

namespace {

using Bytes = std::vector<unsigned char>;

template <class F>
Bytes Store(F&& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.GetData();
}

// Reads with the bytes copied flush against the end of their own allocation.
template <class F>
uint64_t Load(const Bytes& bytes, F&& read)
{
    std::unique_ptr<unsigned char[]> pCopy(new unsigned char[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), pCopy.get());
    CMemFile file(pCopy.get(), bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
    return ar.GetBytesLeft();
}

CString Repeat(char16_t ch, size_t n) { return CString(std::u16string(n, ch)); }

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Utf16(const std::u16string& s)
{
    Bytes b;
    for (char16_t ch : s) {
        b.push_back(static_cast<unsigned char>(ch));
        b.push_back(static_cast<unsigned char>(ch >> 8));
    }
    return b;
}

// ---- strings as written

struct CWrittenString {
    const char* pszName;
    size_t nLength;
    Bytes head;  // marker and length
};

const CWrittenString kWrittenStrings[] = {
    {"Empty", 0, {0xFF, 0xFE, 0xFF, 0x00}},
    {"OneUnit", 1, {0xFF, 0xFE, 0xFF, 0x01}},
    {"Length254OneByte", 254, {0xFF, 0xFE, 0xFF, 0xFE}},
    {"Length255ThreeBytes", 255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
    {"Length0xFFFDThreeBytes", 0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
    {"Length0xFFFESevenBytes", 0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    {"Length0x12345SevenBytes", 0x12345, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
};

class WrittenString : public ::testing::TestWithParam<CWrittenString> {};

TEST_P(WrittenString, HasTheMarkerTheLengthFormAndTheCodeUnits)
{
    const CWrittenString& c = GetParam();
    CString str = Repeat(u'\u20AC', c.nLength);
    Bytes bytes = Store([&](CArchive& ar) { ar << str; });
    EXPECT_EQ(bytes, Concat(c.head, Utf16(str.Str())));
    CString back = u"old";
    EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> back; }), 0u);
    EXPECT_EQ(back, str);
}

INSTANTIATE_TEST_SUITE_P(Archive, WrittenString, ::testing::ValuesIn(kWrittenStrings),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(Archive, SemicolonIsSixBytes)
{
    EXPECT_EQ(Store([](CArchive& ar) { ar << CString(u";"); }), (Bytes{0xFF, 0xFE, 0xFF, 0x01, 0x3B, 0x00}));
}

// ---- strings as read: every form a reader meets

struct CReadString {
    const char* pszName;
    Bytes bytes;
    std::u16string expected;
};

Bytes Ascii(const std::string& s) { return Bytes(s.begin(), s.end()); }

const CReadString kReadStrings[] = {
    {"EightBitOneByteLength", Concat({0x03}, Ascii("abc")), u"abc"},
    {"EightBitIsWindows1252", {0x05, 'C', 'a', 'f', 0xE9, 0x80}, u"Caf\u00E9\u20AC"},
    {"EightBitWordLength", Concat({0xFF, 0x2C, 0x01}, Ascii(std::string(300, 'q'))), std::u16string(300, u'q')},
    {"EightBitDwordLength", Concat({0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x00}, Ascii("hello")), u"hello"},
    {"EightBitEmpty", {0x00}, u""},
    {"MarkedWordLengthBelow255", Concat({0xFF, 0xFE, 0xFF, 0xFF, 0x02, 0x00}, Utf16(u"hi")), u"hi"},
    {"MarkedDwordLengthBelow255", Concat({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00}, Utf16(u"ok")),
     u"ok"},
    {"MarkedSurrogatePair", Concat({0xFF, 0xFE, 0xFF, 0x02}, Utf16(u"\U0001F4C5")), u"\U0001F4C5"},
    {"MarkedKeepsNul", Concat({0xFF, 0xFE, 0xFF, 0x03}, Utf16(std::u16string(u"a\0b", 3))), std::u16string(u"a\0b", 3)},
};

class ReadString : public ::testing::TestWithParam<CReadString> {};

TEST_P(ReadString, GivesTheTextAndEndsAtTheEnd)
{
    const CReadString& c = GetParam();
    CString str;
    EXPECT_EQ(Load(c.bytes, [&](CArchive& ar) { ar >> str; }), 0u);
    EXPECT_EQ(str, CString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Archive, ReadString, ::testing::ValuesIn(kReadStrings),
                         [](const auto& i) { return std::string(i.param.pszName); });

// ---- numbers and counts

TEST(Archive, Int32IsLittleEndianTwosComplement)
{
    Bytes bytes = Store([](CArchive& ar) { ar << int32_t(100) << int32_t(-1) << int32_t(INT32_MIN) << uint32_t(0xDDDDDD); });
    EXPECT_EQ(bytes, (Bytes{0x64, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0xDD, 0xDD, 0xDD, 0}));
    int32_t a, b, c;
    uint32_t d;
    EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> a >> b >> c >> d; }), 0u);
    EXPECT_EQ(a, 100);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, INT32_MIN);
    EXPECT_EQ(d, 0xDDDDDDu);
}

struct CCountCase {
    size_t nCount;
    Bytes bytes;
};

TEST(Archive, CountsBelow0xFFFFTakeTwoBytesOthersTheEscapeAndFour)
{
    const CCountCase cases[] = {
        {0, {0x00, 0x00}},
        {3, {0x03, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const CCountCase& c : cases) {
        Bytes bytes = Store([&](CArchive& ar) { ar.WriteCount(c.nCount); });
        EXPECT_EQ(bytes, c.bytes) << c.nCount;
        size_t n = 0;
        Load(bytes, [&](CArchive& ar) { n = ar.ReadCount(); });
        EXPECT_EQ(n, c.nCount);
    }
}

// ---- the collections

TEST(Archive, ListLoadingReplacesTheElements)
{
    CStringArray stored;
    stored.Add(u"one");
    stored.Add(u"");
    Bytes bytes = Store([&](CArchive& ar) { stored.Serialize(ar); });
    EXPECT_EQ(bytes, (Bytes{0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x03, 'o', 0, 'n', 0, 'e', 0, 0xFF, 0xFE, 0xFF, 0x00}));
    CStringArray loaded;
    for (int i = 0; i < 5; ++i) loaded.Add(u"old");
    EXPECT_EQ(Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    EXPECT_EQ(loaded, stored);
}

TEST(Archive, MapLoadingMergesTheEntriesInAnyOrder)
{
    // Entries "2" -> "14" then "-1" -> "12", as another writer may order them.
    Bytes bytes{0x02, 0x00,
                0xFF, 0xFE, 0xFF, 0x01, '2', 0, 0xFF, 0xFE, 0xFF, 0x02, '1', 0, '4', 0,
                0xFF, 0xFE, 0xFF, 0x02, '-', 0, '1', 0, 0xFF, 0xFE, 0xFF, 0x02, '1', 0, '2', 0};
    CMapStringToString map;
    map.SetAt(u"-1", u"10");
    map.SetAt(u"7", u"9");
    EXPECT_EQ(Load(bytes, [&](CArchive& ar) { map.Serialize(ar); }), 0u);
    EXPECT_EQ(map.GetCount(), 3);
    CString v;
    EXPECT_TRUE(map.Lookup(u"-1", v) && v == u"12");
    EXPECT_TRUE(map.Lookup(u"2", v) && v == u"14");
    EXPECT_TRUE(map.Lookup(u"7", v) && v == u"9");
}

// ---- damage

struct CDamage {
    const char* pszName;
    Bytes bytes;
    int nWhat;  // 0 string, 1 list, 2 map, 3 int32
};

const CDamage kDamages[] = {
    {"Nothing", {}, 0},
    {"MarkerOnly", {0xFF, 0xFE, 0xFF}, 0},
    {"MarkedLengthPastTheEnd", {0xFF, 0xFE, 0xFF, 0x02, 'a', 0}, 0},
    {"OddByteOfUtf16", {0xFF, 0xFE, 0xFF, 0x01, 'a'}, 0},
    {"HugeMarkedLength", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}, 0},
    {"MaxMarkedLength", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0},
    {"HugeEightBitLength", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}, 0},
    {"WordLengthCut", {0xFF, 0x10}, 0},
    {"RepeatedMarkersThenEnd", {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF}, 0},
    {"ListCountPastTheEnd", {0x05, 0x00, 0x00, 0x00}, 1},
    {"HugeListCount", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00}, 1},
    {"ListCountAboveIntMax", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, 1},
    {"CountCut", {0xFF, 0xFF, 0x01}, 1},
    {"MapKeyWithoutValue", {0x01, 0x00, 0x00}, 2},
    {"HugeMapCount", {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00}, 2},
    {"Int32Cut", {0x64, 0x00, 0x00}, 3},
};

class Damage : public ::testing::TestWithParam<CDamage> {};

TEST_P(Damage, RaisesTheArchiveExceptionAndKeepsTheTarget)
{
    const CDamage& c = GetParam();
    CString str = u"old";
    CStringArray list;
    list.Add(u"old");
    CMapStringToString map;
    int32_t n = 7;
    EXPECT_THROW(Load(c.bytes,
                      [&](CArchive& ar) {
                          switch (c.nWhat) {
                          case 0: ar >> str; break;
                          case 1: list.Serialize(ar); break;
                          case 2: map.Serialize(ar); break;
                          default: ar >> n; break;
                          }
                      }),
                 CArchiveException);
    EXPECT_EQ(str, u"old");
    EXPECT_EQ(n, 7);
}

INSTANTIATE_TEST_SUITE_P(Archive, Damage, ::testing::ValuesIn(kDamages),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(Archive, ReadsAndWritesThroughAFile)
{
    std::string strPath = ::testing::TempDir() + "archive-test.bin";
    CString strName = CString::FromUtf8(strPath);
    CStringArray list;
    for (int i = 0; i < 3000; ++i) list.Add(Repeat(u'a' + i % 26, static_cast<size_t>(i % 300)));
    {
        CFile file(strName, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, 128);
        ar << int32_t(5);
        list.Serialize(ar);
        ar.Close();
        file.Close();
    }
    CFile file(strName, CFile::modeRead);
    CArchive ar(&file, CArchive::load, 128);
    int32_t n = 0;
    CStringArray loaded;
    ar >> n;
    loaded.Serialize(ar);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(loaded, list);
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
    CString extra;
    EXPECT_THROW(ar >> extra, CArchiveException);
    file.Close();
    std::remove(strPath.c_str());
}

TEST(Archive, MissingFileRaisesTheFileException)
{
    EXPECT_THROW(CFile(u"no-such-folder/no-such-file.bin", CFile::modeRead), CFileException);
}

TEST(Archive, WrongDirectionRaises)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    int32_t n;
    EXPECT_THROW(ar >> n, CArchiveException);
}

}  // namespace
