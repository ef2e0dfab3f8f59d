// The console is the lowest library: the almanac's headers are out of its sight.
#include "plan/events.h"
