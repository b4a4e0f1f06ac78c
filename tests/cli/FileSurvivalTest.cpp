// A save that dies or runs out of room keeps the earlier file under its name whole.
// vantorel-cli runs as a child process: killed with SIGKILL in the middle of writing,
// or under the file-size limit that stands in for a full disk.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int ProcessTimeoutMs = 180000;

const QByteArray EarlierFile = "\xEF\xBB\xBF"
                               "Art|Ann|the earlier save|1|2|3|https://s.example/|https://p.example/|"
                               "https://i.example/1.jpg|\r\n";

// A Popular Pins project file of the given number of rows, about 170 bytes each.
QByteArray projectFile(int rows)
{
    QByteArray bytes = "\xEF\xBB\xBF";
    bytes.reserve(rows * 180);
    for (int row = 0; row < rows; ++row) {
        const QByteArray n = QByteArray::number(row);
        bytes += "Food & Drink|pinner " + n + "|a description long enough to make the file large " + n + "|" +
                 n + "|" + n + "|" + n + "|https://source.example/" + n + "|https://pins.example/pin/" + n +
                 "/|https://img.example/" + n + ".jpg|\r\n";
    }
    return bytes;
}

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Size of the file the process has open in folder other than the ones named, -1 when none.
qint64 fileBeingWritten(qint64 pid, const QString &folder, const QStringList &others)
{
    const QString fdFolder = u"/proc/%1/fd"_s.arg(pid);
    for (const QString &fd : QDir(fdFolder).entryList(QDir::Files | QDir::System)) {
        const QString path = fdFolder + u'/' + fd;
        const QString target = QFile::symLinkTarget(path);
        if (!target.startsWith(folder + u'/') || others.contains(target))
            continue;
        struct stat status
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &status) == 0)
            return status.st_size;
    }
    return -1;
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class FileSurvivalTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    static void startConvert(QProcess &process, const QString &input, const QString &output)
    {
        process.setProgram(QStringLiteral(VANTOREL_CLI_PATH));
        process.setArguments({u"convert"_s, input, output});
        process.start();
        ASSERT_TRUE(process.waitForStarted());
    }

    QTemporaryDir m_dir;
};

TEST_F(FileSurvivalTest, AKillInTheMiddleOfASaveLeavesTheEarlierFileByteForByte)
{
    const QString input = file(u"large.pppf"_s);
    const QString output = file(u"harvest.pppf"_s);
    const QByteArray large = projectFile(400000);
    writeFile(input, large);
    writeFile(output, EarlierFile);

    QProcess process;
    startConvert(process, input, output);
    // Killed once a megabyte of the new file is out, long before its 68 MB are.
    qint64 written = -1;
    const QDeadlineTimer deadline(ProcessTimeoutMs);
    while (process.state() == QProcess::Running && !deadline.hasExpired()) {
        written = fileBeingWritten(process.processId(), m_dir.path(), {input});
        if (written >= (1 << 20)) {
            ::kill(pid_t(process.processId()), SIGKILL);
            break;
        }
        QThread::usleep(200);
    }
    ASSERT_TRUE(process.waitForFinished(ProcessTimeoutMs));
    ASSERT_EQ(process.exitStatus(), QProcess::CrashExit) << "the save ended before it could be killed";
    EXPECT_LT(written, large.size());

    EXPECT_EQ(fileBytes(output), EarlierFile);
    EXPECT_EQ(folderEntries(m_dir.path()), (QStringList{u"harvest.pppf"_s, u"large.pppf"_s}));
}

const QString TooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));

// A disk that fills up: writes past the limit fail with EFBIG, as the program ignores SIGXFSZ.
struct FullDiskCase
{
    const char *name;
    QString output;
    QString reason;
};

class FullDiskTest : public FileSurvivalTest, public ::testing::WithParamInterface<FullDiskCase>
{
};

TEST_P(FullDiskTest, ASaveThatCannotFinishSaysWhyAndLeavesTheEarlierFileWhole)
{
    constexpr rlim_t Limit = 256 * 1024;
    const QString input = file(u"rows.pppf"_s);
    const QString output = file(GetParam().output);
    writeFile(input, projectFile(20000));
    writeFile(output, EarlierFile);

    QProcess process;
    process.setChildProcessModifier([] {
        const rlimit limit{Limit, Limit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The program must ignore the signal itself.
        std::signal(SIGXFSZ, SIG_DFL);
    });
    startConvert(process, input, output);
    ASSERT_TRUE(process.waitForFinished(ProcessTimeoutMs));

    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    EXPECT_TRUE(message.startsWith(u"Cannot write "_s + output + u": "_s)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(GetParam().reason)) << message.toStdString();
    EXPECT_EQ(fileBytes(output), EarlierFile);
    EXPECT_EQ(folderEntries(m_dir.path()), (QStringList{u"rows.pppf"_s, GetParam().output}));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FullDiskTest,
    ::testing::Values(
        FullDiskCase{"ProjectFile", u"saved.pppf"_s, TooLarge},
        FullDiskCase{"Html", u"saved.html"_s, TooLarge}, FullDiskCase{"Xls", u"saved.xls"_s, TooLarge},
        FullDiskCase{"Text", u"saved.txt"_s, TooLarge},
        // The spreadsheet library gives no reason of its own.
        FullDiskCase{"Xlsx", u"saved.xlsx"_s, u"the workbook came out incomplete; the disk may be full"_s},
        FullDiskCase{"Csv", u"saved.csv"_s, TooLarge}, FullDiskCase{"Json", u"saved.json"_s, TooLarge}),
    [](const ::testing::TestParamInfo<FullDiskCase> &testCase) { return testCase.param.name; });

} // namespace
