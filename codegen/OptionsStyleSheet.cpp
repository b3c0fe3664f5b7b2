#include "codegen/OptionsStyleSheet.h"

CString OptionsStyleRules()
{
    CString s;
    s += u"#$ID$ .colour\r\n";
    s += u"{\r\n";
    s += u"   display: inline-block;\r\n";
    s += u"   width: 0.75em;\r\n";
    s += u"   height: 0.75em;\r\n";
    s += u"   margin-right: 0.4em;\r\n";
    s += u"   border: 1px solid rgba(0, 0, 0, 0.3);\r\n";
    s += u"   vertical-align: baseline;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .description\r\n";
    s += u"{\r\n";
    s += u"   margin-top: 0.25em;\r\n";
    s += u"   font-size: 0.85em;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ td[colspan=\"3\"]\r\n";
    s += u"{\r\n";
    s += u"   text-align: center;\r\n";
    s += u"   font-style: italic;\r\n";
    s += u"}\r\n";
    return s;
}
