#include "platform/ActivationContext_win.h"

CActivationContextScope::CActivationContextScope(HMODULE hModule)
{
    ACTCTXW ctx{};
    ctx.cbSize = sizeof(ctx);
    ctx.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    ctx.hModule = hModule;
    ctx.lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID;
    m_hContext = ::CreateActCtxW(&ctx);
    if (m_hContext != INVALID_HANDLE_VALUE) m_bActive = ::ActivateActCtx(m_hContext, &m_nCookie) != FALSE;
}

CActivationContextScope::~CActivationContextScope()
{
    if (m_bActive) ::DeactivateActCtx(0, m_nCookie);
    if (m_hContext != INVALID_HANDLE_VALUE) ::ReleaseActCtx(m_hContext);
}
