/*
 * Shows the almanac's two help texts on the terminal. Each clears the screen, prints its file line
 * by line, waits for a key through pauseForKey and clears again; the explanations also pause after
 * every 21 lines.
 */
#include "almanac/pagers.h"

namespace almanac {

void pauseForKey(console::Terminal& console) {
    console.screen().endLine().text(pauseText).endLine();
    console.waitForKey();
}

void showOpeningText(console::Terminal& console, const files::TextFiles& textFiles) {
    console.clearScreen();
    auto file = textFiles.openForReading(openingTextFile);
    while (!file.atEnd()) console.screen().text(file.readLine()).endLine();
    file.close();
    pauseForKey(console);
    console.clearScreen();
}

void showExplanations(console::Terminal& console, const files::TextFiles& textFiles) {
    int linesOnPage = 0;
    console.clearScreen();
    auto file = textFiles.openForReading(explanationsFile);
    while (!file.atEnd()) {
        console.screen().text(file.readLine()).endLine();
        if (++linesOnPage == explanationPageLines) {
            linesOnPage = 0;
            pauseForKey(console);
        }
    }
    file.close();
    pauseForKey(console);
    console.clearScreen();
}

}  // namespace almanac
