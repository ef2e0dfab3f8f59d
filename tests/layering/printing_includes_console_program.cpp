// The printing room stands below the program runner: it cannot see it.
#include "console_program/program.h"
