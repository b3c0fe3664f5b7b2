#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/controls/VisualStyle.h"

namespace {

// A stand-in for the process and its theme library that records every call.
class CFakeThemeSystem : public IVisualStyleSystem {
public:
    CFakeThemeSystem() { s_pCurrent = this; }
    ~CFakeThemeSystem() override { s_pCurrent = nullptr; }

    // The process.
    bool bAlreadyLoaded = false;
    bool bLoadable = true;
    std::vector<std::string> missingEntryPoints;
    std::map<HWND, std::u16string> windows;  // the windows that exist, with their class names
    int nLoads = 0, nFrees = 0;

    // The library.
    int nThemed = 1;
    bool bOpenFails = false;
    bool bCloseThrows = false;
    int32_t nCloseResult = 0;
    int32_t nDrawResult = 0;
    std::vector<std::string> calls;  // "open WINDOW LIST", "close HANDLE", "draw HANDLE PART STATE"
    int nNextTheme = 100;

    HINSTANCE FindLoadedLibrary(const char16_t* pszName) override
    {
        EXPECT_EQ(std::u16string(pszName), u"UxTheme.dll");
        return bAlreadyLoaded || nLoads > nFrees ? Module() : nullptr;
    }
    HINSTANCE OpenLibrary(const char16_t* pszName) override
    {
        EXPECT_EQ(std::u16string(pszName), u"UxTheme.dll");
        if (!bLoadable) return nullptr;
        ++nLoads;
        return Module();
    }
    void ReleaseLibrary(HINSTANCE hModule) override
    {
        EXPECT_EQ(hModule, Module());
        ++nFrees;
    }
    void* FindEntryPoint(HINSTANCE hModule, const char* pszName) override
    {
        EXPECT_EQ(hModule, Module());
        for (const std::string& strMissing : missingEntryPoints)
            if (strMissing == pszName) return nullptr;
        const std::string strName = pszName;
        if (strName == "OpenThemeData") return reinterpret_cast<void*>(&OpenThemeData);
        if (strName == "CloseThemeData") return reinterpret_cast<void*>(&CloseThemeData);
        if (strName == "DrawThemeBackground") return reinterpret_cast<void*>(&DrawThemeBackground);
        if (strName == "IsAppThemed") return reinterpret_cast<void*>(&IsAppThemed);
        return nullptr;
    }
    bool WindowExists(HWND hWnd) override { return windows.count(hWnd) != 0; }
    void WindowClassName(HWND hWnd, char16_t* pszBuffer, int nSize) override
    {
        auto it = windows.find(hWnd);
        std::u16string str = it == windows.end() ? u"" : it->second;
        str = str.substr(0, static_cast<size_t>(nSize - 1));
        std::copy(str.begin(), str.end(), pszBuffer);
        pszBuffer[str.size()] = 0;
    }

    static HINSTANCE Module() { return reinterpret_cast<HINSTANCE>(0x5000); }
    static HWND Window(int n) { return reinterpret_cast<HWND>(static_cast<intptr_t>(0x100 * n)); }
    static std::string Name(const void* p) { return std::to_string(reinterpret_cast<intptr_t>(p)); }

private:
    static THEME_HANDLE ORDALEN_THEMEAPI OpenThemeData(HWND hWnd, const char16_t* pszClassList)
    {
        std::string strList;
        for (const char16_t* p = pszClassList; *p; ++p) strList += static_cast<char>(*p);
        s_pCurrent->calls.push_back("open " + Name(hWnd) + " " + strList);
        if (s_pCurrent->bOpenFails) return nullptr;
        return reinterpret_cast<THEME_HANDLE>(static_cast<intptr_t>(s_pCurrent->nNextTheme++));
    }
    static int32_t ORDALEN_THEMEAPI CloseThemeData(THEME_HANDLE hTheme)
    {
        s_pCurrent->calls.push_back("close " + Name(hTheme));
        if (s_pCurrent->bCloseThrows) throw std::runtime_error("the library failed");
        return s_pCurrent->nCloseResult;
    }
    static int32_t ORDALEN_THEMEAPI DrawThemeBackground(THEME_HANDLE hTheme, HDC, int nPart, int nState, const RECT*,
                                                        const RECT*)
    {
        s_pCurrent->calls.push_back("draw " + Name(hTheme) + " " + std::to_string(nPart) + " " +
                                    std::to_string(nState));
        return s_pCurrent->nDrawResult;
    }
    static int ORDALEN_THEMEAPI IsAppThemed() { return s_pCurrent->nThemed; }

    static CFakeThemeSystem* s_pCurrent;
};

CFakeThemeSystem* CFakeThemeSystem::s_pCurrent = nullptr;

using Calls = std::vector<std::string>;

class VisualStyleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.windows[CFakeThemeSystem::Window(1)] = u"Button";
        fake.windows[CFakeThemeSystem::Window(2)] = u"Static";
    }
    const HWND w1 = CFakeThemeSystem::Window(1);  // "256"
    const HWND w2 = CFakeThemeSystem::Window(2);  // "512"
    CFakeThemeSystem fake;
};

}  // namespace

