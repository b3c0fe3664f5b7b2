#include <windows.h>

#include "platform/ExtensionModule.h"

bool ModuleHasResource(HINSTANCE hModule, int nId, int nType)
{
    return hModule && ::FindResourceW(hModule, MAKEINTRESOURCEW(nId), MAKEINTRESOURCEW(nType)) != nullptr;
}
