// Drives a modal window of this thread from inside its own modal loop, for
// tests of the module's dialogs under Wine.
//
// The test calls Run with the caption to wait for, a function that starts the
// modal run (and returns its result), and a script. A thread timer fires
// inside the modal loop, finds the visible top-level window with that
// caption, and runs the script on it; the script reads and sets controls with
// messages, clicks and types, and ends the window. When the script leaves the
// window open, Run reports it and cancels the window. Every failure names the
// control and the expected and actual state.
//
// Windows that open from inside a script (a message box, a dialog opened by a
// button) are driven by calling Run again from the script, with the action
// that opens them as the start function:
//     CModalDriver::Run(L"Ordalen", [&] { w.Click(IDOK, "OK"); return 0; },
//                       [&](CModalWindow& box) { box.Click(IDOK, "OK"); });
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include "platform/String.h"

class CModalWindow {
public:
    explicit CModalWindow(HWND hWnd) : m_hWnd(hWnd) {}

    HWND Handle() const { return m_hWnd; }
    // False once the window was destroyed or ended.
    bool IsOpen() const;
    // The control with that id; a failure naming it when missing.
    HWND Control(int nId, const char* pszName) const;

    // State reads.
    bool IsEnabled(int nId, const char* pszName) const;
    bool IsVisible(int nId, const char* pszName) const;
    CString Text(int nId, const char* pszName) const;
    // The texts of every static control, joined by line feeds (what a message box says).
    CString StaticTexts() const;
    // The control that has the keyboard focus; 0 for none or one without an id.
    int FocusedControlId() const;
    // The control's rectangle in the window's client coordinates.
    RECT ControlRect(int nId, const char* pszName) const;
    SIZE ClientSize() const;
    SIZE WindowSize() const;

    // Expectations whose failures read "control 1 (OK): expected enabled, actual disabled".
    void ExpectEnabled(int nId, const char* pszName, bool bExpected) const;
    void ExpectVisible(int nId, const char* pszName, bool bExpected) const;
    void ExpectText(int nId, const char* pszName, const CString& strExpected) const;

    // Actions; each lets the window handle what it caused before returning.
    void Click(int nId, const char* pszName);
    // Focus on the control, then the key pressed and released there.
    void PressKey(int nId, const char* pszName, UINT nVirtualKey);
    void SetWindowSize(int cx, int cy);
    void Show(int nCmdShow);
    // Ends the window the way Escape does.
    void Cancel();
    // Handles pending messages the way the dialog's own loop does.
    void Pump();

    // Tree views: items by text (first in display order), clicks and a dump.
    HTREEITEM TreeFind(int nId, const char* pszName, const CString& strText) const;
    CString TreeText(int nId, HTREEITEM hItem) const;
    HTREEITEM TreeSelection(int nId) const;
    void TreeSelect(int nId, const char* pszName, HTREEITEM hItem);
    void TreeDoubleClick(int nId, const char* pszName, HTREEITEM hItem);
    // A click on the item's expand button (the plus or minus before it).
    void TreeClickButton(int nId, const char* pszName, HTREEITEM hItem);
    bool TreeIsExpanded(int nId, HTREEITEM hItem) const;
    // Every item as "text" lines, two blanks per level, expanded or not.
    std::string TreeDump(int nId) const;

    // With ORDALEN_SCREENSHOT_DIR set (the GUI test runner sets it), asks the
    // runner for a picture of the window, saved as <dir>/<name>.png, and waits for it.
    void Screenshot(const char* pszName);

private:
    HWND m_hWnd;
};

class CModalDriver {
public:
    using Script = std::function<void(CModalWindow&)>;
    // Runs fnStart, which blocks in a modal loop, and the script on the window
    // captioned pszCaption once it is visible. Returns what fnStart returned.
    static INT_PTR Run(const wchar_t* pszCaption, const std::function<INT_PTR()>& fnStart, const Script& script,
                       DWORD dwTimeoutMs = 15000);
};
