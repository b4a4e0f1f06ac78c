#pragma once

#include "Problem.h"

#include <QString>

// The words the window and the command line show for a problem.
QString problemText(const Problem &problem);
