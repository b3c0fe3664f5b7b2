// The object's block in the project archive.
//
// The block has no length or end marker of its own: the host relies on the
// object reading back exactly the bytes it wrote. Nothing read is validated,
// and nothing is caught: a damaged block raises CArchiveException to the host,
// and the settings read before the damage keep their new values.
#include "core/StoredSettings.h"
#include "platform/Archive.h"

namespace {

void Exchange(CArchive& ar, int& n)
{
    if (ar.IsStoring()) ar << static_cast<int32_t>(n);
    else ar >> n;
}

void Exchange(CArchive& ar, CString& str)
{
    if (ar.IsStoring()) ar << str;
    else ar >> str;
}

// Loading replaces the list: the sample records of a new object are gone.
void Exchange(CArchive& ar, CStringArray& list) { list.Serialize(ar); }

// Loading merges: stored entries are set, entries not stored stay.
void Exchange(CArchive& ar, CMapStringToString& map) { map.Serialize(ar); }

}  // namespace

void CTessaroExtension::Serialize(CArchive& ar)
{
    // The schema number is read and ignored: every block has the same layout.
    int nSchema = kArchiveSchema;
    Exchange(ar, nSchema);
    VisitStoredSettings(*this, [&ar](const char*, auto& member, EStoredType) { Exchange(ar, member); });
}
