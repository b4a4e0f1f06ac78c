#include "MessageBoxInteraction.h"
#include "FileChoice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the desktop's handler of a made-up scheme and notes the thread it ran on.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;
    QList<QThread *> threads;

public slots:
    void open(const QUrl &url)
    {
        urls.append(url);
        threads.append(QThread::currentThread());
    }
};

TEST(MessageBoxInteractionTest, CallsFromAWorkerRunOnTheGuiThread)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(u"vantorel-test"_s, &recorder, "open");
    MessageBoxInteraction interaction;
    const QUrl url(u"vantorel-test:page"_s);

    bool opened = false;
    QEventLoop loop;
    QThread *worker = QThread::create([&] { opened = interaction.openUrl(url); });
    // The loop lives on this thread, so the quit is queued and takes effect inside exec() even if
    // the worker ends first.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    QDesktopServices::unsetUrlHandler(u"vantorel-test"_s);

    EXPECT_TRUE(opened);
    EXPECT_EQ(recorder.urls, QList<QUrl>{url});
    EXPECT_EQ(recorder.threads, QList<QThread *>{QThread::currentThread()});
}

// The files the open dialog lists, once it listed any, and its filter; then it is cancelled.
struct ListedFiles
{
    QStringList names;
    QString filter;
};

void readOpenDialog(ListedFiles &listed)
{
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    const auto *list = dialog ? dialog->findChild<QListView *>(u"listView"_s) : nullptr;
    // The dialog may not be up yet, and its model loads the folder in the background, so no rows
    // can mean too early; look again in 20 ms.
    if (!list || list->model()->rowCount(list->rootIndex()) == 0) {
        QTimer::singleShot(20, [&listed] { readOpenDialog(listed); });
        return;
    }
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        listed.names.append(list->model()->index(row, 0, list->rootIndex()).data().toString());
    listed.names.sort();
    listed.filter = dialog->selectedNameFilter();
    // Cancelling ends the dialog's own loop, so chooseOpenFileName returns, with an empty name.
    dialog->reject();
}

TEST(MessageBoxInteractionTest, TheOpenDialogOffersAnExtensionInAnyLetterCase)
{
    QTemporaryDir dir;
    // The last name contains the extension but does not end in it, so it must be left out like
    // d.txt.
    for (const QString &name : {u"a.PPPF"_s, u"b.pppf"_s, u"c.Pppf"_s, u"d.txt"_s, u"e.PPPF.txt"_s}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ListedFiles listed;
    // Armed before the blocking call, as nothing after that call runs until the dialog closes.
    QTimer::singleShot(0, [&listed] { readOpenDialog(listed); });
    MessageBoxInteraction interaction;
    EXPECT_EQ(
        interaction.chooseOpenFileName(
            QString(), dir.path(), FileChoice::dialogFilter(u"Popular Pins Project Files (*.PPPF)|*.PPPF"_s)),
        QString());
    EXPECT_EQ(listed.names, (QStringList{u"a.PPPF"_s, u"b.pppf"_s, u"c.Pppf"_s}));
    EXPECT_EQ(listed.filter, u"Popular Pins Project Files (*.PPPF)"_s);
}

} // namespace

#include "MessageBoxInteractionTest.moc"
