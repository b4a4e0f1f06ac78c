// vantorel-cli harvesting at 4 parallel requests from a site whose pages are 1 GiB
// long or gzip bombs: the child's peak memory, read with wait4(), stays under 1 GiB,
// the run ends without a message and writes no row from those pages. And a list of
// 100,000 entries stays under 100 MiB.
#include "HostilePages.h"
#include "HostileServer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

extern char **environ;

using namespace Qt::StringLiterals;
using namespace HostilePages;

namespace {

constexpr qint64 GiB = qint64(1) << 30;
// As many as the requests in flight, so that all of them carry a huge page at once.
constexpr int DetailPages = 4;

struct Child
{
    int exitCode = -1;
    qint64 peakBytes = 0;
    std::chrono::steady_clock::duration took{};
    QString errorOutput;
};

// Runs the program to its end, its error output into a file.
Child runChild(const QStringList &arguments, const QString &errorFile)
{
    std::vector<std::string> words{VANTOREL_CLI_PATH};
    for (const QString &argument : arguments)
        words.push_back(argument.toStdString());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string errorPath = errorFile.toStdString();
    posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

    Child child;
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return child;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return child;
    child.took = std::chrono::steady_clock::now() - started;
    child.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    child.peakBytes = qint64(usage.ru_maxrss) * 1024; // kilobytes on Linux
    QFile errors(errorFile);
    if (errors.open(QIODevice::ReadOnly))
        child.errorOutput = QString::fromLocal8Bit(errors.readAll());
    return child;
}

// vantorel-cli harvesting one list page of the kind at 4 parallel requests, rows into dir.
Child harvestAtFourParallel(const HostileServer &server, TableKind kind, const QTemporaryDir &dir)
{
    QStringList arguments{
        u"harvest"_s, cliWord(kind),   u"--site"_s, server.baseUrl(), u"--max"_s,
        u"16"_s,      u"--parallel"_s, u"4"_s,      u"-o"_s,          dir.filePath(u"rows"_s)};
    if (kind == TableKind::KeywordSearch)
        arguments << u"--phrase"_s << u"cake"_s;
    return runChild(arguments, dir.filePath(u"errors.txt"_s));
}

struct MemoryCase
{
    const char *name;
    std::function<void(HostileServer &, TableKind)> serve;
};

void PrintTo(const MemoryCase &c, std::ostream *out)
{
    *out << c.name;
}

const MemoryCase MemoryCases[] = {
    {"EveryDetailPageIs1GiB",
     [](HostileServer &server, TableKind) {
         for (int n = 1; n <= DetailPages; ++n)
             server.endlessBody(detailPath(n), GiB);
     }},
    {"EveryDetailPageIsAGzipBomb",
     [](HostileServer &server, TableKind kind) {
         const QByteArray bomb = HostileServer::gzipBomb(detailPage(kind, plainRow(kind, 1)).toUtf8(), GiB);
         for (int n = 1; n <= DetailPages; ++n)
             server.gzipBody(detailPath(n), bomb);
     }},
};

class PeakMemoryTest : public ::testing::TestWithParam<std::tuple<MemoryCase, TableKind>>
{
};

TEST_P(PeakMemoryTest, StaysUnder1GiBAtFourParallelRequests)
{
#ifdef VANTOREL_SANITIZED
    GTEST_SKIP() << "peak memory is measured in the normal build only";
#endif
    const auto &[fault, kind] = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HostileServer server;
    server.page(listPath(kind), listPage(kind, plainEntries(DetailPages)));
    fault.serve(server, kind);

    const Child child = harvestAtFourParallel(server, kind, dir);

    EXPECT_EQ(child.exitCode, 0) << child.errorOutput.toStdString();
    EXPECT_LT(child.peakBytes, GiB);
    EXPECT_LT(child.took, std::chrono::seconds(10));
    // No message: each page fails in both tiers without a connection failure.
    EXPECT_FALSE(child.errorOutput.contains(u"error connecting"_s)) << child.errorOutput.toStdString();
    EXPECT_TRUE(child.errorOutput.contains(u"0 rows written"_s)) << child.errorOutput.toStdString();
    // The list page, then each detail page through both tiers.
    EXPECT_EQ(server.targets().size(), 1 + 2 * DetailPages);
    std::cout << "peak " << child.peakBytes / (1024 * 1024) << " MiB\n";
}

// The pages of a long list are fetched a few ahead of the run, not all at once: its rows, the
// list page and the pages in flight stay under 100 MiB.
class HugeListMemoryTest : public ::testing::TestWithParam<TableKind>
{
};

TEST_P(HugeListMemoryTest, A100000EntryListStaysUnder100MiB)
{
#ifdef VANTOREL_SANITIZED
    GTEST_SKIP() << "peak memory is measured in the normal build only";
#endif
    constexpr int Entries = 100000;
    const TableKind kind = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HostileServer server;
    server.page(listPath(kind), listPage(kind, plainEntries(Entries)));
    server.plainDetails(kind);

    const Child child = harvestAtFourParallel(server, kind, dir);

    EXPECT_EQ(child.exitCode, 0) << child.errorOutput.toStdString();
    EXPECT_TRUE(child.errorOutput.contains(u"100000 rows written"_s)) << child.errorOutput.toStdString();
    EXPECT_LT(child.peakBytes, 100 * (qint64(1) << 20));
    std::cout << "peak " << child.peakBytes / (1024 * 1024) << " MiB\n";
}

INSTANTIATE_TEST_SUITE_P(EveryHarvester, HugeListMemoryTest, ::testing::ValuesIn(allTableKinds),
                         [](const ::testing::TestParamInfo<TableKind> &kind) {
                             return kindName(kind.param);
                         });

std::string memoryCaseName(const ::testing::TestParamInfo<PeakMemoryTest::ParamType> &info)
{
    return std::string(std::get<0>(info.param).name) + "_" + kindName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryHarvester, PeakMemoryTest,
                         ::testing::Combine(::testing::ValuesIn(MemoryCases),
                                            ::testing::ValuesIn(allTableKinds)),
                         memoryCaseName);

} // namespace
