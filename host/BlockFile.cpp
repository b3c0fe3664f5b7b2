#include "host/BlockFile.h"

#include <new>

#include "core/Extension.h"
#include "platform/Archive.h"

std::string StoreBlock(CTessaroExtension& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
        ar.Close();
    }
    const unsigned char* p = file.GetBuffer();
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(file.GetLength())) : std::string();
}

bool LoadBlock(CTessaroExtension& object, const std::string& strBytes, std::string& rError)
{
    CMemFile file(strBytes.data(), strBytes.size());
    try {
        CArchive ar(&file, CArchive::load);
        object.Serialize(ar);
        uint64_t nLeft = ar.GetBytesLeft();
        ar.Close();
        if (nLeft != 0) {
            rError = std::to_string(nLeft) + " bytes follow the object's block: this is not one object's block";
            return false;
        }
        return true;
    } catch (const CArchiveException& e) {
        rError = std::string("damaged block: ") + e.what();
    } catch (const std::bad_alloc&) {
        rError = "not enough memory to load the block";
    }
    return false;
}
