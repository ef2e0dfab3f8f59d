#include "pdf/pdf.h"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig, loaded through cairo, keeps its configuration to the end of the
// process; the leak checker is not to count it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

int main(int argc, char** argv) { return pdf::runFilter(argc, argv); }
