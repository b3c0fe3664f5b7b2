// The pieces of PHP that the server blocks share: lines written from a text of the generator's
// own, the data address opened, and the events list printed one element at a time.
//
// A block prints the list as the script's events declaration, "   var events = [...];", each
// element as soon as it is read, so that what the page holds at once is one element, never the
// whole source: a source of any size renders within PHP's usual memory limit (128 MB), and
// whatever fails on the way, the list is closed and valid.
#pragma once

#include <string_view>

#include "platform/String.h"

// The flags of every value encoded into the script: "<" and ">" escaped (JSON_HEX_TAG) so that no
// value can close the script element, text that is not UTF-8 substituted, slashes as they are.
extern const std::u16string_view kEventJsonFlags;

// The longest line, record or element that is read (1 MiB, as "1048576" in the blocks): one that
// is longer is left out, never held.
extern const std::u16string_view kLongestRecord;

// Appends the lines of svLines (each ending with LF, as a raw literal of the generator holds
// them), each ending with CR LF as the page's lines do.
void AppendPhpLines(CString& s, std::u16string_view svLines);

// Lines that set $events_handle to the data address opened for reading, or to FALSE. An
// address starting with "http://" or "https://" is a URL, opened with a timeout of ten seconds
// for the connection and each read; any other is a local file name, opened only when it names a
// regular file once its links are followed (is_file of its real path, and the file opened checked
// again, without waiting on a FIFO), so that a device or a pipe is never read. PHP 8 throws on an
// empty path or one holding a NUL: such an address is never handed to it. Opens are silenced:
// no warning lands in the script.
void AppendOpenDataAddress(CString& s, const CString& strAddress);

// What a block prints of the events it reads: the script's events list; the list and, written to
// the stream $events_ld for the body, each event's schema.org data (the zone in $ld_zone); or the
// VEVENTs of the subscription (the zone in $ics_zone), which prints nothing else, no error among
// them. The last two call the functions of codegen/php/CalendarFeed.php, which the page holds.
enum class EBlockOutput { ScriptList, ScriptListAndData, Calendar };

// The line that prints the list's opening, "   var events = [", and the one that starts it empty
// (the subscription only starts it).
void AppendListOpening(CString& s, EBlockOutput eOutput = EBlockOutput::ScriptList);

// Lines that print the PHP value strValue as the next element of the list, indented by
// pszIndent; a value that cannot be encoded (a number out of range) is left out. With the data
// also the line that writes its schema.org data; for the subscription the line that prints it
// as a VEVENT.
void AppendPrintElement(CString& s, const char16_t* pszIndent, const CString& strValue,
                        EBlockOutput eOutput = EBlockOutput::ScriptList);

// The calendar functions (codegen/php/CalendarFeed.php), defined once per page: a second block
// that writes them finds them defined.
void AppendCalendarFunctions(CString& s);

// The line that prints the list's end, "];" and the line break, and the block's end (the
// subscription's block only ends).
void AppendListClosing(CString& s, EBlockOutput eOutput = EBlockOutput::ScriptList);
