#include "almanac/portions.h"

namespace almanac {

PortionList loadPortionRow(int yearType, const Edition& edition) {
    return PortionList{edition.portionRows[static_cast<std::size_t>(yearType)], 1};
}

}  // namespace almanac
