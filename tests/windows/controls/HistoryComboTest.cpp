// The URL history box over the real registry of the test prefix: values
// written through the control are read back with the registry API.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/Application_win.h"
#include "platform/WinText_win.h"
#include "tests/windows/controls/AllocationLedger.h"
#include "tests/windows/controls/ComboTestDialog.h"
#include "tests/windows/ModalDriver.h"
#include "ui/controls/HistoryCombo_win.h"

namespace {

using Texts = std::vector<std::wstring>;

const wchar_t kSection[] = L"URL_History";

std::wstring SectionPath() { return WinText(AfxGetApp()->SectionKeyPath(u"URL_History")); }

std::wstring ValueName(int nIndex) { return kSection + std::to_wstring(nIndex); }

// Writes the value's bytes as they are; bWithNull adds the terminator.
void PutValue(const std::wstring& strName, const std::wstring& strText, bool bWithNull = true, DWORD dwType = REG_SZ)
{
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, SectionPath().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                &hKey, nullptr),
              ERROR_SUCCESS);
    DWORD cb = static_cast<DWORD>((strText.size() + (bWithNull ? 1 : 0)) * sizeof(wchar_t));
    EXPECT_EQ(::RegSetValueExW(hKey, strName.c_str(), 0, dwType, reinterpret_cast<const BYTE*>(strText.c_str()), cb),
              ERROR_SUCCESS);
    ::RegCloseKey(hKey);
}

void PutSection(const Texts& values)
{
    for (size_t i = 0; i < values.size(); ++i) PutValue(ValueName(static_cast<int>(i)), values[i]);
}

// Every value of the section as "name=text", in the order the names are
// numbered; a value that is not REG_SZ with its null, or of another type, is
// shown as such so that the comparison fails on it.
Texts Section()
{
    Texts values;
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath().c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS) return values;
    DWORD nValues = 0;
    ::RegQueryInfoKeyW(hKey, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &nValues, nullptr, nullptr, nullptr,
                       nullptr);
    for (int i = 0, nFound = 0; nFound < static_cast<int>(nValues) && i < 1000; ++i) {
        DWORD dwType = 0;
        DWORD cb = 0;
        if (::RegQueryValueExW(hKey, ValueName(i).c_str(), nullptr, &dwType, nullptr, &cb) != ERROR_SUCCESS) continue;
        ++nFound;
        std::wstring buf(cb / sizeof(wchar_t) + 1, L'\0');
        ::RegQueryValueExW(hKey, ValueName(i).c_str(), nullptr, &dwType, reinterpret_cast<BYTE*>(buf.data()), &cb);
        buf.resize(cb / sizeof(wchar_t));
        std::wstring strEntry = ValueName(i) + L"=";
        if (dwType != REG_SZ || buf.empty() || buf.back() != L'\0')
            strEntry += L"<not a terminated REG_SZ>";
        else
            strEntry += buf.substr(0, buf.size() - 1);
        values.push_back(strEntry);
    }
    ::RegCloseKey(hKey);
    return values;
}

Texts Entries(const CComboBox& combo)
{
    Texts entries;
    for (int i = 0; i < combo.GetCount(); ++i) entries.push_back(WinText(combo.GetLBText(i)));
    return entries;
}

// "http://e<from>/", ... for nCount addresses, each followed by strSuffix.
Texts Numbered(int nFrom, int nCount, const std::wstring& strSuffix = L"")
{
    Texts texts;
    for (int i = nFrom; i < nFrom + nCount; ++i) texts.push_back(L"http://e" + std::to_wstring(i) + L"/" + strSuffix);
    return texts;
}

Texts Named(const Texts& values)
{
    Texts named;
    for (size_t i = 0; i < values.size(); ++i) named.push_back(ValueName(static_cast<int>(i)) + L"=" + values[i]);
    return named;
}

class HistoryComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, SectionPath().c_str());
        ASSERT_TRUE(m_dialog.Handle());
        ASSERT_TRUE(m_combo.SubclassWindow(m_dialog.Item(IDC_TEST_URL_COMBO)));
    }

    const CString* Attached(int nIndex) const { return reinterpret_cast<const CString*>(m_combo.GetItemData(nIndex)); }

    CComboTestDialog m_dialog;
    CHistoryCombo m_combo;
};

}  // namespace

TEST_F(HistoryComboTest, LoadsStoredEntriesThenAddWritesTheListBack)
{
    std::wstring str260(260, L'y');
    PutSection({L"http://a/|ref 1", L"http://b/", L"http://c/|x|dropped", L"http://d/|" + str260, L"http://e/|"});
    // The editor's data exchange has put the event's address into the box.
    m_combo.SetWindowText(u"http://typed/");
    ASSERT_TRUE(m_combo.LoadHistory(u"URL_History"));
    EXPECT_EQ(m_combo.GetSection(), u"URL_History");
    // Loading ends at the value too long for the read buffer.
    EXPECT_EQ(Entries(m_combo), (Texts{L"http://a/", L"http://b/", L"http://c/"}));
    ASSERT_TRUE(Attached(0) && Attached(1) && Attached(2));
    EXPECT_EQ(*Attached(0), u"ref 1");
    EXPECT_EQ(*Attached(1), u"");
    EXPECT_EQ(*Attached(2), u"x");
    EXPECT_EQ(m_combo.GetWindowText(), u"http://typed/");

    m_combo.SetWindowText(u" \thttp://new/  ");
    EXPECT_EQ(m_combo.AddToHistory(), 3);
    EXPECT_EQ(Entries(m_combo), (Texts{L"http://a/", L"http://b/", L"http://c/", L"http://new/"}));
    // Written in place, each a REG_SZ with its null; the value after the list stays.
    EXPECT_EQ(Section(), Named({L"http://a/|ref 1", L"http://b/|", L"http://c/|x", L"http://new/|", L"http://e/|"}));
}

