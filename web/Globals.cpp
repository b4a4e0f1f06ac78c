#include "Globals.h"

namespace vantorel {

std::atomic<int> abort{0};

} // namespace vantorel
