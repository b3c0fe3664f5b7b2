// The test host's application identity, which the module reads at run time:
// profile values land under HKEY_CURRENT_USER\Software\Ordalen\ordalen-host.
#include <windows.h>

extern "C" __declspec(dllexport) void OrdalenHostApplication(const wchar_t** ppszRegistryKey,
                                                             const wchar_t** ppszProfileName)
{
    *ppszRegistryKey = L"Ordalen";
    *ppszProfileName = L"ordalen-host";
}
