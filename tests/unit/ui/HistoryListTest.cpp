#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/HistoryList.h"

namespace {

using Texts = std::vector<std::u16string>;

// A store that behaves as a registry key: values are bytes, a read into a
// buffer too small fails with the size needed, a write keeps the text's null.
class CMemoryStore : public IKeyValueStore {
public:
    long QueryValue(void* pBuffer, const char16_t* pszName, uint32_t& rnBytes, EStoreValue& reValue) override
    {
        auto it = m_values.find(pszName);
        if (it == m_values.end()) return STORE_NOT_FOUND;
        auto kind = m_kinds.find(pszName);
        reValue = kind == m_kinds.end() ? EStoreValue::Text : kind->second;
        uint32_t nSize = static_cast<uint32_t>(it->second.size());
        bool bFits = nSize <= rnBytes;
        rnBytes = nSize;
        if (!bFits) return STORE_MORE_DATA;
        if (nSize) std::memcpy(pBuffer, it->second.data(), nSize);
        return STORE_OK;
    }
    long SetValue(const char16_t* pszText, const char16_t* pszName) override
    {
        ++m_nWrites;
        if (m_bRefuseWrites) return STORE_NO_KEY;
        std::u16string str(pszText);
        PutBytes(pszName, str.c_str(), (str.size() + 1) * sizeof(char16_t));
        m_kinds.erase(pszName);
        return STORE_OK;
    }

    void PutBytes(const std::u16string& strName, const void* pData, size_t nBytes)
    {
        auto p = static_cast<const unsigned char*>(pData);
        m_values[strName].assign(p, p + nBytes);
    }
    // Values "URL_History0", "URL_History1", ... as this system writes them.
    void PutSection(const Texts& values)
    {
        for (size_t i = 0; i < values.size(); ++i) {
            std::u16string strName = u"URL_History" + HistoryValueName(u"", static_cast<int>(i)).Str();
            PutBytes(strName, values[i].c_str(), (values[i].size() + 1) * sizeof(char16_t));
        }
    }
    // Every value of the section from index 0, up to the first missing one.
    Texts Section() const
    {
        Texts values;
        for (int i = 0;; ++i) {
            auto it = m_values.find(HistoryValueName(u"URL_History", i).Str());
            if (it == m_values.end()) return values;
            std::u16string str(reinterpret_cast<const char16_t*>(it->second.data()), it->second.size() / 2);
            if (!str.empty() && str.back() == u'\0') str.pop_back();
            values.push_back(str);
        }
    }

    std::map<std::u16string, std::vector<unsigned char>> m_values;
    // The kinds of values that are not texts.
    std::map<std::u16string, EStoreValue> m_kinds;
    int m_nWrites = 0;
    bool m_bRefuseWrites = false;
};

// The combo box's part: items in the order added, the exact search ignoring case.
class CMemoryItems : public IHistoryItems {
public:
    struct Item {
        CString strText;
        std::optional<CString> attached;
    };

    int GetCount() const override { return static_cast<int>(m_items.size()); }
    CString GetText(int nIndex) const override { return InRange(nIndex) ? m_items[nIndex].strText : CString(); }
    const CString* GetAttached(int nIndex) const override
    {
        return InRange(nIndex) && m_items[nIndex].attached ? &*m_items[nIndex].attached : nullptr;
    }
    int Append(const CString& strText, const CString& strAttached) override
    {
        m_items.push_back({strText, strAttached});
        return GetCount() - 1;
    }
    void Delete(int nIndex) override
    {
        if (InRange(nIndex)) m_items.erase(m_items.begin() + nIndex);
    }
    int FindExact(const CString& strText) const override
    {
        for (int i = 0; i < GetCount(); ++i)
            if (m_items[i].strText.CompareNoCase(strText) == 0) return i;
        return -1;
    }

    Texts TextList() const
    {
        Texts texts;
        for (const Item& item : m_items) texts.push_back(item.strText.Str());
        return texts;
    }
    Texts AttachedList() const
    {
        Texts texts;
        for (const Item& item : m_items) texts.push_back(item.attached ? item.attached->Str() : u"<none>");
        return texts;
    }

