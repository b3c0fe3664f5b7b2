// What a property page's layout must hold, checked on the shown page: every visible control
// inside the page, no two overlapping (but a group box and what it holds, or a spin on its box's
// border), every caption fitting its control on one line (a line named as taking two on two),
// and each box's label level with it, to its left.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/WinText_win.h"
#include "tests/windows/ModalDriver.h"

namespace page_layout {

// The room a control's caption takes in the control's own font, without its "&".
inline SIZE CaptionExtent(HWND hControl)
{
    wchar_t szText[256] = {0};
    ::GetWindowTextW(hControl, szText, 256);
    HDC hDC = ::GetDC(hControl);
    HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(::SendMessageW(hControl, WM_GETFONT, 0, 0)));
    RECT rc{0, 0, 0, 0};
    ::DrawTextW(hDC, szText, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(hControl, hDC);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

inline std::wstring ClassOf(HWND hWnd)
{
    wchar_t szClass[64] = {0};
    ::GetClassNameW(hWnd, szClass, 64);
    return szClass;
}

inline std::string Describe(HWND hWnd)
{
    wchar_t szText[256] = {0};
    ::GetWindowTextW(hWnd, szText, 256);
    return "control " + std::to_string(::GetDlgCtrlID(hWnd)) + " (\"" + FromWinText(szText).ToUtf8() + "\")";
}

// A window's rectangle in the client coordinates of hParent.
inline RECT RectIn(HWND hParent, HWND hWnd)
{
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

inline bool IsGroupBox(HWND hWnd)
{
    return ClassOf(hWnd) == L"Button" && (::GetWindowLongW(hWnd, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

inline std::string FontOf(HWND hWnd)
{
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HGDIOBJ>(::SendMessageW(hWnd, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return FromWinText(font.lfFaceName).ToUtf8() + " " + std::to_string(font.lfHeight);
}

// The checks above on the page; nTwoLineId names the one static that may take two lines, and
// boxIds the boxes that stand right after their labels.
inline void ExpectTidyPage(CModalWindow& page, int nTwoLineId, const std::vector<int>& boxIds)
{
    RECT rcPage;
    ::GetClientRect(page.Handle(), &rcPage);
    std::vector<HWND> children;
    for (HWND h = ::GetWindow(page.Handle(), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        if (::IsWindowVisible(h)) children.push_back(h);
    for (size_t i = 0; i < children.size(); ++i) {
        HWND h = children[i];
        const RECT rc = RectIn(page.Handle(), h);
        RECT rcInside;
        EXPECT_TRUE(::IntersectRect(&rcInside, &rc, &rcPage) && ::EqualRect(&rcInside, &rc))
            << Describe(h) << " reaches out of the page";
        const std::wstring strClass = ClassOf(h);
        const bool bGroup = IsGroupBox(h);
        for (size_t j = i + 1; j < children.size() && !bGroup; ++j) {
            RECT rcBoth;
            const RECT rcOther = RectIn(page.Handle(), children[j]);
            const bool bSpinOfBox = ::SendMessageW(children[j], UDM_GETBUDDY, 0, 0) == reinterpret_cast<LRESULT>(h) &&
                                    ClassOf(children[j]) == UPDOWN_CLASSW;
            if (IsGroupBox(children[j]) || bSpinOfBox) continue;
            EXPECT_FALSE(::IntersectRect(&rcBoth, &rc, &rcOther)) << Describe(h) << " overlaps " << Describe(children[j]);
        }
        if (strClass != L"Static" && strClass != L"Button") continue;
        const SIZE text = CaptionExtent(h);
        if (text.cx == 0) continue;
        int nRoom = rc.right - rc.left;
        if (bGroup) nRoom -= 2 * text.cy;
        else if (strClass == L"Button") nRoom -= ::GetSystemMetrics(SM_CXMENUCHECK) + ::GetSystemMetrics(SM_CXEDGE);
        const int nLines = ::GetDlgCtrlID(h) == nTwoLineId ? 2 : 1;
        EXPECT_LE(text.cx, nRoom * nLines) << Describe(h) << " is cut";
        if (!bGroup) {
            EXPECT_LE(text.cy * nLines, rc.bottom - rc.top) << Describe(h) << " is cut below";
        }
    }
    for (int nId : boxIds) {
        HWND hBox = page.Control(nId, "box");
        HWND hLabel = ::GetWindow(hBox, GW_HWNDPREV);
        ASSERT_EQ(ClassOf(hLabel), L"Static") << nId;
        const RECT rcLabel = RectIn(page.Handle(), hLabel);
        const RECT rcBox = RectIn(page.Handle(), hBox);
        EXPECT_EQ(rcLabel.top, rcBox.top) << Describe(hLabel);
        EXPECT_LE(rcLabel.right, rcBox.left) << Describe(hLabel);
    }
}

}  // namespace page_layout
