#include "MessageBoxInteraction.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QThread>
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

} // namespace

#include "MessageBoxInteractionTest.moc"