TEST_F(VisualStyleTest, LoadsTheLibraryWhenAbsentAndReleasesItOnlyThen)
{
    {
        CVisualStyle style(fake);
        EXPECT_EQ(fake.nLoads, 1);
        EXPECT_TRUE(style.m_bFreeModule);
        EXPECT_NE(style.m_pfnOpenThemeData, nullptr);
        EXPECT_NE(style.m_pfnCloseThemeData, nullptr);
        EXPECT_NE(style.m_pfnDrawThemeBackground, nullptr);
        EXPECT_NE(style.m_pfnIsAppThemed, nullptr);
    }
    EXPECT_EQ(fake.nFrees, 1);

    fake.bAlreadyLoaded = true;
    {
        CVisualStyle style(fake);
        EXPECT_FALSE(style.m_bFreeModule);
        EXPECT_EQ(style.m_hModule, CFakeThemeSystem::Module());
    }
    EXPECT_EQ(fake.nLoads, 1);
    EXPECT_EQ(fake.nFrees, 1);
}

TEST_F(VisualStyleTest, WithoutTheLibraryEveryOperationHasItsFallback)
{
    fake.bLoadable = false;
    CVisualStyle style(fake);
    EXPECT_EQ(style.m_hModule, nullptr);
    EXPECT_EQ(style.IsAppThemed(), 0);
    EXPECT_EQ(style.Open(w1, u"COMBOBOX"), nullptr);
    EXPECT_EQ(style.PaintBackground(nullptr, 1, 1, nullptr, nullptr), 1);
    EXPECT_EQ(style.Close(false), 0);
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_EQ(fake.nFrees, 0);
}

TEST_F(VisualStyleTest, MissingEntryPointsFailAloneTheOthersWork)
{
    fake.missingEntryPoints = {"OpenThemeData", "DrawThemeBackground"};
    CVisualStyle style(fake);
    EXPECT_EQ(style.IsAppThemed(), 1);
    EXPECT_EQ(style.Open(w1, u"COMBOBOX"), nullptr);
    EXPECT_EQ(style.PaintBackground(nullptr, 1, 1, nullptr, nullptr), 1);
    EXPECT_TRUE(fake.calls.empty());

    fake.missingEntryPoints = {"IsAppThemed"};
    fake.nThemed = 1;
    CVisualStyle unthemed(fake);
    EXPECT_EQ(unthemed.IsAppThemed(), 0);
    EXPECT_NE(unthemed.Open(w1, u"COMBOBOX"), nullptr);
}

TEST_F(VisualStyleTest, IsAppThemedGivesThePlatformsAnswer)
{
    CVisualStyle style(fake);
    fake.nThemed = 0;
    EXPECT_EQ(style.IsAppThemed(), 0);
    fake.nThemed = 1;
    EXPECT_EQ(style.IsAppThemed(), 1);
}

TEST_F(VisualStyleTest, OpeningTwiceInAnyLetterCaseReusesTheHandle)
{
    CVisualStyle style(fake);
    THEME_HANDLE hTheme = style.Open(w1, u"COMBOBOX");
    ASSERT_NE(hTheme, nullptr);
    EXPECT_EQ(style.Open(w1, u"COMBOBOX"), hTheme);
    EXPECT_EQ(style.Open(w1, u"combobox"), hTheme);
    EXPECT_EQ(style.Open(w1, u"ComboBox"), hTheme);
    // A cached list that begins with the asked one counts as a match.
    EXPECT_EQ(style.Open(w1, u"Combo"), hTheme);
    EXPECT_EQ(fake.calls, (Calls{"open 256 COMBOBOX"}));
    EXPECT_EQ(std::u16string(style.m_szClassList), u"COMBOBOX");
    EXPECT_EQ(style.m_hWndTheme, w1);
}

TEST_F(VisualStyleTest, AnotherWindowOrClassListClosesThePreviousHandleFirst)
{
    CVisualStyle style(fake);
    style.Open(w1, u"COMBO");
    style.Open(w1, u"COMBOBOX");  // longer than the cached list: no match
    style.Open(w2, u"COMBOBOX");
    style.Open(w2, u"EDIT");
    EXPECT_EQ(fake.calls, (Calls{"open 256 COMBO", "close 100", "open 256 COMBOBOX", "close 101",
                                 "open 512 COMBOBOX", "close 102", "open 512 EDIT"}));
    EXPECT_EQ(style.m_hTheme, reinterpret_cast<THEME_HANDLE>(103));
}

TEST_F(VisualStyleTest, NoClassListOpensTheWindowsOwnClass)
{
    CVisualStyle style(fake);
    style.Open(w1, nullptr);
    style.Open(w2, u"");
    EXPECT_EQ(fake.calls, (Calls{"open 256 Button", "close 100", "open 512 Static"}));
    EXPECT_EQ(std::u16string(style.m_szClassList), u"Static");
}

