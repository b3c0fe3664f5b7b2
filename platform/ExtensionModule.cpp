#include "platform/ExtensionModule.h"

namespace {

CDynLinkLibrary* g_pChain = nullptr;  // resource chain of this process, head first

}  // namespace

bool AfxInitExtensionModule(CExtensionModuleRecord& state, HINSTANCE hInstance)
{
    if (!hInstance) return false;
    state.m_hModule = hInstance;
    state.m_hResource = hInstance;
    state.m_bInitialized = true;
    return true;
}

void AfxTermExtensionModule(CExtensionModuleRecord& state)
{
    CDynLinkLibrary** pp = &g_pChain;
    while (*pp) {
        CDynLinkLibrary* p = *pp;
        if (p->m_hModule == state.m_hModule) delete p;  // unlinks itself
        else pp = &p->m_pNext;
    }
    state.m_bInitialized = false;
}

CDynLinkLibrary::CDynLinkLibrary(CExtensionModuleRecord& state)
    : m_hModule(state.m_hModule), m_hResource(state.m_hResource)
{
    CDynLinkLibrary** pp = &g_pChain;
    while (*pp) pp = &(*pp)->m_pNext;
    *pp = this;
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    for (CDynLinkLibrary** pp = &g_pChain; *pp; pp = &(*pp)->m_pNext) {
        if (*pp == this) { *pp = m_pNext; break; }
    }
}

HINSTANCE AfxFindResourceHandle(int nId, int nType)
{
    for (CDynLinkLibrary* p = g_pChain; p; p = p->m_pNext)
        if (ModuleHasResource(p->m_hResource, nId, nType)) return p->m_hResource;
    return g_pChain ? g_pChain->m_hResource : nullptr;
}
