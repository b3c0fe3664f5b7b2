#include "host/ModuleLoader.h"

CModuleLoader::~CModuleLoader() { CloseLibrary(); }

void CModuleLoader::CloseLibrary()
{
    if (m_hLibrary) UnloadLibrary();
    m_hLibrary = nullptr;
    m_pfnGetDescription = m_pfnGetToolbarText = nullptr;
    m_pfnGetToolbarBitmap = nullptr;
    m_pfnCreateExtensionObject = nullptr;
    m_pfnDeleteExtensionObject = nullptr;
}

bool CModuleLoader::Load(const std::string& strPath)
{
    CloseLibrary();
    if (!OpenLibrary(strPath)) return false;
    struct {
        const char* pszName;
        void** ppfn;
    } exports[] = {
        {"GetDescription", reinterpret_cast<void**>(&m_pfnGetDescription)},
        {"GetToolbarText", reinterpret_cast<void**>(&m_pfnGetToolbarText)},
        {"GetToolbarBitmap", reinterpret_cast<void**>(&m_pfnGetToolbarBitmap)},
        {"CreateExtensionObject", reinterpret_cast<void**>(&m_pfnCreateExtensionObject)},
        {"DeleteExtensionObject", reinterpret_cast<void**>(&m_pfnDeleteExtensionObject)},
    };
    for (auto& e : exports) {
        *e.ppfn = FindExport(e.pszName);
        if (!*e.ppfn) {
            m_strError = strPath + ": the module does not export " + e.pszName;
            CloseLibrary();
            return false;
        }
    }
    return true;
}
