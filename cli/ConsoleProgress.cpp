/*
 * The text and position calls store the latest state, and on a terminal they redraw one line from
 * it while a bar is shown. m_lineOpen records that this line has no line break yet, so breakLine
 * has to run before other text is printed. Without a terminal, only page texts and waits are
 * written.
 */
#include "ConsoleProgress.h"

#include "PageFetcher.h"

#include <unistd.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int BarWidth = 30;
} // namespace

ConsoleProgress::ConsoleProgress(std::FILE *stream)
    : m_stream(stream), m_terminal(isatty(fileno(stream)) == 1)
{
}

void ConsoleProgress::pageTextChanged(const QString &text)
{
    m_pageText = text;
    if (m_terminal)
        draw();
    else if (!text.isEmpty())
        print(text + u'\n');
}

void ConsoleProgress::itemTextChanged(const QString &text)
{
    m_itemText = text;
    if (m_terminal && m_barShown)
        draw();
}

void ConsoleProgress::progressStarted(int maximum)
{
    m_maximum = maximum;
    m_position = 1;
    m_barShown = m_terminal;
    if (m_terminal)
        draw();
}

void ConsoleProgress::progressChanged(int position)
{
    m_position = position;
    if (m_terminal)
        draw();
}

void ConsoleProgress::progressStopped()
{
    breakLine();
    m_barShown = false;
    m_position = 0;
}

void ConsoleProgress::siteWaitChanged(int seconds)
{
    if (seconds <= 0)
        return;
    // The next draw then starts a fresh bar below the waiting line.
    breakLine();
    print(waitingText(seconds) + u'\n');
}

void ConsoleProgress::rowReady(const HarvestRow &row)
{
    if (m_rowSink)
        m_rowSink(row);
}

void ConsoleProgress::breakLine()
{
    if (!m_lineOpen)
        return;
    print(u"\n"_s);
    m_lineOpen = false;
}

void ConsoleProgress::draw()
{
    // Page text set before progressStarted is only stored and appears with the first draw.
    if (!m_barShown)
        return;
    // Integer division rounds down: position 7 of 20 gives 210 / 20 = 10 marks. A maximum of 0
    // leaves the bar empty.
    const int filled = m_maximum > 0 ? std::clamp(m_position * BarWidth / m_maximum, 0, BarWidth) : 0;
    const QString bar = QString(filled, u'#') + QString(BarWidth - filled, u'-');
    // \x1b[K clears what a longer earlier line left behind.
    print(u"\r["_s + bar + u"] "_s + m_pageText + u"  "_s + m_itemText + u"\x1b[K"_s);
    m_lineOpen = true;
}

void ConsoleProgress::print(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), m_stream);
    std::fflush(m_stream);
}
