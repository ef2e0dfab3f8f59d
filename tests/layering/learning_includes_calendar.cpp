// Daf Yomi stands on the calendar.
#include "calendar/hebrew_date.h"
