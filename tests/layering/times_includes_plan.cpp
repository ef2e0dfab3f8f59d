// The times see the plan of the year, the zones and the stored locations.
#include "locations/location_records.h"
#include "plan/almanac_year.h"
#include "times/time_texts.h"
#include "zones/clock_zone.h"
