#pragma once

#include "ProblemText.h"
#include "RunContext.h"

#include <QString>

#include <ostream>

// A run's outcome as the user is told it: how it ended and the words of its problem.
struct WordedOutcome
{
    RunEnd end = RunEnd::Completed;
    QString message;

    bool operator==(const WordedOutcome &) const = default;
};

inline WordedOutcome worded(const RunOutcome &outcome)
{
    return {outcome.end, outcome.problem ? problemText(*outcome.problem) : QString()};
}

inline void PrintTo(const WordedOutcome &outcome, std::ostream *out)
{
    *out << "{end " << int(outcome.end) << ", \"" << outcome.message.toStdString() << "\"}";
}

// The words of a problem; empty for none.
inline QString worded(const std::optional<Problem> &problem)
{
    return problem ? problemText(*problem) : QString();
}
