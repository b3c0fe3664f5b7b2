// The object's block in the project archive.
#include "core/Extension.h"

void CTessaroExtension::Serialize(CArchive&) {}
