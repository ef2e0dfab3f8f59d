// The export writes the year from the day plan and the times: the grid's page
// layout is out of its sight.
#include "grid/month_grid.h"
