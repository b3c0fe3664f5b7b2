// The head script that sorts, groups and renders the events in the visitor's browser.
#pragma once

#include "core/EventRows.h"
#include "core/Settings.h"
#include "platform/String.h"

// The whole script element. Its events are the hand-edited list for "(none)", the rows of
// the local source for "CSV (local)" and "MS Access Database (local)" (pRows; null or rows
// that cannot be read give none), or the PHP block that reads them on the web server for the
// server-side kinds; a kind this version does not know gives none. When memory runs out
// while the rows are written, the script holds no events and still works.
// With options the browser implements (CPageOptions of m_strExtra), the array and the script
// after it are those of the options path (OptionsScript.h); without, every byte is as before.
CString EventScript(const CSettings& settings, const CLocalEventRows* pRows);
