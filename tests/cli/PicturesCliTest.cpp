// vantorel-cli pictures against the demonstration site: RANK-ID.EXT files in the folder, the
// extension of the format read, rows without a picture told on stderr, a summary with the
// pictures from the cache, and the rows of a recorded run.
#include "CliRun.h"
#include "CliSiteTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Runs the pictures command as a child process and judges it by the files it leaves, what it
// prints on stderr and which requests reach the demonstration site. A test writes a project file
// or records a harvest, hands it to runPictures, and reads the output folder back through saved.
// Calls of runPictures within one test share a data folder, so a first run meets an empty picture
// cache and a second one finds what the first fetched. The site's request log tells the two apart,
// and it must be cleared between the runs for that.
class PicturesCliTest : public CliSiteTest
{
protected:
    // Each test keeps its picture cache in a data folder of its own.
    CliResult runPictures(const QStringList &arguments)
    {
        // Both paths are turned into bytes here and captured by value, so the function given to
        // runCli only has to call setenv. Its last argument, 1, replaces values inherited from the
        // test's own environment.
        const QByteArray data = file(u"data"_s).toLocal8Bit();
        const QByteArray config = file(u"config"_s).toLocal8Bit();
        return runCli(QStringList{u"pictures"_s} + arguments, [data, config] {
            setenv("XDG_DATA_HOME", data.constData(), 1);
            setenv("XDG_CONFIG_HOME", config.constData(), 1);
        });
    }

    // A missing folder gives an empty list. The order is by name, not by rank: "10-..." sorts
    // before "2-...", so a list of ten or more pictures can't be compared in rank order.
    QStringList saved(const QString &folder) const
    {
        return QDir(file(folder)).entryList(QDir::Files, QDir::Name);
    }

    // Row i + 1 of the file gets the id 280000000000000000 + i, so row 3 ends in 002; the expected
    // file names rest on this. A null string leaves the picture field empty. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void writeProjectFile(const QString &name, const QStringList &pictures) const
    {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            const QString id = QString::number(280000000000000000LL + i);
            out.write((u"Art|ann|pin|1|2|3|https://example.com/|https://www.pinterest.com/pin/"_s + id +
                       u"/|"_s + pictures.at(i) + u"|\r\n"_s)
                          .toUtf8());
        }
    }
};

TEST_F(PicturesCliTest, SavesEachRowsPictureAsRankAndIdInTheFormatReadAndTellsTheRest)
{
    const QString base = site().baseUrl();
    // Rows 1, 2, 4 and 5 have pictures, row 3 has an address the site doesn't know, and row 6 has
    // none. Row 5's address ends in ".gif" while a PNG is expected, so an extension taken from the
    // end of the address would fail.
    writeProjectFile(u"pins.pppf"_s,
                     {base + u"/img/pin/1.jpg"_s, base + u"/img/pin/7.svg"_s, base + u"/img/pin/x.jpg"_s,
                      base + u"/img/pinner/3.webp"_s, base + u"/img/board/2.png?shown=.gif"_s, QString()});
    const CliResult first = runPictures({file(u"pins.pppf"_s), u"-o"_s, file(u"out"_s)});
    // Rows without a picture are reported but don't make the run fail.
    EXPECT_EQ(first.exitCode, 0) << first.errorOutput.toStdString();
    // The ranks are those of the rows, so 3 is left out and the later files are not renumbered.
    EXPECT_EQ(saved(u"out"_s), (QStringList{u"1-280000000000000000.jpg"_s, u"2-280000000000000001.svg"_s,
                                            u"4-280000000000000003.webp"_s, u"5-280000000000000004.png"_s}));
    EXPECT_TRUE(first.errorOutput.contains(u"Row 3 (280000000000000002): No picture from "_s + base +
                                           u"/img/pin/x.jpg: the site answered 404."_s))
        << first.errorOutput.toStdString();
    EXPECT_TRUE(first.errorOutput.contains(u"Row 6 (280000000000000005): it has no picture address."_s));
    EXPECT_TRUE(first.errorOutput.contains(u"4 pictures saved to "_s + file(u"out"_s) +
                                           u", 0 of them from the cache"_s));
    // The bytes as the site sent them.
    QFile jpeg(file(u"out/1-280000000000000000.jpg"_s));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jpeg.readAll().startsWith("\xFF\xD8\xFF"));

    // From here the log holds the second run's requests alone.
    site().clearRequestLog();
    // A new output folder makes the run write every file again, while the cache from the first run
    // is still in the shared data folder.
    const CliResult again = runPictures({file(u"pins.pppf"_s), u"-o"_s, file(u"again"_s)});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(saved(u"again"_s), saved(u"out"_s));
    EXPECT_TRUE(again.errorOutput.contains(u"4 pictures saved to "_s + file(u"again"_s) +
                                           u", 4 of them from the cache"_s));
    // Only the picture that could not be had is asked for again.
    EXPECT_EQ(site().requestLog(), QStringList{u"/img/pin/x.jpg"_s});
}

