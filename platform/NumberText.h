// Whole numbers typed into edit boxes, as the integer data exchange reads them.
#pragma once

#include "platform/String.h"

// Optional blanks, an optional sign, decimal digits, optional blanks. False
// (rValue untouched) for anything else and for values outside int's range.
bool ParseWholeNumber(const CString& strText, int& rValue);
