// Extension-module support: the module's record and the chain of modules whose
// resources are searched, in the order they joined it.
#pragma once

#include "platform/WinTypes.h"

struct CExtensionModuleRecord {
    bool m_bInitialized = false;
    HINSTANCE m_hModule = nullptr;
    HINSTANCE m_hResource = nullptr;
};

// Fills the record with the module's instance, which is also its resource handle.
// Fails (false) for a null instance.
bool AfxInitExtensionModule(CExtensionModuleRecord& state, HINSTANCE hInstance);
// Leaves the resource chain and frees the chain entries made for the record.
void AfxTermExtensionModule(CExtensionModuleRecord& state);

// One entry of the resource chain; joins the chain on construction. Entries
// are owned by the chain and freed by AfxTermExtensionModule.
class CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(CExtensionModuleRecord& state);
    ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HINSTANCE m_hModule;
    HINSTANCE m_hResource;
    CDynLinkLibrary* m_pNext = nullptr;
};

// The numeric resource types the lookups below take: the numbers that Win32's
// RT_BITMAP, RT_DIALOG and RT_MANIFEST stand for.
enum EResourceType { RESOURCE_TYPE_BITMAP = 2, RESOURCE_TYPE_DIALOG = 5, RESOURCE_TYPE_MANIFEST = 24 };

// The first module of the chain holding the resource (nId of type nType, an
// EResourceType); the first chain entry when none holds it; null when the
// chain is empty.
HINSTANCE AfxFindResourceHandle(int nId, int nType);
// True when the module holds that resource; without resources in this build, true.
bool ModuleHasResource(HINSTANCE hModule, int nId, int nType);
