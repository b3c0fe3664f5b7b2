// Counts what operator new and delete do while a ledger is open, so that a
// test can see that every per-item copy a control allocates is released
// exactly once. This program replaces the global operators (AllocationLedger.cpp).
#pragma once

#include <cstddef>

class CAllocationLedger {
public:
    // Opens the ledger; one at a time, on the test's thread.
    CAllocationLedger();
    ~CAllocationLedger();
    CAllocationLedger(const CAllocationLedger&) = delete;
    CAllocationLedger& operator=(const CAllocationLedger&) = delete;

    // The newest block at p allocated while the ledger was open, nBytes long:
    // a mark that stays with that block when the address is used again after
    // it was freed; -1 when there is none.
    int Mark(const void* p, size_t nBytes) const;
    // How often the marked block went back to operator delete; 0 for mark -1.
    int TimesFreed(int nMark) const;
    // Blocks of nBytes allocated while open and not freed since.
    int LiveBlocks(size_t nBytes) const;
    // The blocks of nBytes allocated while open.
    int AllocatedBlocks(size_t nBytes) const;
    // True when the ledger ran out of room and its counts are incomplete.
    bool Overflowed() const;
};