TEST_F(HistoryComboTest, CaseOnlyRepeatKeepsTheListButRewritesTheSection)
{
    PutSection({L"http://A.example/|r", L"http://b/|"});
    ASSERT_TRUE(m_combo.LoadHistory(u"URL_History"));
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath().c_str(), 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
    ::RegDeleteValueW(hKey, ValueName(1).c_str());
    ::RegCloseKey(hKey);

    m_combo.SetWindowText(u"HTTP://a.EXAMPLE/");
    EXPECT_EQ(m_combo.AddToHistory(), 0);
    EXPECT_EQ(Entries(m_combo), (Texts{L"http://A.example/", L"http://b/"}));
    EXPECT_EQ(Section(), Named({L"http://A.example/|r", L"http://b/|"}));
}

TEST_F(HistoryComboTest, SeventeenthAddressEvictsTheOldestAndReleasesItsText)
{
    PutSection(Numbered(0, 16, L"|t"));
    CAllocationLedger ledger;
    ASSERT_TRUE(m_combo.LoadHistory(u"URL_History"));
    ASSERT_EQ(m_combo.GetCount(), 16);
    int nOldest = ledger.Mark(Attached(0), sizeof(CString));
    ASSERT_GE(nOldest, 0);

    m_combo.SetWindowText(u"http://new/");
    EXPECT_EQ(m_combo.AddToHistory(), 15);
    EXPECT_EQ(ledger.TimesFreed(nOldest), 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(ledger.TimesFreed(ledger.Mark(Attached(i), sizeof(CString))), 0) << i;
    Texts expected = Numbered(1, 15);
    expected.push_back(L"http://new/");
    EXPECT_EQ(Entries(m_combo), expected);
    Texts stored = Numbered(1, 15, L"|t");
    stored.push_back(L"http://new/|");
    EXPECT_EQ(Section(), Named(stored));
}

TEST_F(HistoryComboTest, MoreThanSixteenStoredAreAllLoaded)
{
    PutSection(Numbered(0, 20, L"|"));
    ASSERT_TRUE(m_combo.LoadHistory(u"URL_History"));
    EXPECT_EQ(Entries(m_combo), Numbered(0, 20));
    m_combo.SetWindowText(u"http://new/");
    EXPECT_EQ(m_combo.AddToHistory(), 19);
    Texts stored = Numbered(1, 19, L"|");
    stored.push_back(L"http://new/|");
    EXPECT_EQ(Section(), Named(stored));
}

TEST_F(HistoryComboTest, AddressesNeverKeptWriteNothing)
{
    ASSERT_TRUE(m_combo.LoadHistory(u"URL_History"));
    for (const char16_t* pszTyped : {u"", u"   ", u"./events.html", u"../news.html", u"http://", u" http:// "}) {
        m_combo.SetWindowText(pszTyped);
        EXPECT_EQ(m_combo.AddToHistory(), -1) << CString(pszTyped);
    }
    EXPECT_EQ(m_combo.GetCount(), 0);
    EXPECT_EQ(Section(), Texts{});
}

TEST_F(HistoryComboTest, ReadEntryTakesWhatFitsTwoHundredSixtyCharacters)
{
    std::wstring str259(259, L'y');
    std::wstring str260(260, L'y');
    PutValue(ValueName(0), str259);
    PutValue(ValueName(1), str260);
    PutValue(ValueName(2), str259, false);
    PutValue(ValueName(3), str260, false);
    PutValue(ValueName(4), L"http://bytes/", true, REG_BINARY);
    ASSERT_TRUE(m_combo.LoadHistory(u"URL_History"));
    struct {
        int nIndex;
        std::wstring strExpected;
    } const cases[] = {{0, str259}, {1, L""}, {2, str259}, {3, L""}, {4, L""}, {5, L""}};
    for (const auto& c : cases) {
        CString strText = u"left over";
        EXPECT_EQ(m_combo.ReadEntry(c.nIndex, strText), c.strExpected.empty() ? FALSE : TRUE) << c.nIndex;
        EXPECT_EQ(std::wstring(WinText(strText)), c.strExpected) << c.nIndex;
    }
    EXPECT_TRUE(m_combo.WriteEntry(7, u"http://seven/|"));
    CString strText;
    EXPECT_TRUE(m_combo.ReadEntry(7, strText));
    EXPECT_EQ(strText, u"http://seven/|");
}

TEST_F(HistoryComboTest, ValuesOfOtherRegistryTypesAreReadOrPassedOverAndTheListGoesOn)
{
    PutValue(ValueName(0), L"http://a/|ref");
    // An expandable text as it is stored, not expanded.
    PutValue(ValueName(1), L"%USERPROFILE%\\site.html|x", true, REG_EXPAND_SZ);
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath().c_str(), 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
    // Numbers as their decimal texts.
    const DWORD dwNumber = 4294967295u;
    ::RegSetValueExW(hKey, ValueName(2).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwNumber), sizeof(dwNumber));
    const ULONGLONG nLarge = 12345678901234ull;
    ::RegSetValueExW(hKey, ValueName(3).c_str(), 0, REG_QWORD, reinterpret_cast<const BYTE*>(&nLarge), sizeof(nLarge));
    // Bytes and a list of texts are passed over.
    const BYTE bytes[] = {1, 2, 3};
    ::RegSetValueExW(hKey, ValueName(4).c_str(), 0, REG_BINARY, bytes, sizeof(bytes));
    const wchar_t szMulti[] = L"http://one/\0http://two/\0";
    ::RegSetValueExW(hKey, ValueName(5).c_str(), 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(szMulti), sizeof(szMulti));
    ::RegCloseKey(hKey);
    PutValue(ValueName(6), L"http://last/|");
    ASSERT_TRUE(m_combo.LoadHistory(u"URL_History"));
    EXPECT_EQ(Entries(m_combo),
              (Texts{L"http://a/", L"%USERPROFILE%\\site.html", L"4294967295", L"12345678901234", L"http://last/"}));
    ASSERT_EQ(m_combo.GetCount(), 5);
    EXPECT_EQ(*Attached(1), u"x");
    CString strText;
    EXPECT_FALSE(m_combo.ReadEntry(4, strText)) << "bytes read as empty";
}

