/*
 * Builds the English edition's grid texts: a three-character Hebrew day number with '^' between
 * its digits, and year headings made by files::numberText on each year as a float.
 */
#include "plan/english_edition.h"

#include "files/number_form.h"

namespace almanac::english {

std::string hebrewDayText(int day) {
    std::string text = "   ";
    text[0] = day >= 10 ? static_cast<char>('0' + day / 10) : ' ';
    text[1] = '^';
    text[2] = static_cast<char>('0' + day % 10);
    return text;
}

std::string yearPairText(int earlier, int later) {
    return files::numberText(static_cast<float>(earlier)) + " / " + files::numberText(static_cast<float>(later));
}

std::string singleYearText(int year) { return files::numberText(static_cast<float>(year)); }

}  // namespace almanac::english
