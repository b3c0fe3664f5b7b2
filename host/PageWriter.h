// Composes a complete page from the texts the objects give.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/String.h"

// True for ids usable both as an HTML id and a CSS identifier: a letter, then letters, digits, "-" or "_".
bool IsValidElementId(const std::string& strId);

// The texts of one object on the page, with "$ID$" still in them.
struct CPageObject {
    CString m_strId;
    CString m_strBody;
    CString m_strHead;
    CString m_strCss;
    CString m_strStart = CString();  // the text before the page's first byte (GetStartofPageHTML)
};

// Receives the page a piece at a time, in order; returns false to stop the writing.
using CPageSink = std::function<bool(const char* pBytes, size_t nBytes)>;

// An HTML5 document in UTF-8: every object's start text before the document, its style sheet
// and head text in the head, in order, and its body markup in the body.
std::string ComposePage(const std::vector<CPageObject>& objects);
// The same document handed to the sink in pieces of at most a megabyte, never held whole;
// false when the sink refused a piece.
bool WritePage(const std::vector<CPageObject>& objects, const CPageSink& sink);
