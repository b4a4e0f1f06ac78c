#pragma once

#include <cstddef>
#include <functional>

// Work split in two across the two cores: `first` runs on the calling thread while `second` runs
// on a thread of its own, and the call returns once both are done. Each half writes only what is
// its own.
void runSideBySide(const std::function<void()> &first, const std::function<void()> &second);

// The same for work over `items` items, which below `twoThreadMinimum` runs first and then second
// on the calling thread: there a thread costs more than it saves.
void runSideBySide(std::size_t items, std::size_t twoThreadMinimum, const std::function<void()> &first,
                   const std::function<void()> &second);
