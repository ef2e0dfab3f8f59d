// How converter-heb --yahrzeit writes its list: Hebrew dates with geresh and
// gershayim, civil dates as day.month.year with the Hebrew weekday, UTF-8 in
// reading order.
#pragma once

#include "converter/yahrzeit_list.h"

namespace converter_heb {

extern const converter::YahrzeitWords hebrewYahrzeitWords;

}  // namespace converter_heb
