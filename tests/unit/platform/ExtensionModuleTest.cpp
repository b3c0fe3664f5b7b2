#include <gtest/gtest.h>

#include "platform/ExtensionModule.h"
#include "resources/resource.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Two loaded modules without the toolbar bitmap (Windows), or two distinct stand-in handles.
HINSTANCE FirstHandle()
{
#ifdef _WIN32
    return ::GetModuleHandleW(nullptr);
#else
    return reinterpret_cast<HINSTANCE>(uintptr_t{0x1000});
#endif
}

HINSTANCE SecondHandle()
{
#ifdef _WIN32
    return ::GetModuleHandleW(L"kernel32.dll");
#else
    return reinterpret_cast<HINSTANCE>(uintptr_t{0x2000});
#endif
}

}  // namespace

TEST(ExtensionModule, InitialisingWithoutAnInstanceFails)
{
    CExtensionModuleRecord state;
    EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
    EXPECT_FALSE(state.m_bInitialized);
}

TEST(ExtensionModule, ChainEntriesJoinInOrderAndLeaveOnTermination)
{
    CExtensionModuleRecord a, b;
    ASSERT_TRUE(AfxInitExtensionModule(a, FirstHandle()));
    ASSERT_TRUE(AfxInitExtensionModule(b, SecondHandle()));
    EXPECT_EQ(a.m_hResource, a.m_hModule);
    // The test program may have joined the chain itself; then it stays first.
    HINSTANCE hBefore = AfxFindResourceHandle(IDB_TOOLBAR, RESOURCE_TYPE_BITMAP);
    new CDynLinkLibrary(a);
    new CDynLinkLibrary(b);
    EXPECT_EQ(AfxFindResourceHandle(IDB_TOOLBAR, RESOURCE_TYPE_BITMAP), hBefore ? hBefore : a.m_hResource);
    AfxTermExtensionModule(a);
    EXPECT_FALSE(a.m_bInitialized);
    EXPECT_EQ(AfxFindResourceHandle(IDB_TOOLBAR, RESOURCE_TYPE_BITMAP), hBefore ? hBefore : b.m_hResource);
    AfxTermExtensionModule(b);
    EXPECT_EQ(AfxFindResourceHandle(IDB_TOOLBAR, RESOURCE_TYPE_BITMAP), hBefore);
}
