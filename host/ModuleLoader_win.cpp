#include <windows.h>

#include <cstring>

#include "host/HostPlatform.h"
#include "host/ModuleLoader.h"
#include "platform/WinText_win.h"
#include "resources/resource.h"

bool CModuleLoader::OpenLibrary(const std::string& strPath)
{
    HMODULE h = ::LoadLibraryW(WinText(CString::FromUtf8(strPath)));
    if (!h) {
        m_strError = "cannot load the module '" + strPath + "': " + LastSystemError();
        return false;
    }
    m_hLibrary = reinterpret_cast<void*>(h);
    return true;
}

void CModuleLoader::UnloadLibrary() { ::FreeLibrary(reinterpret_cast<HMODULE>(m_hLibrary)); }

void* CModuleLoader::FindExport(const char* pszName) const
{
    if (!m_hLibrary) return nullptr;
    return reinterpret_cast<void*>(::GetProcAddress(reinterpret_cast<HMODULE>(m_hLibrary), pszName));
}

CBitmapInfo CModuleLoader::InspectToolbarBitmap() const
{
    CBitmapInfo info;
    if (!m_pfnGetToolbarBitmap) return info;
    // A loaded bitmap takes the screen's depth; the stored depth is in the resource's header.
    HMODULE hModule = reinterpret_cast<HMODULE>(m_hLibrary);
    if (HRSRC hRes = ::FindResourceW(hModule, MAKEINTRESOURCEW(IDB_TOOLBAR), RT_BITMAP)) {
        HGLOBAL hData = ::LoadResource(hModule, hRes);
        const void* pData = hData ? ::LockResource(hData) : nullptr;
        if (pData && ::SizeofResource(hModule, hRes) >= sizeof(BITMAPINFOHEADER))
            info.m_nResourceBitsPerPixel = static_cast<const BITMAPINFOHEADER*>(pData)->biBitCount;
    }
    HBITMAP hBitmap = m_pfnGetToolbarBitmap();
    if (!hBitmap) return info;
    BITMAP bm{};
    if (::GetObjectW(hBitmap, sizeof(bm), &bm) == sizeof(bm)) {
        info.m_bLoaded = true;
        info.m_nWidth = bm.bmWidth;
        info.m_nHeight = bm.bmHeight;
    }
    ::DeleteObject(hBitmap);
    return info;
}

std::string CModuleLoader::ReadModuleVersion() const
{
    // The fixed part of the version resource sits after the root block's key, aligned
    // to four bytes; its signature finds it without parsing the block's header.
    HMODULE hModule = reinterpret_cast<HMODULE>(m_hLibrary);
    HRSRC hRes = hModule ? ::FindResourceW(hModule, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION) : nullptr;
    HGLOBAL hData = hRes ? ::LoadResource(hModule, hRes) : nullptr;
    const unsigned char* pData = hData ? static_cast<const unsigned char*>(::LockResource(hData)) : nullptr;
    if (!pData) return std::string();
    const DWORD nSize = ::SizeofResource(hModule, hRes);
    for (DWORD n = 0; nSize >= sizeof(VS_FIXEDFILEINFO) && n <= nSize - sizeof(VS_FIXEDFILEINFO); n += 4) {
        VS_FIXEDFILEINFO info;
        std::memcpy(&info, pData + n, sizeof(info));
        if (info.dwSignature != 0xFEEF04BD) continue;
        return std::to_string(HIWORD(info.dwProductVersionMS)) + "." + std::to_string(LOWORD(info.dwProductVersionMS)) +
               "." + std::to_string(HIWORD(info.dwProductVersionLS));
    }
    return std::string();
}