TEST_F(VisualStyleTest, KeepFlagNeverClosesDestructionDoes)
{
    {
        CVisualStyle style(fake);
        style.Open(w1, u"COMBOBOX");
        EXPECT_EQ(style.Close(true), 0);
        EXPECT_NE(style.m_hTheme, nullptr);
        EXPECT_EQ(style.Open(w1, u"COMBOBOX"), reinterpret_cast<THEME_HANDLE>(100));
        EXPECT_EQ(fake.calls, (Calls{"open 256 COMBOBOX"}));
    }
    EXPECT_EQ(fake.calls, (Calls{"open 256 COMBOBOX", "close 100"}));
}

TEST_F(VisualStyleTest, CloseReturnsThePlatformsResultAndForgetsTheHandle)
{
    CVisualStyle style(fake);
    EXPECT_EQ(style.Close(false), 0);  // nothing open
    style.Open(w1, u"COMBOBOX");
    fake.nCloseResult = 0x42;
    EXPECT_EQ(style.Close(false), 0x42);
    EXPECT_EQ(style.m_hTheme, nullptr);
    EXPECT_EQ(style.m_hWndTheme, nullptr);
    EXPECT_EQ(style.m_szClassList[0], 0);
    EXPECT_EQ(style.Close(false), 0);
    EXPECT_EQ(fake.calls, (Calls{"open 256 COMBOBOX", "close 100"}));
}

TEST_F(VisualStyleTest, AHandleWhoseWindowHasGoneIsOnlyForgotten)
{
    CVisualStyle style(fake);
    style.Open(w1, u"COMBOBOX");
    fake.windows.erase(w1);
    EXPECT_EQ(style.Close(false), 0);
    EXPECT_EQ(style.m_hTheme, nullptr);
    EXPECT_EQ(fake.calls, (Calls{"open 256 COMBOBOX"}));

    // Opening again for a window that has gone (its handle reused) opens anew.
    style.Open(w2, u"COMBOBOX");
    fake.windows.erase(w2);
    style.Open(w2, u"COMBOBOX");
    EXPECT_EQ(fake.calls, (Calls{"open 256 COMBOBOX", "open 512 COMBOBOX", "open 512 COMBOBOX"}));
}

TEST_F(VisualStyleTest, AThemeOpenedForNoWindowIsCachedAndClosedNotLeaked)
{
    {
        CVisualStyle style(fake);
        THEME_HANDLE hTheme = style.Open(nullptr, u"COMBOBOX");
        ASSERT_NE(hTheme, nullptr);
        EXPECT_EQ(style.Open(nullptr, u"COMBOBOX"), hTheme);
        EXPECT_EQ(fake.calls, (Calls{"open 0 COMBOBOX"}));
        style.Open(w1, u"COMBOBOX");
        EXPECT_EQ(fake.calls, (Calls{"open 0 COMBOBOX", "close 100", "open 256 COMBOBOX"}));
        style.Open(nullptr, u"COMBOBOX");
    }
    EXPECT_EQ(fake.calls, (Calls{"open 0 COMBOBOX", "close 100", "open 256 COMBOBOX", "close 101", "open 0 COMBOBOX",
                                 "close 102"}));
}

TEST_F(VisualStyleTest, AFailingCloseReportsOneAndStillForgets)
{
    CVisualStyle style(fake);
    style.Open(w1, u"COMBOBOX");
    fake.bCloseThrows = true;
    EXPECT_EQ(style.Close(false), 1);
    EXPECT_EQ(style.m_hTheme, nullptr);
    EXPECT_EQ(style.m_hWndTheme, nullptr);
}

TEST_F(VisualStyleTest, AFailedOpenCachesNothing)
{
    CVisualStyle style(fake);
    fake.bOpenFails = true;
    EXPECT_EQ(style.Open(w1, u"COMBOBOX"), nullptr);
    EXPECT_EQ(style.m_szClassList[0], 0);
    EXPECT_EQ(style.m_hWndTheme, nullptr);
    fake.bOpenFails = false;
    EXPECT_NE(style.Open(w1, u"COMBOBOX"), nullptr);
    EXPECT_EQ(fake.calls, (Calls{"open 256 COMBOBOX", "open 256 COMBOBOX"}));
}

TEST_F(VisualStyleTest, PaintBackgroundDrawsThePartAndStateOfTheOpenTheme)
{
    CVisualStyle style(fake);
    style.Open(w1, u"COMBOBOX");
    fake.nDrawResult = 0;
    RECT rc{0, 0, 17, 17};
    EXPECT_EQ(style.PaintBackground(nullptr, 1, 3, &rc, &rc), 0);
    EXPECT_EQ(fake.calls.back(), "draw 100 1 3");
}

TEST_F(VisualStyleTest, AnOverlongClassListIsCutToTheBuffer)
{
    CVisualStyle style(fake);
    std::u16string strLong(400, u'X');
    style.Open(w1, strLong.c_str());
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0], "open 256 " + std::string(259, 'X'));
    EXPECT_EQ(std::u16string(style.m_szClassList).size(), 259u);
}
