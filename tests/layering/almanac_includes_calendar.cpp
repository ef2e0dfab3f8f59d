#include "calendar/year.h"
#include "console/text.h"
#include "plan/events.h"