TEST_F(HistoryComboTest, WithoutItsKeyTheListStillTakesAddressesButSavesNothing)
{
    // A key name part longer than the registry allows cannot be created.
    CString strSection(u'x', 300);
    EXPECT_FALSE(m_combo.LoadHistory(strSection));
    EXPECT_TRUE(m_combo.GetSection().IsEmpty());
    m_combo.SetWindowText(u"http://a/");
    EXPECT_EQ(m_combo.AddToHistory(), 0);
    EXPECT_EQ(Entries(m_combo), Texts{L"http://a/"});
    EXPECT_FALSE(m_combo.WriteEntry(0, u"http://a/|"));
    HKEY hKey = nullptr;
    EXPECT_NE(::RegOpenKeyExW(HKEY_CURRENT_USER, WinText(AfxGetApp()->SectionKeyPath(strSection)), 0, KEY_READ, &hKey),
              ERROR_SUCCESS);
}

TEST_F(HistoryComboTest, ReleasesEveryAttachedTextOnceWhenDestroyed)
{
    PutSection({L"http://a/|1", L"http://b/|2", L"http://c/"});
    CAllocationLedger ledger;
    ASSERT_TRUE(m_combo.LoadHistory(u"URL_History"));
    m_combo.SetWindowText(u"http://d/");
    ASSERT_EQ(m_combo.AddToHistory(), 3);
    std::vector<int> texts;
    for (int i = 0; i < 4; ++i) {
        texts.push_back(ledger.Mark(Attached(i), sizeof(CString)));
        EXPECT_GE(texts.back(), 0) << "entry " << i << " holds no text made by the control";
    }
    m_dialog.Destroy();
    EXPECT_EQ(m_combo.m_hWnd, nullptr);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(ledger.TimesFreed(texts[i]), 1) << i;
}

TEST_F(HistoryComboTest, ShowsTheListOpen)
{
    PutSection({L"http://example.org/events|", L"https://example.com/tickets?id=12|ref", L"mailto:office@example.org|"});
    m_combo.SetWindowText(u"https://example.com/tickets?id=12");
    ASSERT_TRUE(m_combo.LoadHistory(u"URL_History"));
    m_dialog.Show();
    m_dialog.OpenList(IDC_TEST_URL_COMBO);
    CModalWindow window(m_dialog.Handle());
    window.Pump();
    window.Screenshot("history-combo");
    m_combo.SendMessage(CB_SHOWDROPDOWN, FALSE, 0);
}

// Leaves its values in the prefix for tests/windows/history_reg_query.sh,
// which reads them with Wine's own "reg query" as a person would.
TEST(HistoryComboRegistry, LeavesValuesForRegQuery)
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, SectionPath().c_str());
    PutSection({L"http://example.org/events|ref 1", L"http://example.org/"});
    CComboTestDialog dialog;
    ASSERT_TRUE(dialog.Handle());
    CHistoryCombo combo;
    ASSERT_TRUE(combo.SubclassWindow(dialog.Item(IDC_TEST_URL_COMBO)));
    ASSERT_TRUE(combo.LoadHistory(u"URL_History"));
    combo.SetWindowText(u"  http://example.com/news  ");
    EXPECT_EQ(combo.AddToHistory(), 2);
}
