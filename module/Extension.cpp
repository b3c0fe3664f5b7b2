// The plug-in object's construction and the operations that answer the host with fixed
// values or keep what the host tells. None of these can throw but the constructor, which
// CreateExtensionObject guards, and SetDefaults, which guards itself.
#include "module/Extension.h"

#include "core/Breakpoints.h"
#include "core/DataSourceKind.h"
#include "module/Guard.h"

// Every member starts empty; then the stored settings are put at their defaults as SetDefaults
// does, but unguarded: an object that cannot get its defaults is not made (CreateExtensionObject
// answers null).
CTessaroExtension::CTessaroExtension() : m_rect{0, 0, 0, 0}, m_nBreakpoint(kNoBreakpoint)
{
    ApplyDefaults(m_settings);
    ::StoreBreakpointData(m_settings, m_nBreakpoint);
}

CTessaroExtension::~CTessaroExtension() = default;

void CTessaroExtension::SetDefaults()
{
    GuardedCall(u"put its settings at their defaults", [this] {
        ApplyDefaults(m_settings);
        ::StoreBreakpointData(m_settings, m_nBreakpoint);
    });
}

int CTessaroExtension::GetVersion() { return 10; }

int CTessaroExtension::CopyFiles(const char16_t*, const char16_t*) { return 1; }

void CTessaroExtension::Move(const RECT* pRect)
{
    if (!pRect) return;
    m_rect.left = pRect->left;
    m_rect.top = pRect->top;
    m_rect.right = pRect->right;
    m_rect.bottom = pRect->bottom;
}

int CTessaroExtension::UseDIV() { return 1; }

void CTessaroExtension::GetMinimumSize(int& nWidth, int& nHeight)
{
    nWidth = 100;
    nHeight = 100;
}

CString CTessaroExtension::GetBkColor() { return CString(); }
CString CTessaroExtension::GetBkImage() { return CString(); }
CString CTessaroExtension::GetUniqueName() { return CString(); }
void CTessaroExtension::SetUniqueName(const char16_t*) {}
void CTessaroExtension::SetID(int nID) { m_settings.m_nID = nID; }
int CTessaroExtension::IncludePngFix() { return 0; }
int CTessaroExtension::GetURLCount() { return 0; }
CString CTessaroExtension::GetURL(int) { return CString(); }
void CTessaroExtension::SetURL(int, const char16_t*) {}

int CTessaroExtension::GetAssetCount() { return m_settings.m_nDataSource == DS_CSV_LOCAL ? 1 : 0; }

void CTessaroExtension::IncludeResource(CStringArray&) {}
CString CTessaroExtension::GetTheme() { return CString(); }
void CTessaroExtension::SetRootFolder(const char16_t*) {}
void CTessaroExtension::SetSharedFolder(const char16_t*) {}
void CTessaroExtension::SetStyleSheet(const char16_t*) {}
CString CTessaroExtension::GetBeginOfBodyHTML() { return CString(); }
CString CTessaroExtension::GetEndOfBodyHTML() { return CString(); }
CString CTessaroExtension::GetDocumentReadyScript() { return CString(); }
int CTessaroExtension::GetDisplayMode() { return m_settings.m_nDisplayMode; }
CString CTessaroExtension::GetBreakPointCSS(int, int, int, int) { return CString(); }
