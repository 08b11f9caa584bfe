// How many allocations the program has made through operator new, so that a
// benchmark can report what one step of it allocates.
#pragma once

#include <cstddef>

namespace benchalloc {

std::size_t Count();

}  // namespace benchalloc
