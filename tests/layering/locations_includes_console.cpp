// The stored locations are files and values: the dialog that chooses one is
// the almanac's, and the console is out of the locations' sight.
#include "console/console.h"
