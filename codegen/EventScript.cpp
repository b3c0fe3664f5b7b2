// The head script that sorts, groups and renders the events in the browser.
#include "core/Extension.h"

CString CTessaroExtension::GetHeaderHtml() { return CString(); }
