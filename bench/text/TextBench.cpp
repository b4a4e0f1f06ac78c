// The element walk and the list page's entry loop over list texts of growing
// length; the cost must grow linearly with the length.
#include "MarkupCursor.h"
#include "TextHelpers.h"

#include <benchmark/benchmark.h>

#include <QString>

using namespace Qt::StringLiterals;

namespace {

// A list page: one container holding entries shaped like the statistics site's
// pins, with nested divs, capitals, spans and blanks between the entries.
QString listPage(qsizetype length)
{
    QString page = u"<html><body><div id=\"hp_c_board\"><div class=\"list\">\n"_s;
    for (int n = 0; page.size() < length; ++n) {
        const QString number = QString::number(n);
        page += u"  <div class=\"pin\"><div class=\"pn_img_h\"><a href='/pin/"_s + number +
                u"'><img src=\"/img/"_s + number + u".jpg\"></a></DIV><div class=\"pn_desc\">Entry "_s +
                number + QString(n % 17, u'~') + u"</div><span class=\"repins\">1,"_s + number +
                u" repins</span></div>\n"_s;
    }
    return page + u"</div></div></body></html>"_s;
}

void BM_ParseBTags(benchmark::State &state)
{
    const QString page = listPage(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseBTags(page, u"div"));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * qsizetype(sizeof(QChar)));
}

void BM_ParseITags(benchmark::State &state)
{
    const QString page = listPage(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseITags(page, u"div"));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * qsizetype(sizeof(QChar)));
}

// List content and entry loop of a harvest run, without the work on each entry.
void entryLoop(benchmark::State &state, const QString &page)
{
    qsizetype entries = 0;
    for (auto _ : state) {
        MarkupCursor s(page);
        s.cutTo(u"hp_c_board").narrowToInner(u"div");
        entries = 0;
        while (s.find(u"</div") > 0) {
            const QString st = trimControl(ParseITags(s.takeElement(u"div"), u"div")).toString();
            benchmark::DoNotOptimize(st);
            ++entries;
        }
    }
    state.counters["entries"] = double(entries);
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * qsizetype(sizeof(QChar)));
}

void BM_EntryLoop(benchmark::State &state)
{
    entryLoop(state, listPage(state.range(0)));
}

// Text before the first entry: every step of the loop deletes only one element's
// length from the front, so the walks start again and again before that entry.
void BM_EntryLoopAfterLeadingText(benchmark::State &state)
{
    const qsizetype length = state.range(0);
    QString page = listPage(length / 2);
    const qsizetype listStart = page.indexOf(u"<div class=\"pin\""_s);
    page.insert(listStart, QString(length - page.size(), u'.'));
    entryLoop(state, page);
}

} // namespace

// List texts from 64 KiB to 4 MiB characters.
void listSizes(benchmark::internal::Benchmark *b)
{
    b->RangeMultiplier(4)->Range(64 << 10, 4 << 20)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

BENCHMARK(BM_ParseBTags)->Apply(listSizes);
BENCHMARK(BM_ParseITags)->Apply(listSizes);
BENCHMARK(BM_EntryLoop)->Apply(listSizes);
BENCHMARK(BM_EntryLoopAfterLeadingText)->Apply(listSizes);

BENCHMARK_MAIN();
