// The functions that print a subscription's iCalendar text on the web server: the lines of
// codegen/php/CalendarFeed.php (without its opening "<?php"), as the build writes them into a
// table (cmake/EmbedTextLines.cmake).
#pragma once

// The lines in order, without their line ends; a null pointer follows the last.
extern const char* const kCalendarFeedLines[];
