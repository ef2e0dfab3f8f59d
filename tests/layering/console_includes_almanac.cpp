// The console is below the almanac: the almanac's headers are out of its sight.
#include "almanac/flow.h"
