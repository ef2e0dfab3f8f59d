// The day's times are arithmetic on the sun and plain dates: which day is a
// fast or a night of Chanukah is asked of the calendar by whoever uses them.
#include "calendar/year.h"
