// The zones see their own folder and the files room.
#include "files/posix_io.h"
#include "zones/clock_zone.h"
