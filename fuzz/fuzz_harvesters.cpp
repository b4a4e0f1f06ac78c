// Each harvester's list and detail reading on arbitrary page text. Input: a selector
// byte (the harvester, one or two list pages), then UTF-8 pages separated by zero
// bytes, which a decoded page never holds: the list page first, then the detail
// pages, handed out in turn for every detail request. Every row must keep the
// promises of the cleaning rules, and must go into its table.
#include "FuzzCheck.h"
#include "HarvestListener.h"
#include "HarvestRowSink.h"
#include "HarvestRun.h"
#include "ResultTable.h"
#include "RunContext.h"
#include "RunFetcher.h"

using namespace Qt::StringLiterals;

namespace {

const QString BaseUrl = u"http://fuzz.example"_s;

class InputFetcher : public RunFetcher
{
public:
    explicit InputFetcher(QStringList pages) : m_pages(std::move(pages)) {}

    QString listPage(int number, const QString &url) override
    {
        FUZZ_CHECK(number >= 1 && url.startsWith(BaseUrl + u'/'));
        return m_pages.value(0);
    }
    QString page(const QString &url) override
    {
        FUZZ_CHECK(url.startsWith(BaseUrl));
        if (m_pages.size() < 2)
            return {};
        const QString &text = m_pages[1 + m_next % (m_pages.size() - 1)];
        ++m_next;
        return text;
    }

private:
    QStringList m_pages;
    qsizetype m_next = 0;
};

// A count is the digits of a signed 64-bit number, or "0".
void checkCount(const QString &count)
{
    FUZZ_CHECK(!count.isEmpty());
    for (const QChar c : count)
        FUZZ_CHECK(c >= u'0' && c <= u'9');
    bool valid = false;
    count.toLongLong(&valid);
    FUZZ_CHECK(valid);
}

// The text of a tag: up to the next "<", trimmed.
void checkTagText(const QString &text)
{
    FUZZ_CHECK(!text.contains(u'<'));
    FUZZ_CHECK(text.isEmpty() || (text.front().unicode() > 0x20 && text.back().unicode() > 0x20));
}

// A description or biography: one line, no field separator.
void checkFreeText(const QString &text)
{
    FUZZ_CHECK(!text.contains(u'<'));
    FUZZ_CHECK(!text.contains(u'|'));
    FUZZ_CHECK(!text.contains(u'\r') && !text.contains(u'\n'));
}

// A link cut out up to its closing quote, trimmed.
void checkLink(const QString &link, QChar end)
{
    FUZZ_CHECK(!link.contains(end));
    FUZZ_CHECK(link.isEmpty() || (link.front().unicode() > 0x20 && link.back().unicode() > 0x20));
}

void checkRow(const PinRow &row)
{
    FUZZ_CHECK(!row.category.isEmpty() && !row.user.isEmpty());
    checkTagText(row.category);
    checkTagText(row.user);
    checkFreeText(row.description);
    for (const QString *count : {&row.comments, &row.likes, &row.repins})
        checkCount(*count);
    for (const QString *link : {&row.source, &row.pinterest, &row.image})
        checkLink(*link, u'"');
    // A missing or placeholder source gives way to the Pinterest page.
    FUZZ_CHECK(!row.source.isEmpty() || row.pinterest.isEmpty());
    FUZZ_CHECK(!row.source.contains(u"../#") || row.source == row.pinterest);
}

void checkRow(const BoardRow &row)
{
    FUZZ_CHECK(!row.category.isEmpty() && !row.user.isEmpty());
    checkTagText(row.category);
    checkTagText(row.user);
    checkTagText(row.board);
    checkFreeText(row.description);
    checkCount(row.followers);
    checkCount(row.pins);
    checkLink(row.pinterest, u'"');
    checkLink(row.image, u')');
}

void checkRow(const PinnerRow &row)
{
    FUZZ_CHECK(!row.user.isEmpty());
    checkTagText(row.user);
    // The location keeps "|" and the entities; it is on one line all the same.
    FUZZ_CHECK(!row.location.contains(u'<'));
    FUZZ_CHECK(!row.location.contains(u'\r') && !row.location.contains(u'\n'));
    checkFreeText(row.biography);
    for (const QString *count : {&row.followers, &row.following, &row.boards, &row.likes, &row.pins})
        checkCount(*count);
    checkLink(row.pinterest, u'"');
    checkLink(row.image, u'"');
}

class CheckingListener : public HarvestListener
{
public:
    explicit CheckingListener(TableKind kind) : m_table(kind), m_sink(m_table) {}

    void pageTextChanged(const QString &) override {}
    void itemTextChanged(const QString &) override {}
    void progressStarted(int) override {}
    void progressChanged(int position) override
    {
        FUZZ_CHECK(position == m_position + 1);
        m_position = position;
    }
    void progressStopped() override {}
    void rowReady(const HarvestRow &row) override
    {
        std::visit([](const auto &typed) { checkRow(typed); }, row);
        // Throws, and so aborts, when a count does not fit its column.
        m_sink.append(row);
        ++m_rows;
    }

    int rows() const { return m_rows; }
    int entriesWorked() const { return m_position; }

private:
    ResultTable m_table;
    HarvestRowSink m_sink;
    int m_position = 0;
    int m_rows = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const TableKind kinds[] = {TableKind::PopularPins, TableKind::PopularBoards, TableKind::TopPinners,
                                      TableKind::KeywordSearch};
    HarvestQuery query;
    query.kind = kinds[data[0] & 3];
    query.totItems = (data[0] & 4) ? 32 : 16;
    query.phrase = u"fuzz"_s;
    QStringList pages;
    for (const QByteArray &piece :
         QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)).split('\0'))
        pages.append(QString::fromUtf8(piece));

    RunContext context;
    HarvestRun run(query, BaseUrl, context);
    InputFetcher fetcher(pages);
    CheckingListener listener(query.kind);
    const RunOutcome outcome = run.run(listener, fetcher);
    FUZZ_CHECK(outcome.end == RunEnd::Completed || outcome.end == RunEnd::NoResults);
    FUZZ_CHECK(listener.rows() <= listener.entriesWorked());
    return 0;
}
