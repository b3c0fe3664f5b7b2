// CXmlDocument: the host's site tree of folders and pages.
#pragma once

#include "platform/String.h"

class CXmlDocument {
public:
    CXmlDocument() = default;
    virtual ~CXmlDocument() = default;
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Copy of the last text given to Parse.
    CString m_strText;
};
