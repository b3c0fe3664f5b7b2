// The font name list against the fonts this Wine prefix has: the system's
// (Liberation, DejaVu and a CJK face with its "@" vertical variant, from the
// package lists, through fontconfig) and Wine's own
// symbol and raster faces, added for each test.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/WinText_win.h"
#include "tests/windows/controls/AllocationLedger.h"
#include "tests/windows/controls/ComboTestDialog.h"
#include "tests/windows/ModalDriver.h"
#include "ui/controls/FontNameCombo_win.h"

namespace {

// Wine's own symbol and raster faces (Debian's fonts-wine). Not every Wine
// build finds them by itself, and the prefix keeps them out (they would change
// the dialog font of other tests): each test adds them to its process only.
const wchar_t* const kWineFonts[] = {L"marlett.ttf", L"symbol.ttf", L"wingding.ttf", L"sserife.fon"};

std::wstring WineFontPath(const wchar_t* pszFile)
{
    std::string strDir = ORDALEN_WINE_FONT_DIR;
    std::wstring strPath = L"Z:";
    for (char ch : strDir) strPath += ch == '/' ? L'\\' : static_cast<wchar_t>(ch);
    return strPath + L"\\" + pszFile;
}

// Every face of the system with every character set and type it is enumerated with.
struct CFaceFacts {
    std::set<int> charSets;
    std::set<DWORD> types;
};

int CALLBACK CollectFace(const LOGFONTW* pLogFont, const TEXTMETRICW*, DWORD dwType, LPARAM lParam)
{
    auto& faces = *reinterpret_cast<std::map<std::wstring, CFaceFacts>*>(lParam);
    CFaceFacts& facts = faces[pLogFont->lfFaceName];
    facts.charSets.insert(pLogFont->lfCharSet);
    facts.types.insert(dwType);
    return 1;
}

std::map<std::wstring, CFaceFacts> AllFaces(HWND hWnd)
{
    std::map<std::wstring, CFaceFacts> faces;
    HDC hDC = ::GetDC(hWnd);
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesExW(hDC, &lf, reinterpret_cast<FONTENUMPROCW>(&CollectFace), reinterpret_cast<LPARAM>(&faces), 0);
    ::ReleaseDC(hWnd, hDC);
    return faces;
}

std::vector<std::wstring> Entries(HWND hCombo)
{
    std::vector<std::wstring> entries;
    int nCount = static_cast<int>(::SendMessageW(hCombo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        int n = static_cast<int>(::SendMessageW(hCombo, CB_GETLBTEXTLEN, i, 0));
        std::wstring str(static_cast<size_t>(n) + 1, L'\0');
        n = static_cast<int>(::SendMessageW(hCombo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(str.data())));
        str.resize(n < 0 ? 0 : static_cast<size_t>(n));
        entries.push_back(str);
    }
    return entries;
}

std::string Narrow(const std::wstring& str) { return FromWinText(str.c_str()).ToUtf8(); }

class FontNameComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const wchar_t* pszFile : kWineFonts)
            ASSERT_GT(::AddFontResourceExW(WineFontPath(pszFile).c_str(), FR_PRIVATE, nullptr), 0)
                << "install fonts-wine (scripts/packages/fonts.txt): " << Narrow(pszFile);
    }
    void TearDown() override
    {
        m_dialog.Destroy();
        for (const wchar_t* pszFile : kWineFonts) ::RemoveFontResourceExW(WineFontPath(pszFile).c_str(), FR_PRIVATE, nullptr);
    }

    // The Style page's template puts one empty entry in the box before the
    // page attaches its control to it.
    void Attach(CFontNameCombo& combo)
    {
        ASSERT_TRUE(m_dialog.Handle());
        HWND hCombo = m_dialog.Item(IDC_TEST_FONT_COMBO);
        ASSERT_EQ(::SendMessageW(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"")), 0);
        ASSERT_TRUE(combo.SubclassWindow(hCombo));
    }

    CComboTestDialog m_dialog;
};

}  // namespace