TEST_F(PicturesCliTest, SavesThePicturesOfARecordedRun)
{
    const QString history = file(u"history.sqlite"_s);
    // The history file is new, so this harvest becomes run 1, the number asked for below.
    const CliResult harvest = runCli({u"harvest"_s, u"boards"_s, u"--site"_s, site().baseUrl(), u"--max"_s,
                                      u"16"_s, u"-o"_s, file(u"boards.pbpf"_s), u"--history"_s, history});
    ASSERT_EQ(harvest.exitCode, 0) << harvest.errorOutput.toStdString();
    const CliResult pictures = runPictures({u"--db"_s, history, u"--run"_s, u"1"_s, u"-o"_s, file(u"run"_s)});
    EXPECT_EQ(pictures.exitCode, 0) << pictures.errorOutput.toStdString();
    // Takes the text before " rows written" and then its last line, so "...\n16 rows written"
    // gives 16. Anything that isn't a number gives 0, which the next check stops.
    const int rows = harvest.errorOutput.section(u" rows written"_s, 0, 0).section(u'\n', -1).toInt();
    ASSERT_GT(rows, 10);
    const QStringList files = saved(u"run"_s);
    ASSERT_EQ(files.size(), rows) << pictures.errorOutput.toStdString();
    // Together with the equal count above, one match for each rank means there are no gaps,
    // doubles or extra files. The hyphen after the rank keeps 1 from matching the files of 10 to
    // 16.
    for (int rank = 1; rank <= rows; ++rank)
        EXPECT_EQ(files.filter(QRegularExpression(u"^%1-[^.]+\\.(png|svg)$"_s.arg(rank))).size(), 1) << rank;
    EXPECT_TRUE(pictures.errorOutput.contains(u"%1 pictures saved to "_s.arg(rows)));
}

TEST_F(PicturesCliTest, AFileOrRunThatCannotBeReadExits1AndAWrongLineExits2)
{
    EXPECT_EQ(runPictures({file(u"missing.pppf"_s), u"-o"_s, file(u"out"_s)}).exitCode, 1);
    EXPECT_EQ(runPictures({u"--db"_s, file(u"none.sqlite"_s), u"--run"_s, u"4"_s, u"-o"_s, file(u"out"_s)})
                  .exitCode,
              1);
    // Neither failure may leave an output folder behind.
    EXPECT_FALSE(QDir(file(u"out"_s)).exists());
    // In turn: a file without -o, -o with nothing to read, a file and a run together, and a run
    // that isn't a number. The file a.pppf doesn't exist, so exit code 2 instead of 1 shows that
    // the line is judged before the file is opened.
    for (const QStringList &line :
         {QStringList{file(u"a.pppf"_s)}, QStringList{u"-o"_s, file(u"out"_s)},
          QStringList{file(u"a.pppf"_s), u"--run"_s, u"1"_s, u"-o"_s, file(u"out"_s)},
          QStringList{u"--run"_s, u"none"_s, u"-o"_s, file(u"out"_s)}})
        EXPECT_EQ(runPictures(line).exitCode, 2) << line.join(u' ').toStdString();
}

} // namespace
