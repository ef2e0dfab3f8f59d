// Printouts as PDF files in the program's folder, made by the luach-pdf
// program that lies beside the running program: "<prefix>-<title>.pdf", or
// "<prefix>-<title>-2.pdf", -3, ... when that name is taken; no file is ever
// replaced, and a failed run leaves none. The drawing libraries are loaded
// by luach-pdf alone, so the programs start without them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "console/printout_copy.h"

namespace printing {

inline constexpr std::string_view pdfConverterName = "luach-pdf";

// A program beside the running program that reads what the almanac gives it
// on standard input and writes a PDF on standard output, with its arguments:
// luach-pdf for printed pages, luach-wall for a year's JSON (the months of
// the wall calendar, or with --times the year's times on one page).
struct PdfDrawer {
    std::string_view program;
    std::vector<std::string> arguments;
};
inline const PdfDrawer printedPagesDrawer{pdfConverterName, {}};
inline const PdfDrawer wallMonthsDrawer{"luach-wall", {}};
inline const PdfDrawer wallTimesDrawer{"luach-wall", {"--times"}};

// The paragraph of --help about the PDF copies "<prefix>-<year>.pdf" of
// printed calendars.
std::string pdfCopyHelp(std::string_view prefix);

// The file of that name in the folder of the running program; empty when
// that folder cannot be known.
std::filesystem::path besideThisProgram(std::string_view name);

// The n-th name tried for a PDF: "<stem>.pdf", then "<stem>-<n>.pdf".
std::filesystem::path numberedPdfName(const std::filesystem::path& folder, std::string_view stem, int n);

// One printout as a PDF in `folder` ("<prefix>-<title>.pdf", numbered when
// taken); the name written. Fails as PdfPrintout::write does.
std::filesystem::path writePdf(const std::filesystem::path& folder, std::string_view prefix, std::string_view title,
                               std::string_view printerText, const PdfDrawer& drawer = printedPagesDrawer);

// The PDF of printed pages made by `converter` (luach-pdf) and written into
// the descriptor `output`; failures name `shownOutput` and stop as
// PdfPrintout::write does.
void convertToPdf(const std::filesystem::path& converter, std::string_view printerText, int output,
                  std::string_view shownOutput, const std::vector<std::string>& arguments = {});
// The same with the drawer beside the running program.
void writePdfInto(int output, std::string_view shownOutput, std::string_view printerText,
                  const PdfDrawer& drawer = printedPagesDrawer);

class PdfPrintout final : public console::PrintoutCopy {
public:
    PdfPrintout(std::string prefix, std::filesystem::path folder,
                std::filesystem::path converter = besideThisProgram(pdfConverterName),
                std::vector<std::string> arguments = {})
        : prefix_(std::move(prefix)),
          folder_(std::move(folder)),
          converter_(std::move(converter)),
          arguments_(std::move(arguments)) {}

    // Failures: the converter cannot be started, error 24; it fails, error
    // 25; no room for the file, error 27, as the printer file reports them.
    void write(std::string_view title, std::string_view printerText) override;
    // The name of the last PDF written, empty before.
    const std::filesystem::path& lastWritten() const { return lastWritten_; }

private:
    std::string prefix_;
    std::filesystem::path folder_;
    std::filesystem::path converter_;
    std::vector<std::string> arguments_;
    std::filesystem::path lastWritten_;
};

}  // namespace printing
