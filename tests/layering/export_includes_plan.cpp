// The export reads the day plan and the times, and writes UTF-8 through the console's code pages.
#include "console/code_page.h"
#include "export/year_events.h"
#include "plan/day_plan.h"
#include "times/time_texts.h"
