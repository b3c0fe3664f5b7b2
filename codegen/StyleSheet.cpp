// The style sheet scoped to the object's element.
#include "core/Extension.h"

CString CTessaroExtension::GetCSS() { return CString(); }
