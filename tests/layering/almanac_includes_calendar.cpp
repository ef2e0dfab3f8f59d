#include "almanac/events.h"
#include "calendar/year.h"
#include "console/text.h"
