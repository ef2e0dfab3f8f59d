#include "wall/wall.h"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig, Pango and GLib keep their caches and types to the end of the
// process; the leak checker is not to count them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libpango\nleak:libglib\nleak:libgobject\nleak:libharfbuzz\n";
}
#endif

int main(int argc, char** argv) { return wall::runWall(argc, argv); }
