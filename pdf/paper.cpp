#include <cstdlib>
#include <unistd.h>

#include "pdf/pdf.h"

extern "C" {
#include <paper.h>
}

namespace pdf {

namespace {
// Set by PAPERSIZE or by the papersize file (PAPERCONF names another one).
// Without either, libpaper would fall back to its own compiled-in default;
// here that case means A4.
bool paperIsConfigured() {
    const char* variable = std::getenv("PAPERSIZE");
    if (variable != nullptr && *variable != '\0') return true;
    const char* file = systempapersizefile();
    return file != nullptr && ::access(file, R_OK) == 0;
}
}  // namespace

std::optional<Paper> paperNamed(std::string_view name) {
    paperinit();
    const std::string wanted(name);
    const struct paper* info = paperinfo(wanted.c_str());
    std::optional<Paper> result;
    if (info != nullptr) result = Paper{papername(info), paperpswidth(info), paperpsheight(info)};
    paperdone();
    return result;
}

std::optional<Paper> systemPaper() {
    if (!paperIsConfigured()) return paperNamed(defaultPaperName);
    paperinit();
    char* name = systempapername();
    paperdone();
    if (name == nullptr) return paperNamed(defaultPaperName);
    const std::string configured = name;
    std::free(name);
    return paperNamed(configured);
}

}  // namespace pdf
