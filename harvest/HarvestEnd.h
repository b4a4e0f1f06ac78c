#pragma once

// How a harvest run came to its end.
enum class HarvestEnd
{
    PagesDone,
    // abort was found set at the start of a page or of an entry.
    Aborted,
    // The search ran out of results ("No results were found").
    NoResults,
    // The run read nothing because its query could not start (an empty phrase).
    NotStarted
};
