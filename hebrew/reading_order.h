// The Hebrew texts of the tables, code page 862 in visual order (as they
// stand on the screen from the left), as UTF-8 in reading order, for
// programs that lay out right-to-left text themselves (calendars, lists).
//
//   readingOrderUtf8("הנשה שאר"_cp862) == "ראש השנה"
//
// The order of the characters is reversed, except inside a run of Latin
// letters and digits ("10:05", "NEW YORK"), which keeps its own; brackets
// change sides so that they still enclose what they enclosed; the double
// mark "~" becomes the gershayim (U+05F4).
#pragma once

#include <string>
#include <string_view>

namespace hebrew {

std::string readingOrderUtf8(std::string_view visualCp862);

}  // namespace hebrew
