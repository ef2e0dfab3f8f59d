// The zones see nothing above the files room: not the console.
#include "console/console.h"
