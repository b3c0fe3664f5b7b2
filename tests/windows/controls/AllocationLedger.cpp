/*
 * Replaces the program's global operator new and delete, so that tests can see whether blocks were
 * freed, and how often. Both go through malloc and free, and while a ledger object exists they
 * also note each block in a fixed table. Constructing a ledger empties that table and starts
 * recording; destroying it stops. The table is shared by the whole program, so a second ledger
 * would wipe the first one's records.
 */
#include "tests/windows/controls/AllocationLedger.h"

#include <cstdlib>
#include <new>

namespace {

struct CBlock {
    const void* p;
    size_t nBytes;
    int nFreed;
};

// Plain static storage: the ledger itself must never allocate.
constexpr int kMaxBlocks = 1 << 16;
CBlock g_blocks[kMaxBlocks];
int g_nBlocks = 0;
bool g_bOpen = false;
bool g_bOverflowed = false;

void* Allocate(size_t nBytes)
{
    // malloc(0) may return null, which would look like a failure, so an empty request takes one
    // byte. The table still records 0.
    void* p = std::malloc(nBytes ? nBytes : 1);
    if (!p) throw std::bad_alloc();
    if (g_bOpen) {
        if (g_nBlocks < kMaxBlocks)
            g_blocks[g_nBlocks++] = {p, nBytes, 0};
        else
            g_bOverflowed = true;
    }
    return p;
}

void Release(void* p) noexcept
{
    if (!p) return;
    if (g_bOpen) {
        // The newest block at that address: addresses are reused after a free.
        for (int i = g_nBlocks - 1; i >= 0; --i) {
            if (g_blocks[i].p == p) {
                // A second free of the block raises this to 2.
                ++g_blocks[i].nFreed;
                break;
            }
        }
    }
    std::free(p);
}

}  // namespace

void* operator new(size_t nBytes) { return Allocate(nBytes); }
void* operator new[](size_t nBytes) { return Allocate(nBytes); }
void* operator new(size_t nBytes, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(nBytes);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t nBytes, const std::nothrow_t& tag) noexcept { return operator new(nBytes, tag); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

CAllocationLedger::CAllocationLedger()
{
    g_nBlocks = 0;
    g_bOverflowed = false;
    g_bOpen = true;
}

CAllocationLedger::~CAllocationLedger() { g_bOpen = false; }

// Returns a table index for TimesFreed, or -1 if the newest block at p has another size.
int CAllocationLedger::Mark(const void* p, size_t nBytes) const
{
    for (int i = g_nBlocks - 1; i >= 0; --i)
        if (g_blocks[i].p == p) return g_blocks[i].nBytes == nBytes ? i : -1;
    return -1;
}

// An invalid mark also gives 0.
int CAllocationLedger::TimesFreed(int nMark) const { return nMark >= 0 && nMark < g_nBlocks ? g_blocks[nMark].nFreed : 0; }

int CAllocationLedger::LiveBlocks(size_t nBytes) const
{
    int n = 0;
    for (int i = 0; i < g_nBlocks; ++i)
        if (g_blocks[i].nBytes == nBytes && g_blocks[i].nFreed == 0) ++n;
    return n;
}

int CAllocationLedger::AllocatedBlocks(size_t nBytes) const
{
    int n = 0;
    for (int i = 0; i < g_nBlocks; ++i)
        if (g_blocks[i].nBytes == nBytes) ++n;
    return n;
}

bool CAllocationLedger::Overflowed() const { return g_bOverflowed; }
