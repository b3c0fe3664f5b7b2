// Site structure texts for the host: decoding the file an author gives and
// describing the tree the object read from it.
#pragma once

#include <string>

#include "core/XmlDocument.h"
#include "platform/String.h"

// The text of a file's bytes: UTF-16 LE or BE when it starts with that byte order
// mark, otherwise UTF-8 (a UTF-8 byte order mark is dropped). Ill-formed UTF-8 and
// a lone last byte of UTF-16 become U+FFFD; empty bytes give the empty text.
CString DecodeTextFile(const std::string& strBytes);

// One line per element, in document order, three blanks per level: the name
// ("(no name)" when empty) and the attributes as name="value" in the order first
// written. Below level 40 the indentation stops growing and the line starts with
// "(level N)". An empty tree (no root name, attributes or children) reads "(empty tree)".
// UTF-8, lines ending in LF, names and values as TerminalText writes them (a newline in a
// value cannot forge a line); walks the tree without recursing.
std::string DescribeSiteTree(const CXmlElement& root);

// The element alone, as on its line of DescribeSiteTree, without indentation.
std::string DescribeSiteElement(const CXmlElement& element);
