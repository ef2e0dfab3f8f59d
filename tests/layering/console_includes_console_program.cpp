// The console's own library is blind to the terminal, the stream and the
// program runner built on it.
#include "console_program/terminal_device.h"