    std::vector<Item> m_items;

private:
    bool InRange(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }
};

// "http://e<from>/|", ... for count entries.
Texts Numbered(int nFrom, int nCount, const std::u16string& strSuffix = u"|")
{
    Texts texts;
    for (int i = nFrom; i < nFrom + nCount; ++i) texts.push_back(u"http://e" + HistoryValueName(u"", i).Str() + u"/" + strSuffix);
    return texts;
}

Texts Join(Texts a, const Texts& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One visit of the event editor: the section is loaded, the user leaves the
// box with strTyped and presses OK.
struct HistoryCase {
    const char* pszName;
    Texts stored;
    std::u16string strTyped;
    int nExpectedIndex;
    Texts expectedItems;
    Texts expectedStored;    // the section after OK
    int nExpectedWrites;
};

const std::u16string kLong(259, u'x');

const HistoryCase kHistoryCases[] = {
    {"EmptyBoxStoresNothing", {u"http://a/|"}, u"", -1, {u"http://a/"}, {u"http://a/|"}, 0},
    {"BlanksOnlyStoreNothing", {u"http://a/|"}, u" \t \r\n", -1, {u"http://a/"}, {u"http://a/|"}, 0},
    {"ProjectPageLinkNeverStored", {}, u"./events.html", -1, {}, {}, 0},
    {"DotSlashAnywhereNeverStored", {}, u"site/../news.html", -1, {}, {}, 0},
    {"BarePresetNeverStored", {}, u"http://", -1, {}, {}, 0},
    {"BarePresetWithBlanksNeverStored", {}, u"  http://  ", -1, {}, {}, 0},
    {"PresetTestIsCaseSensitive", {}, u"HTTP://", 0, {u"HTTP://"}, {u"HTTP://|"}, 1},
    {"FirstAddressOfAnEmptyHistory", {}, u"http://a.example/", 0, {u"http://a.example/"}, {u"http://a.example/|"}, 1},
    {"NewAddressGoesToTheBottom", {u"http://a/|", u"http://b/|"}, u"http://c/", 2,
     {u"http://a/", u"http://b/", u"http://c/"}, {u"http://a/|", u"http://b/|", u"http://c/|"}, 3},
    {"BlanksTrimmedBeforeStoring", {}, u"  \thttp://a.example/x y \r\n", 0, {u"http://a.example/x y"},
     {u"http://a.example/x y|"}, 1},
    {"CaseOnlyDuplicateKeepsListButRewrites", {u"http://A.example/|ref", u"http://b/|x|dropped"}, u"HTTP://a.EXAMPLE/",
     0, {u"http://A.example/", u"http://b/"}, {u"http://A.example/|ref", u"http://b/|x"}, 2},
    {"DuplicateOfTheNewestKeepsItsPlace", {u"http://a/|", u"http://b/|"}, u" http://b/ ", 1,
     {u"http://a/", u"http://b/"}, {u"http://a/|", u"http://b/|"}, 2},
    {"AttachedTextsWrittenBackUnchanged", {u"http://a/|ref 1", u"http://b/", u"http://c/|x|y|z", u"http://d/||"},
     u"http://e/", 4, {u"http://a/", u"http://b/", u"http://c/", u"http://d/", u"http://e/"},
     {u"http://a/|ref 1", u"http://b/|", u"http://c/|x", u"http://d/|", u"http://e/|"}, 5},
    {"FifteenStoredTakeASixteenth", Numbered(0, 15), u"http://new/", 15,
     Join(Numbered(0, 15, u""), {u"http://new/"}), Join(Numbered(0, 15), {u"http://new/|"}), 16},
    {"SeventeenthEvictsTheOldest", Numbered(0, 16), u"http://new/", 15,
     Join(Numbered(1, 15, u""), {u"http://new/"}), Join(Numbered(1, 15), {u"http://new/|"}), 16},
    {"RepeatInAFullListEvictsNothing", Numbered(0, 16), u"HTTP://E0/", 0, Numbered(0, 16, u""), Numbered(0, 16), 16},
    {"MoreThanSixteenStoredAllLoadedOnlyTopEvicted", Numbered(0, 18), u"http://new/", 17,
     Join(Numbered(1, 17, u""), {u"http://new/"}), Join(Numbered(1, 17), {u"http://new/|"}), 18},
    {"LongestReadableValueLoads", {u"http://a/|" + kLong.substr(10)}, u"http://b/", 1,
     {u"http://a/", u"http://b/"}, {u"http://a/|" + kLong.substr(10), u"http://b/|"}, 2},
    // A value of 260 characters or more reads as empty: loading ends there
    // and the next save writes over it, leaving the later values alone.
    {"OverlongValueEndsLoadingAndIsOverwritten", {u"http://a/|", u"http://b/|" + kLong, u"http://c/|"}, u"http://d/", 1,
     {u"http://a/", u"http://d/"}, {u"http://a/|", u"http://d/|", u"http://c/|"}, 2},
    {"EmptyValueEndsLoading", {u"http://a/|", u"", u"http://c/|"}, u"http://a/", 0, {u"http://a/"},
     {u"http://a/|", u"", u"http://c/|"}, 1},
};

void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.pszName; }

class HistoryTest : public ::testing::TestWithParam<HistoryCase> {};

}  // namespace

