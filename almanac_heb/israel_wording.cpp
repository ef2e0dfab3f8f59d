#include "almanac_heb/israel_wording.h"

#include "hebrew/reading_order.h"

namespace almanac_heb {

const almanac::EventWording israelWording{hebrew::readingOrderUtf8, "הדלקת נרות", "הבדלה", "הדלקת נרות יום טוב",
                                          "", "HE"};

}  // namespace almanac_heb