TEST_F(FontNameComboTest, ListsEachTrueTypeFamilyOnceSortedAfterTheEmptyEntry)
{
    CFontNameCombo combo;
    Attach(combo);
    std::vector<std::wstring> entries = Entries(combo.m_hWnd);
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0], L"") << "the template's entry stays first";

    // The box's own order: each name sorts after the one before it, ignoring case.
    for (size_t i = 2; i < entries.size(); ++i)
        EXPECT_LT(::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, entries[i - 1].c_str(), -1, entries[i].c_str(), -1),
                  CSTR_GREATER_THAN)
            << Narrow(entries[i - 1]) << " before " << Narrow(entries[i]);
    std::set<std::wstring> listed(entries.begin() + 1, entries.end());
    EXPECT_EQ(listed.size(), entries.size() - 1) << "a face listed twice";

    std::map<std::wstring, CFaceFacts> faces = AllFaces(combo.m_hWnd);
    for (const wchar_t* pszFace :
         {L"Liberation Sans", L"Liberation Serif", L"Liberation Mono", L"DejaVu Sans", L"WenQuanYi Micro Hei"})
        EXPECT_TRUE(faces.count(pszFace)) << Narrow(pszFace) << " is not installed in the prefix";
    // Every TrueType family without a symbol character set is there; no
    // raster, symbol-only or vertical face is. (A face enumerated with both a
    // text and the symbol set is listed by the first description it comes with.)
    for (const auto& [strFace, facts] : faces) {
        bool bTrueTypeText = facts.types == std::set<DWORD>{TRUETYPE_FONTTYPE} && !facts.charSets.count(SYMBOL_CHARSET) &&
                             strFace[0] != L'@';
        bool bNeverListed = !facts.types.count(TRUETYPE_FONTTYPE) || facts.charSets == std::set<int>{SYMBOL_CHARSET} ||
                            strFace[0] == L'@';
        if (bTrueTypeText) {
            EXPECT_TRUE(listed.count(strFace)) << Narrow(strFace) << " is missing";
        }
        if (bNeverListed) {
            EXPECT_FALSE(listed.count(strFace)) << Narrow(strFace) << " is listed";
        }
    }
    for (const wchar_t* pszFace : {L"Marlett", L"Symbol", L"Wingdings", L"MS Sans Serif", L"@WenQuanYi Micro Hei"}) {
        EXPECT_TRUE(faces.count(pszFace)) << Narrow(pszFace) << " is not installed, so its absence proves nothing";
        EXPECT_FALSE(listed.count(pszFace)) << Narrow(pszFace);
    }
    for (const std::wstring& str : listed) EXPECT_TRUE(faces.count(str)) << Narrow(str) << " is no installed face";

    // Each listed face carries a copy of its own description; the empty entry none.
    EXPECT_EQ(::SendMessageW(combo.m_hWnd, CB_GETITEMDATA, 0, 0), 0);
    for (size_t i = 1; i < entries.size(); ++i) {
        auto* pCopy = reinterpret_cast<const LOGFONTW*>(::SendMessageW(combo.m_hWnd, CB_GETITEMDATA, i, 0));
        ASSERT_TRUE(pCopy != nullptr && reinterpret_cast<LRESULT>(pCopy) != CB_ERR) << Narrow(entries[i]);
        EXPECT_EQ(std::wstring(pCopy->lfFaceName), entries[i]);
        EXPECT_NE(pCopy->lfCharSet, SYMBOL_CHARSET) << Narrow(entries[i]);
    }
}

TEST_F(FontNameComboTest, ReleasesEveryFontCopyOnceWhenDestroyed)
{
    CAllocationLedger ledger;
    CFontNameCombo combo;
    Attach(combo);
    std::vector<int> copies;
    int nCount = static_cast<int>(::SendMessageW(combo.m_hWnd, CB_GETCOUNT, 0, 0));
    for (int i = 1; i < nCount; ++i) {
        auto p = reinterpret_cast<const void*>(::SendMessageW(combo.m_hWnd, CB_GETITEMDATA, i, 0));
        copies.push_back(ledger.Mark(p, sizeof(LOGFONTW)));
        EXPECT_GE(copies.back(), 0) << "entry " << i << " holds no copy made by the control";
        EXPECT_EQ(ledger.TimesFreed(copies.back()), 0);
    }
    ASSERT_GT(copies.size(), 3u);
    // Copies are made for listed faces only.
    EXPECT_EQ(ledger.AllocatedBlocks(sizeof(LOGFONTW)), static_cast<int>(copies.size()));

    m_dialog.Destroy();
    EXPECT_EQ(combo.m_hWnd, nullptr);
    for (int nMark : copies) EXPECT_EQ(ledger.TimesFreed(nMark), 1);
    EXPECT_EQ(ledger.LiveBlocks(sizeof(LOGFONTW)), 0);
    EXPECT_FALSE(ledger.Overflowed());
}

TEST_F(FontNameComboTest, ShowsTheListOpen)
{
    CFontNameCombo combo;
    Attach(combo);
    m_dialog.Show();
    ::SendMessageW(combo.m_hWnd, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Liberation Sans"));
    m_dialog.OpenList(IDC_TEST_FONT_COMBO);
    CModalWindow window(m_dialog.Handle());
    window.Pump();
    window.Screenshot("font-name-combo");
    ::SendMessageW(combo.m_hWnd, CB_SHOWDROPDOWN, FALSE, 0);
}
