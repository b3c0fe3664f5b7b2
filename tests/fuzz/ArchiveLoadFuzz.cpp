// libFuzzer target: an object loads arbitrary bytes as its archive block.
// Loading either succeeds or raises CArchiveException; it must never crash,
// read outside the input, leak, or allocate more than the input can justify.
#include <cstddef>
#include <cstdint>

#include "core/Extension.h"
#include "platform/Archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CTessaroExtension object;
    CMemFile file(pData, nSize);
    try {
        CArchive ar(&file, CArchive::load);
        object.Serialize(ar);
        // A block that loaded stores again and reads back to the same settings.
        CMemFile copy;
        CArchive out(&copy, CArchive::store);
        object.Serialize(out);
        out.Close();
        CTessaroExtension again;
        CMemFile in(copy.GetBuffer(), static_cast<size_t>(copy.GetLength()));
        CArchive back(&in, CArchive::load);
        again.Serialize(back);
        if (back.GetBytesLeft() != 0 || again.m_events != object.m_events || again.m_nID != object.m_nID ||
            again.m_strDataFile != object.m_strDataFile)
            __builtin_trap();
    } catch (const CArchiveException&) {
        // Damaged input: the expected outcome for most inputs.
    }
    return 0;
}
