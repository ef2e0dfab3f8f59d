// The files room is the lowest: it cannot see the terminal console.
#include "console/console.h"
