// Answers to the host's publish questions: ready script, fonts, publish subfolders.
#include "core/Extension.h"

CString CTessaroExtension::GetDocumentReadyScript() { return CString(); }

void CTessaroExtension::IncludeFonts(CStringArray&) {}

void CTessaroExtension::SetPublishFolders(CStringArray& folders) { m_publishFolders.Copy(folders); }

CString CTessaroExtension::GetPublishSubFolder(const char16_t*) { return CString(); }

CString CTessaroExtension::PrepareImagesFolder(const char16_t*, const char16_t*) { return CString(); }
