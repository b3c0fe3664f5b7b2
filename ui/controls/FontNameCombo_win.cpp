#include "ui/controls/FontNameCombo_win.h"

#include <exception>

#include "platform/Handles_win.h"
#include "platform/WinText_win.h"
#include "ui/controls/FontFilter.h"

namespace {

struct CFillContext {
    CFontNameCombo* pCombo;
    CTypefaceFilter filter;
    // What a step threw: it must not unwind through the system's enumeration.
    std::exception_ptr pFailure;
};

}  // namespace

BEGIN_MESSAGE_TABLE(CFontNameCombo, CComboBox)
    ON_WINDOW_MESSAGE(WM_DESTROY, &CFontNameCombo::OnDestroy)
END_MESSAGE_TABLE()

CFontNameCombo::~CFontNameCombo()
{
    // Normally the window went first and WM_DESTROY released everything.
    if (m_hWnd && ::IsWindow(m_hWnd)) ReleaseItemData();
}

int CALLBACK CFontNameCombo::EnumFontProc(const LOGFONTW* pLogFont, const TEXTMETRICW*, DWORD dwFontType,
                                          LPARAM lParam)
{
    auto* pContext = reinterpret_cast<CFillContext*>(lParam);
    try {
        const char16_t* pszFace = reinterpret_cast<const char16_t*>(pLogFont->lfFaceName);
        // The face name field holds at most LF_FACESIZE units; never read past it.
        CString strFace(pszFace, static_cast<int>(::wcsnlen(pLogFont->lfFaceName, LF_FACESIZE)));
        if (!pContext->filter.Accept(dwFontType, pLogFont->lfCharSet, strFace)) return 1;
        int nIndex = pContext->pCombo->AddString(strFace);
        if (nIndex < 0) return 1;
        auto* pCopy = new LOGFONTW(*pLogFont);
        if (pContext->pCombo->SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pCopy)) == CB_ERR) delete pCopy;
        return 1;
    } catch (...) {
        pContext->pFailure = std::current_exception();
        return 0;
    }
}

void CFontNameCombo::PreSubclassWindow()
{
    CWindowDC dc(m_hWnd);
    if (dc.Get()) {
        CFillContext context{this, {}, nullptr};
        ::EnumFontsW(dc.Get(), nullptr, &CFontNameCombo::EnumFontProc, reinterpret_cast<LPARAM>(&context));
        // Memory running out passes on, as the class library's exceptions do.
        if (context.pFailure) std::rethrow_exception(context.pFailure);
    }
    CComboBox::PreSubclassWindow();
}

void CFontNameCombo::ReleaseItemData()
{
    int nCount = GetCount();
    for (int i = 0; i < nCount; ++i) {
        if (auto* p = reinterpret_cast<LOGFONTW*>(GetItemData(i))) {
            SetItemData(i, 0);
            delete p;
        }
    }
}

LRESULT CFontNameCombo::OnDestroy(WPARAM, LPARAM)
{
    ReleaseItemData();
    return Default();
}