TEST_P(HistoryTest, LoadThenAddAtOK)
{
    const HistoryCase& c = GetParam();
    CMemoryStore store;
    store.PutSection(c.stored);
    CMemoryItems items;
    CHistoryList history(items, store, u"URL_History");
    history.Load();
    EXPECT_EQ(history.Add(CString(c.strTyped)), c.nExpectedIndex);
    EXPECT_EQ(items.TextList(), c.expectedItems);
    EXPECT_EQ(store.Section(), c.expectedStored);
    EXPECT_EQ(store.m_nWrites, c.nExpectedWrites);
}

INSTANTIATE_TEST_SUITE_P(All, HistoryTest, ::testing::ValuesIn(kHistoryCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(HistoryList, LoadSplitsValuesIntoTextAndAttachedText)
{
    CMemoryStore store;
    store.PutSection({u"http://a/|ref 1", u"http://b/", u"http://c/|x|y", u"|only attached", u"http://e/|"});
    CMemoryItems items;
    CHistoryList(items, store, u"URL_History").Load();
    EXPECT_EQ(items.TextList(), (Texts{u"http://a/", u"http://b/", u"http://c/", u"", u"http://e/"}));
    EXPECT_EQ(items.AttachedList(), (Texts{u"ref 1", u"", u"x", u"only attached", u""}));
}

TEST(HistoryList, SectionNamesTheValuesAndOtherSectionsAreLeftAlone)
{
    CMemoryStore store;
    store.PutSection({u"http://url/|"});
    CMemoryItems items;
    CHistoryList history(items, store, u"Links");
    history.Load();
    EXPECT_EQ(items.GetCount(), 0);
    EXPECT_EQ(history.Add(u"http://links/"), 0);
    EXPECT_EQ(store.m_values.size(), 2u);
    ASSERT_EQ(store.m_values.count(u"Links0"), 1u);
    EXPECT_EQ(store.Section(), (Texts{u"http://url/|"}));
    CString strValue;
    EXPECT_TRUE(history.ReadEntry(0, strValue));
    EXPECT_EQ(strValue, u"http://links/|");
}

TEST(HistoryList, ItemsWithoutAttachedTextAreWrittenWithoutSeparator)
{
    // Entries the box held before the history was loaded carry no attached text.
    CMemoryStore store;
    CMemoryItems items;
    items.m_items.push_back({u"", std::nullopt});
    CHistoryList history(items, store, u"URL_History");
    EXPECT_EQ(history.Add(u"http://a/"), 1);
    EXPECT_EQ(store.Section(), (Texts{u"", u"http://a/|"}));
}

TEST(HistoryList, UnsavedAdditionsStillReachTheList)
{
    // A store that refuses every write: the list goes on, the failures are ignored.
    CMemoryStore store;
    store.PutSection(Numbered(0, 16));
    store.m_bRefuseWrites = true;
    CMemoryItems items;
    CHistoryList history(items, store, u"URL_History");
    history.Load();
    EXPECT_EQ(history.Add(u"http://new/"), 15);
    EXPECT_EQ(items.TextList(), Join(Numbered(1, 15, u""), {u"http://new/"}));
    EXPECT_EQ(store.Section(), Numbered(0, 16));
    EXPECT_FALSE(history.WriteEntry(0, u"x"));
}

namespace {

// Raw stored bytes against the read buffer of 260 characters.
struct ReadCase {
    const char* pszName;
    std::u16string strBytes;      // stored as is: add the null where the value has one
    bool bExpected;
    std::u16string strExpected;
};

const std::u16string k259(259, u'y');
const std::u16string k260(260, u'y');

const ReadCase kReadCases[] = {
    {"WithNull", std::u16string(u"http://a/|r") + u'\0', true, u"http://a/|r"},
    {"WithoutNull", u"http://a/|r", true, u"http://a/|r"},
    {"OnlyANull", std::u16string(1, u'\0'), false, u""},
    {"NoBytes", u"", false, u""},
    {"CutAtTheFirstNull", std::u16string(u"ab\0cd\0", 6), true, u"ab"},
    {"TwoHundredFiftyNineWithNullFillsTheBuffer", k259 + u'\0', true, k259},
    {"TwoHundredFiftyNineWithoutNull", k259, true, k259},
    {"TwoHundredSixtyWithNullDoesNotFit", k260 + u'\0', false, u""},
    {"TwoHundredSixtyWithoutNullReadsAsEmpty", k260, false, u""},
    {"FarLongerDoesNotFit", std::u16string(5000, u'z') + u'\0', false, u""},
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.pszName; }

class HistoryReadTest : public ::testing::TestWithParam<ReadCase> {};

}  // namespace

TEST_P(HistoryReadTest, ReadsWhatFitsTheBuffer)
{
    const ReadCase& c = GetParam();
    CMemoryStore store;
    store.PutBytes(u"URL_History3", c.strBytes.data(), c.strBytes.size() * sizeof(char16_t));
    CMemoryItems items;
    CString strText = u"left over";
    EXPECT_EQ(CHistoryList(items, store, u"URL_History").ReadEntry(3, strText), c.bExpected);
    EXPECT_EQ(strText.Str(), c.strExpected);
}

INSTANTIATE_TEST_SUITE_P(All, HistoryReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(HistoryList, OddByteCountDropsTheHalfCharacter)
{
    CMemoryStore store;
    const char bytes[] = {'a', 0, 'b', 0, 'c'};
    store.PutBytes(u"URL_History0", bytes, sizeof(bytes));
    CMemoryItems items;
    CString strText;
    EXPECT_TRUE(CHistoryList(items, store, u"URL_History").ReadEntry(0, strText));
    EXPECT_EQ(strText, u"ab");
}

TEST(HistoryList, MissingValueReadsAsEmpty)
{
    CMemoryStore store;
    CMemoryItems items;
    CString strText = u"left over";
    EXPECT_FALSE(CHistoryList(items, store, u"URL_History").ReadEntry(0, strText));
    EXPECT_TRUE(strText.IsEmpty());
}

TEST(HistoryList, NumbersReadAsTheirDecimalTextAndOtherKindsArePassedOverWithoutEndingTheList)
{
    CMemoryStore store;
    const auto put = [&](int nIndex, EStoreValue eValue, const void* pData, size_t nBytes) {
        const std::u16string strName = HistoryValueName(u"URL_History", nIndex).Str();
        store.PutBytes(strName, pData, nBytes);
        store.m_kinds[strName] = eValue;
    };
    store.PutSection({u"http://a/|"});
    const unsigned char dword[] = {5, 0, 0, 0};
    put(1, EStoreValue::Number, dword, sizeof(dword));
    const std::vector<unsigned char> bytes(1000, 0x41);  // far more than a text may hold
    put(2, EStoreValue::Other, bytes.data(), bytes.size());
    const unsigned char qword[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    put(3, EStoreValue::Number, qword, sizeof(qword));
    put(4, EStoreValue::Number, dword, 3);  // no number of any size
    put(5, EStoreValue::Other, u"x", 2);
    const std::u16string strLast = u"http://f/|last";
    put(6, EStoreValue::Text, strLast.c_str(), (strLast.size() + 1) * sizeof(char16_t));
    CMemoryItems items;
    CHistoryList history(items, store, u"URL_History");
    history.Load();
    EXPECT_EQ(items.TextList(), (Texts{u"http://a/", u"5", u"18446744073709551615", u"http://f/"}));
    EXPECT_EQ(items.AttachedList(), (Texts{u"", u"", u"", u"last"}));
    CString strText = u"left over";
    EXPECT_FALSE(history.ReadEntry(2, strText));
    EXPECT_TRUE(strText.IsEmpty());
    EXPECT_EQ(history.ReadStoredEntry(5, strText), CHistoryList::EEntry::Passed);
    EXPECT_EQ(history.ReadStoredEntry(7, strText), CHistoryList::EEntry::End);
    EXPECT_TRUE(history.ReadEntry(1, strText));
    EXPECT_EQ(strText, u"5");
}
