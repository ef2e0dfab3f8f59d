// The zones see nothing above the files room: not the locations that keep zone names.
#include "locations/clock_settings.h"
