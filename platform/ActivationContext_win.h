// Common controls version 6 for the module's windows: an activation context
// made from the manifest in the module's resources, active for one scope.
#pragma once

#include <windows.h>

class CActivationContextScope {
public:
    // Activates the context of hModule's manifest (resource 2); does nothing when it has none.
    explicit CActivationContextScope(HMODULE hModule);
    ~CActivationContextScope();
    CActivationContextScope(const CActivationContextScope&) = delete;
    CActivationContextScope& operator=(const CActivationContextScope&) = delete;

    bool IsActive() const { return m_bActive; }

private:
    HANDLE m_hContext = INVALID_HANDLE_VALUE;
    ULONG_PTR m_nCookie = 0;
    bool m_bActive = false;
};
