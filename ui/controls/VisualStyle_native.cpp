#include "ui/controls/VisualStyle.h"

namespace {

// Without a windowing system there is no theme library: every lookup fails,
// so the wrapper reports an unthemed application.
class CNoVisualStyleSystem : public IVisualStyleSystem {
public:
    HINSTANCE FindLoadedLibrary(const char16_t*) override { return nullptr; }
    HINSTANCE OpenLibrary(const char16_t*) override { return nullptr; }
    void ReleaseLibrary(HINSTANCE) override {}
    void* FindEntryPoint(HINSTANCE, const char*) override { return nullptr; }
    bool WindowExists(HWND) override { return false; }
    void WindowClassName(HWND, char16_t* pszBuffer, int nSize) override
    {
        if (nSize > 0) pszBuffer[0] = 0;
    }
};

}  // namespace

IVisualStyleSystem& DefaultVisualStyleSystem()
{
    static CNoVisualStyleSystem s_system;
    return s_system;
}
