#include <dlfcn.h>

#include "host/ModuleLoader.h"

bool CModuleLoader::OpenLibrary(const std::string& strPath)
{
    // A name without a slash would be searched on the library path instead of opened as given.
    std::string strOpen = strPath.find('/') == std::string::npos ? "./" + strPath : strPath;
    m_hLibrary = ::dlopen(strOpen.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_hLibrary) {
        // The loader's message names the file and the reason ("...: cannot open shared object
        // file: No such file or directory").
        const char* pszError = ::dlerror();
        m_strError = "cannot load the module: " + (pszError ? std::string(pszError) : strPath);
        return false;
    }
    return true;
}

void CModuleLoader::UnloadLibrary() { ::dlclose(m_hLibrary); }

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

// A shared object carries no version resource.
std::string CModuleLoader::ReadModuleVersion() const { return std::string(); }
