// The date converter program: its banner, the one-time instructions offer,
// the two conversion dialogs and the closing question, run on a console with
// the words and layout of one edition.
#pragma once

#include "console/console.h"
#include "converter/core.h"
#include "converter/texts.h"
#include "files/text_files.h"

namespace converter {

// The whole program; returns when the user ends it.
void runConverter(console::Terminal& console, const files::TextFiles& textFiles, console::RunReport& report,
                  const ConverterTexts& texts);

void showConverterBanner(console::Terminal& console, const ConverterTexts& texts);
// Pages the instructions file 21 lines at a time; a missing file is error 53.
void showInstructions(console::Terminal& console, const files::TextFiles& textFiles, const ConverterTexts& texts);
// Each asks for its date and prints the result without ending its line.
void runCivilToHebrew(console::Terminal& console, const ConverterTexts& texts);
void runHebrewToCivil(console::Terminal& console, const ConverterTexts& texts);

inline constexpr int linesPerPage = 21;

}  // namespace converter
