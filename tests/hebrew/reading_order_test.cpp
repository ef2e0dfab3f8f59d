#include "hebrew/reading_order.h"

#include <gtest/gtest.h>

#include "hebrew/cp862_literal.h"

namespace {

using namespace hebrew::literals;

TEST(ReadingOrder, ReversesHebrewAndKeepsLatinAndDigitRuns) {
    const struct {
        std::string_view visual;
        std::string_view reading;
    } cases[] = {
        {"הנשה שאר"_cp862, "ראש השנה"},
        {"טבשב ו~ט"_cp862, "ט\u05F4ו בשבט"},  // the double mark as gershayim
        {"הרות תחמש-"_cp862, "-שמחת תורה"},   // a dash that led on the screen's right
        {"'א רדא"_cp862, "אדר א'"},
        {"<ןוזח 'ש>"_cp862, "<ש' חזון>"},  // brackets still enclose the name
        {"(המח רוזחמ)"_cp862, "(מחזור חמה)"},
        {"4:37 'ה"_cp862, "ה' 4:37"},              // a clock time keeps its order
        {"NEW YORK רובע"_cp862, "עבור NEW YORK"},  // so does a Latin run with its blank
        {"2026 תנש"_cp862, "שנת 2026"},
        {"12 - 10"_cp862, "12 - 10"},  // no Hebrew: one run, as it stands
        {""_cp862, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(hebrew::readingOrderUtf8(c.visual), c.reading) << c.reading;
}

}  // namespace
