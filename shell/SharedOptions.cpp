/*
 * Checks option values by handing each to the code that knows its format, returning the parsed
 * value or, for a history database, the refusal's words.
 */
#include "SharedOptions.h"

#include "HistoryAddress.h"
#include "ProblemText.h"
#include "WebAddress.h"

namespace SharedOptions {

std::optional<QUrl> siteAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return isWebAddress(url) ? std::optional<QUrl>(url) : std::nullopt;
}

std::optional<ProxySetting> proxy(const QString &text)
{
    return ProxySetting::parse(text);
}

std::optional<QString> historyProblem(const QString &database)
{
    std::optional<Problem> problem;
    if (database.isEmpty() || HistoryAddress::of(database, problem))
        return std::nullopt;
    // Relies on HistoryAddress::of having set the problem whenever it gives no address.
    return problemText(*problem);
}

} // namespace SharedOptions
