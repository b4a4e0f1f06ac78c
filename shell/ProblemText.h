#pragma once

#include "Problem.h"

#include <QString>

// The words the command line shows for a problem, in English.
QString problemText(const Problem &problem);
// The same words as the window shows them, in its language.
QString translatedProblemText(const Problem &problem);
