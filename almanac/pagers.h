// The almanac's two text pagers: the opening text "lu1", shown at start-up,
// and the explanations "LU2", shown page by page on request.
#pragma once

#include <string_view>

#include "console/console.h"
#include "files/text_files.h"

namespace almanac {

inline constexpr std::string_view pauseText = "Press any key to continue......";
inline constexpr std::string_view openingTextFile = "lu1";
inline constexpr std::string_view explanationsFile = "LU2";
inline constexpr int explanationPageLines = 21;

// Prints "lu1" line by line, then the pause and a cleared screen.
void showOpeningText(console::Terminal& console, const files::TextFiles& textFiles);
// Prints "LU2" with a pause after every 21 lines, then the final pause and a
// cleared screen.
void showExplanations(console::Terminal& console, const files::TextFiles& textFiles);
// An empty line, the pause text, a key.
void pauseForKey(console::Terminal& console);

}  // namespace almanac
