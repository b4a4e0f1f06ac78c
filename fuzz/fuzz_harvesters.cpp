// Each harvester's list and detail reading on arbitrary page text. Input: a selector
// byte (the harvester, one or two list pages), then UTF-8 pages separated by zero
// bytes, which a decoded page never holds: the list page first, then the detail
// pages, handed out in turn for every detail request. Every row must keep the
// promises of the cleaning rules, and must go into its table.
#include "FuzzCheck.h"
#include "HarvestListener.h"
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

void checkPin(const HarvestRow &row)
{
    const QString source = row.cell(u"Source");
    const QString pinterest = row.cell(u"Pinterest");
    FUZZ_CHECK(!row.cell(u"Category").isEmpty() && !row.cell(u"User").isEmpty());
    checkTagText(row.cell(u"Category"));
    checkTagText(row.cell(u"User"));
    checkFreeText(row.cell(u"Description"));
    for (const char16_t *count : {u"Comments", u"Likes", u"Repins"})
        checkCount(row.cell(count));
    for (const char16_t *link : {u"Source", u"Pinterest", u"Image"})
        checkLink(row.cell(link), u'"');
    // A missing or placeholder source gives way to the Pinterest page.
    FUZZ_CHECK(!source.isEmpty() || pinterest.isEmpty());
    FUZZ_CHECK(!source.contains(u"../#") || source == pinterest);
}

void checkBoard(const HarvestRow &row)
{
    FUZZ_CHECK(!row.cell(u"Category").isEmpty() && !row.cell(u"User").isEmpty());
    checkTagText(row.cell(u"Category"));
    checkTagText(row.cell(u"User"));
    checkTagText(row.cell(u"Board"));
    checkFreeText(row.cell(u"Description"));
    checkCount(row.cell(u"Followers"));
    checkCount(row.cell(u"Pins"));
    checkLink(row.cell(u"Pinterest"), u'"');
    checkLink(row.cell(u"Image"), u')');
}

void checkPinner(const HarvestRow &row)
{
    const QString location = row.cell(u"Location");
    FUZZ_CHECK(!row.cell(u"User").isEmpty());
    checkTagText(row.cell(u"User"));
    // The location keeps "|" and the entities; it is on one line all the same.
    FUZZ_CHECK(!location.contains(u'<'));
    FUZZ_CHECK(!location.contains(u'\r') && !location.contains(u'\n'));
    checkFreeText(row.cell(u"Biography"));
    for (const char16_t *count : {u"Followers", u"Following", u"Boards", u"Likes", u"Pins"})
        checkCount(row.cell(count));
    checkLink(row.cell(u"Pinterest"), u'"');
    checkLink(row.cell(u"Image"), u'"');
}

// Each harvester's own reading rules.
void checkRow(const HarvestRow &row)
{
    switch (row.kind) {
    case TableKind::PopularPins:
    case TableKind::KeywordSearch:
        checkPin(row);
        break;
    case TableKind::PopularBoards:
        checkBoard(row);
        break;
    case TableKind::TopPinners:
        checkPinner(row);
        break;
    }
}

class CheckingListener : public HarvestListener
{
public:
    explicit CheckingListener(TableKind kind) : m_table(kind) {}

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
        FUZZ_CHECK(row.kind == m_table.kind());
        checkRow(row);
        FUZZ_CHECK(!m_table.appendRow(row.cells));
        ++m_rows;
    }

    int rows() const { return m_rows; }
    int entriesWorked() const { return m_position; }

private:
    ResultTable m_table;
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
