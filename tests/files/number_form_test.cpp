/*
 * Checks the text forms of single-precision numbers: numberText with its leading blank or minus,
 * fileNumberText without the blank, the masked form of formatNumber, rounding to whole numbers,
 * parsing, the failure report and the 1-based text operations.
 */
#include "files/number_form.h"

#include <gtest/gtest.h>

#include <cmath>

#include "files/failure.h"
#include "console/text.h"
#include "test_text.h"

using test_text::HasSubstr;

using namespace console;

// numberText puts a blank before a non-negative value and a minus before a negative one, drops the
// zero before the point and keeps up to seven significant digits. 12345678 has eight, so it
// becomes 1.234568E+07, rounded in the seventh; 0.005 and 0.0001 also take the exponent form.
TEST(NumberForm, Texts) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1900, " 1900"},       {-3, "-3"},
        {0.5f, " .5"},         {12, " 12"},
        {-12, "-12"},          {0, " 0"},
        {49.9f, " 49.9"},      {-17, "-17"},
        {0.01f, " .01"},       {0.0001f, " 1E-04"},
        {-0.0001f, "-1E-04"},  {0.005f, " 5E-03"},
        {1234567, " 1234567"}, {12345678, " 1.234568E+07"},
        {10000000, " 1E+07"},  {0.1234567f, " .1234567"},
        {60.01f, " 60.01"},    {-50.5f, "-50.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(files::numberText(c.value), c.text) << c.value;
    // The same digits without the leading blank, while a minus stays.
    EXPECT_EQ(files::fileNumberText(49.9f), "49.9");
    EXPECT_EQ(files::fileNumberText(0.0001f), "1E-04");
    EXPECT_EQ(files::fileNumberText(-17), "-17");
    EXPECT_THROW(files::numberText(INFINITY), files::Failure);
    EXPECT_THROW(files::fileNumberText(NAN), files::Failure);
}

// Whole numbers stand as they are up to 7 digits; from 8 digits on, and for
// the extremes of single precision, the exponent form.
TEST(NumberForm, AroundTheSevenDigitLimit) {
    // 16777216 (2^24) has eight digits, so it takes the exponent form. 3.4028235e38f is the
    // largest finite float and 1.4e-45f the smallest subnormal, both printed to seven digits.
    const std::pair<float, const char*> cases[] = {
        {9999999, " 9999999"},
        {-9999999, "-9999999"},
        {-10000000, "-1E+07"},
        {16777216, " 1.677722E+07"},
        {100, " 100"},
        {-1, "-1"},
        {3.4028235e38f, " 3.402823E+38"},
        {1.4e-45f, " 1.401298E-45"},
        {999999.9f, " 999999.9"},
        {9999999.5f, " 1E+07"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(files::numberText(value), text) << value;
}

// In the masks shown, the characters before the # run are copied and each # holds a digit or the
// minus sign. 0.0001 rounds to 0.0 with its zero kept. A value too wide for the cells, such as
// 1234 or -100 in three, is printed whole after a % mark rather than cut.
TEST(NumberForm, FormatNumber) {
    EXPECT_EQ(files::formatNumber("  ##.#", 49.92f), "  49.9");
    EXPECT_EQ(files::formatNumber("  ##.#", 0.0001f), "   0.0");
    EXPECT_EQ(files::formatNumber("  ##.#", 21.1f), "  21.1");
    EXPECT_EQ(files::formatNumber("  ##.#", 5), "   5.0");
    EXPECT_EQ(files::formatNumber(" ###", -17), " -17");
    EXPECT_EQ(files::formatNumber(" ###", 999), " 999");
    EXPECT_EQ(files::formatNumber(" ###", -99), " -99");
    EXPECT_EQ(files::formatNumber(" ###", 1234), " %1234");
    EXPECT_EQ(files::formatNumber(" ###", -100), " %-100");
}

// Halves round away from zero; 32767 is accepted and 32768 fails.
TEST(NumberForm, WholeNumbers) {
    EXPECT_EQ(files::toWhole(2.5f), 3);
    EXPECT_EQ(files::toWhole(-2.5f), -3);
    EXPECT_EQ(files::toWhole(9.6f), 10);
    EXPECT_EQ(files::toWhole(32767), 32767);
    EXPECT_THROW(files::toWhole(32768), files::Failure);
}

// The result is an empty optional unless the whole text is a number, around blanks allowed; E and
// d both mark an exponent, and 1E40 gives infinity rather than an empty result.
TEST(NumberForm, Parsing) {
    EXPECT_EQ(files::parseNumber("2024"), 2024.0f);
    EXPECT_EQ(files::parseNumber(" -3 "), -3.0f);
    EXPECT_EQ(files::parseNumber(".5"), 0.5f);
    EXPECT_EQ(files::parseNumber("1E-04"), 0.0001f);
    EXPECT_EQ(files::parseNumber("1d2"), 100.0f);
    EXPECT_FALSE(files::parseNumber("abc"));
    EXPECT_FALSE(files::parseNumber(""));
    EXPECT_FALSE(files::parseNumber("12x"));
    EXPECT_FALSE(files::parseNumber("."));
    EXPECT_TRUE(std::isinf(*files::parseNumber("1E40")));
}

// The report starts with the error's message and "at address ", and puts the detail in
// parentheses.
TEST(Failure, ReportNamesMessageAddressAndDetail) {
    try {
        files::fail(files::error::fileNotFound, "lu1");
    } catch (const files::Failure& f) {
        const std::string report = files::failureReport(f);
        EXPECT_EQ(report.rfind("File not found at address ", 0), 0u) << report;
        EXPECT_THAT(report, HasSubstr("(lu1)"));
        EXPECT_EQ(f.address().size(), 9u);
        EXPECT_EQ(f.address()[4], ':');
    }
    EXPECT_EQ(files::errorMessage(files::error::inputPastEnd), "Input past end");
}

// Start 3 writes ROSH from the third character. Text running past the end is cut so the line keeps
// its 12 characters, and a start of 0 or 13 throws illegalFunctionCall.
TEST(TextOperations, ReplaceInsideKeepsTheLengthAndChecksTheStart) {
    std::string line = "|          |";
    replaceInside(line, 3, "ROSH");
    EXPECT_EQ(line, "| ROSH     |");
    replaceInside(line, 10, "HASHANA");
    EXPECT_EQ(line, "| ROSH   HAS");
    for (int start : {0, 13}) {
        try {
            replaceInside(line, start, "X");
            FAIL() << start;
        } catch (const files::Failure& f) {
            EXPECT_EQ(f.number(), files::error::illegalFunctionCall);
        }
    }
    // A length running past the end is clipped, and a start beyond the end gives an empty string
    // without failing.
    EXPECT_EQ(substring("5:39", 3, 5), "39");
    EXPECT_EQ(substring("5:39", 9, 1), "");
}
