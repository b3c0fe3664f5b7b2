// The page options of a block's extra text (m_strExtra) as the block tool shows and sets them,
// "options.KEY=VALUE", read and written through CPageOptions (core/PageOptions.h).
#pragma once

#include <string>

#include "core/Settings.h"

// One line "options.KEY=VALUE" for each pair the extra text holds, in its order, its value
// decoded: unknown keys too, and values that do not fit their option, as they stand. Nothing for
// an empty extra text or one that is not ours. Texts as TerminalText writes them.
std::string ShowOptions(const CSettings& settings);

// True when the assignment names a page option ("options." and more).
bool IsOptionAssignment(const std::string& strAssignment);

// Sets one option ("options.KEY=VALUE") in the extra text: its default removes the pair, a number
// is written in plain decimal, and every other pair is kept as it stood. False with a message
// naming the key and what it takes (the settings unchanged) for an unknown key, a value that does
// not fit, an operation other than "=", or an extra text that holds something else.
bool ApplyOptionAssignment(CSettings& settings, const std::string& strAssignment, std::string& rError);

// The options with their types, ranges and defaults, one a line, for the help text.
std::string DescribeOptions();
