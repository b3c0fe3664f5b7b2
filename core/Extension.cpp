// The operations of the plug-in object that answer the host with fixed values
// or store what the host tells.
#include "core/Extension.h"

#include "core/DataSourceKind.h"

// Every stored setting takes its default from the stored-settings table (SetDefaults).
CTessaroExtension::CTessaroExtension() : m_rect{0, 0, 0, 0}, m_nBreakpoint(-1)
{
    SetDefaults();
}

CTessaroExtension::~CTessaroExtension() = default;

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
void CTessaroExtension::SetID(int nID) { m_nID = nID; }
int CTessaroExtension::IncludePngFix() { return 0; }
int CTessaroExtension::GetURLCount() { return 0; }
CString CTessaroExtension::GetURL(int) { return CString(); }
void CTessaroExtension::SetURL(int, const char16_t*) {}
CString CTessaroExtension::GetStartofPageHTML() { return CString(); }

int CTessaroExtension::GetAssetCount() { return m_nDataSource == DS_CSV_LOCAL ? 1 : 0; }

CString CTessaroExtension::GetAssetFileName(int) { return m_strDataFile; }

void CTessaroExtension::SetAssetFileName(int, const char16_t* pszFileName) { m_strDataFile = pszFileName; }

void CTessaroExtension::IncludeResource(CStringArray&) {}
CString CTessaroExtension::GetTheme() { return CString(); }
void CTessaroExtension::SetRootFolder(const char16_t*) {}
void CTessaroExtension::SetSharedFolder(const char16_t*) {}
void CTessaroExtension::SetStyleSheet(const char16_t*) {}
CString CTessaroExtension::GetBeginOfBodyHTML() { return CString(); }
CString CTessaroExtension::GetEndOfBodyHTML() { return CString(); }
int CTessaroExtension::GetDisplayMode() { return m_nDisplayMode; }
