// The common dialogs the module opens: choosing a file and choosing a colour.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>

#include "platform/String.h"

// An open or save dialog. The filter is written "Text|*.txt|All files (*.*)|*.*||":
// pairs of a description and its patterns, each part ended by "|".
class CFileDialog {
public:
    CFileDialog(bool bOpenFileDialog, const wchar_t* pszDefExt = nullptr, const wchar_t* pszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const wchar_t* pszFilter = nullptr,
                HWND hParent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // The platform's structure; DoModal fills in the buffers, filter and owner.
    // Flags (OFN_*) may be changed before DoModal.
    OPENFILENAMEW m_ofn;

    // IDOK when a file was chosen, IDCANCEL when cancelled (or the dialog failed).
    INT_PTR DoModal();
    // The chosen full path, its file name and its extension (without the dot).
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;

    // "A|a|B|b||" as the platform's list of NUL-ended parts ending with an empty one.
    static std::wstring FilterParts(const wchar_t* pszFilter);

private:
    bool m_bOpen;
    std::wstring m_strDefExt;
    std::wstring m_strFilter;
    std::wstring m_buffer;
    HWND m_hParent;
};

// The colour chooser; colours are 0x00BBGGRR.
class CColorDialog {
public:
    explicit CColorDialog(COLORREF crInit = 0, DWORD dwFlags = 0, HWND hParent = nullptr);
    CColorDialog(const CColorDialog&) = delete;
    CColorDialog& operator=(const CColorDialog&) = delete;

    CHOOSECOLORW m_cc;
    INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }

private:
    COLORREF m_custom[16];
};
