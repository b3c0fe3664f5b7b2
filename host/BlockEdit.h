// The stored settings of an object as text: shown by name, set by name.
//
// Assignments (one command-line argument each):
//   NAME=VALUE          a number, colour, flag or text setting
//   m_events=           empties the event list (m_events=RECORD: just that record)
//   m_events+=RECORD    appends a record
//   m_events[N]=RECORD  replaces record N (from 0)
//   m_events-=N         removes record N
//   m_breakpointData=           empties the breakpoint table
//   m_breakpointData[KEY]=VALUE adds the entry or replaces its value
//   m_breakpointData-=KEY       removes the entry
//   options.KEY=VALUE   sets a page option in m_strExtra (host/BlockOptions.h)
// Colours are #RRGGBB or a number (decimal or 0x hexadecimal) holding 0x00BBGGRR.
#pragma once

#include <string>

#include "core/Settings.h"

// Every stored setting, one line each, in block order, as NAME=VALUE (the
// list and the table: a line with their size, then one line per element), then
// the page options of m_strExtra as options.KEY=VALUE lines (ShowOptions).
// Text is as TerminalText writes it: UTF-8, the backslash doubled, controls escaped.
std::string ShowSettings(const CSettings& settings);
// Applies one assignment (a page option's through ApplyOptionAssignment). False
// with a message (and the settings unchanged) for an unknown or unstored name, a
// bad value or an operation the setting lacks.
bool ApplyAssignment(CSettings& settings, const std::string& strAssignment, std::string& rError);
// The stored settings, one line each in block order, for help texts: the member name, the kind
// (a word of DescribeSettingKinds) and what authors know the setting as.
std::string DescribeSettings(const CSettings& anySettings);
// The kinds' words with what each takes, one line each.
std::string DescribeSettingKinds();
// The data source kinds, one line each: the number and the label the data source list shows.
std::string DescribeDataSourceKinds();
