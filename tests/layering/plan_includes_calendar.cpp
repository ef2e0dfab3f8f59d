// The plan of the year stands on the calendar and the number forms of the files room.
#include "calendar/year.h"
#include "files/number_form.h"
#include "plan/day_plan.h"
