// The times answer the grid through time_texts.h and cannot see the grid
// itself, so that what uses the times (the export) does not see it either.
#include "grid/month_grid.h"
