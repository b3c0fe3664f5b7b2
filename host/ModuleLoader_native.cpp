#include <dlfcn.h>

#include "host/ModuleLoader.h"

bool CModuleLoader::OpenLibrary(const std::string& strPath)
{
    // A name without a slash would be searched on the library path instead of opened as given.
    std::string strOpen = strPath.find('/') == std::string::npos ? "./" + strPath : strPath;
    m_hLibrary = ::dlopen(strOpen.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_hLibrary) {
        const char* pszError = ::dlerror();
        m_strError = pszError ? pszError : strPath + ": cannot load the module";
        return false;
    }
    return true;
}

void CModuleLoader::CloseLibrary()
{
    if (m_hLibrary) ::dlclose(m_hLibrary);
    m_hLibrary = nullptr;
    m_pfnGetDescription = m_pfnGetToolbarText = nullptr;
    m_pfnGetToolbarBitmap = nullptr;
    m_pfnCreateExtensionObject = nullptr;
    m_pfnDeleteExtensionObject = nullptr;
}

void* CModuleLoader::FindExport(const char* pszName) const
{
    return m_hLibrary ? ::dlsym(m_hLibrary, pszName) : nullptr;
}

CBitmapInfo CModuleLoader::InspectToolbarBitmap() const
{
    CBitmapInfo info;
    info.m_bLoaded = m_pfnGetToolbarBitmap && m_pfnGetToolbarBitmap() != nullptr;
    return info;
}
