// What the tests of the server kinds' blocks share: lines with the page's line ends, and the
// block a setting gives, cut out of the head script.
#pragma once

#include <initializer_list>

#include "codegen/EventScript.h"
#include "core/Settings.h"
#include "platform/String.h"

namespace ServerBlockText {

inline CString Lines(std::initializer_list<const char16_t*> lines)
{
    CString s;
    for (const char16_t* psz : lines) {
        s += psz;
        s += u"\r\n";
    }
    return s;
}

// The text between the handler's opening line and the name arrays.
inline CString BlockOf(const CSettings& x)
{
    CString s = EventScript(x, nullptr);
    int nStart = s.Find(u"{\r\n") + 3;
    return s.Mid(nStart, s.Find(u"   var monthNames") - nStart);
}

}  // namespace ServerBlockText
