// The Display page's rules that need no window: which control holds which page option, what a
// control offers and shows, which values it refuses and which options the author changed.
//
// The page is driven by its control table and the option table (core/PageOptions.h): a
// control's kind comes from its option's type, a number box's range from the option's range.
// A new option on the page is a row here, its controls in the template and their ids. Another
// page of options (ui/VisitorsPageRules.h) has a table of its own and the same rules.
#pragma once

#include <vector>

#include "core/PageOptions.h"
#include "platform/String.h"

// How a control holds its option.
enum class EDisplayControlKind {
    CheckBox,      // a flag: checked is "1"
    NumberBox,     // a number: decimal text, with a spin over the option's range
    TextBox,       // a text, as typed
    TextWithList,  // a text with entries to pick from (an editable combo box)
    ChoiceList,    // one of the option's choices (a drop-down list of their captions)
};

// One control of the page and the option it holds.
struct CDisplayControl {
    const char* pszKey;  // the option's key in PageOptionTable()
    int nControlId;
    int nSpinId;  // a number box's spin; 0 for the other kinds
    // Null-terminated: a choice list's captions, one for each of the option's choices in their
    // order; a text's entries to pick from; null for the other kinds.
    const char16_t* const* ppszItems;
};

// The page's controls in their Tab order.
const std::vector<CDisplayControl>& DisplayControls();

// The option a control holds (every row's key is in the option table: the tests hold it).
const COptionInfo& OptionOf(const CDisplayControl& control);
EDisplayControlKind ControlKind(const CDisplayControl& control);
// A list's entries, in order; none for a control without a list.
std::vector<CString> ControlItems(const CDisplayControl& control);

// The value each control of a page's table (DisplayControls() when none is named) shows for the
// options, in their order: a flag "0" or "1", a number in decimal, a text as it stands, a
// choice's value. The options of a foreign extra text show their defaults.
std::vector<CString> ShownValues(const CPageOptions& options);
std::vector<CString> ShownValues(const CPageOptions& options, const std::vector<CDisplayControl>& controls);

// A choice list's entry for a value (the default's entry for a value that is no choice), and the
// value of an entry (the default for no entry, -1, or one out of range).
int ChoiceIndex(const CDisplayControl& control, const CString& strValue);
CString ChoiceValue(const CDisplayControl& control, int nIndex);

// Why a control's value is refused, as the message box says it; empty when it is taken. A number
// box must hold a whole number (blanks and a sign allowed, as the other pages' number boxes
// take them) within its option's range; any other value is taken.
CString RefusalOf(const CDisplayControl& control, const CString& strValue);

// Whether the control's value now differs from what it showed: a number box by its number (a
// retyped "07" is the 7 it showed), every other control by its text, exactly.
bool IsChanged(const CDisplayControl& control, const CString& strShown, const CString& strNow);

// The extra text after the page was left with OK, given what each control showed and holds
// now (values the controls take, in the order of the page's table, DisplayControls() when none
// is named): strExtra itself, byte for byte, when no control changed or the text is foreign;
// otherwise strExtra with the option of every changed control set (a number in plain decimal, a
// default removing its pair) and every other pair, known or not, kept as it stood.
CString ExtraTextAfterEditing(const CString& strExtra, const std::vector<CString>& shown,
                              const std::vector<CString>& now);
CString ExtraTextAfterEditing(const CString& strExtra, const std::vector<CDisplayControl>& controls,
                              const std::vector<CString>& shown, const std::vector<CString>& now);
