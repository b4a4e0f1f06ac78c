/*
 * Checks which addresses WebpageOpener passes on to be opened. An address given to ShowWebpage
 * either reaches the scripted user interaction as an opened URL or produces one refusal notice,
 * and the tests count both sides. Local files open only after registerOwnFile has been called for
 * them and while they still exist.
 */
#include "WebpageOpener.h"
#include "ScriptedUserInteraction.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WebpageOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_opener.setRefusalNotice([this](const QString &notice) { m_notices.append(notice); });
    }

    QString writeFile(const QString &name) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<html></html>");
        return path;
    }

    // m_user must stay above m_opener: members are built in this order and destroyed in reverse,
    // and the opener is constructed from m_user.
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_user;
    WebpageOpener m_opener{m_user};
    QStringList m_notices;
};

TEST_F(WebpageOpenerTest, OpensWebAddressesOnly)
{
    struct Case
    {
        QString address;
        bool opens;
    };
    const QList<Case> cases = {
        {u"http://www.example.com/pin/123"_s, true},
        {u"https://www.example.com/?q=a b"_s, true},
        {u"HTTPS://EXAMPLE.COM"_s, true},
        {u"  http://example.com  "_s, true},
        {u"ftp://example.com/file"_s, false},
        {u"mailto:someone@example.com"_s, false},
        {u"javascript:alert(1)"_s, false},
        {u"file:///etc/passwd"_s, false},
        {u"/etc/passwd"_s, false},
        {u"http://"_s, false},
        {u"calc.exe"_s, false},
        {QString(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        // The opener and both lists live through the whole loop, so each case is judged by how
        // much they grew.
        const qsizetype openedBefore = m_user.openedUrls().size();
        const qsizetype noticesBefore = m_notices.size();
        m_opener.ShowWebpage(c.address);
        EXPECT_EQ(m_user.openedUrls().size() - openedBefore, c.opens ? 1 : 0);
        EXPECT_EQ(m_notices.size() - noticesBefore, c.opens ? 0 : 1);
    }
    EXPECT_EQ(m_user.openedUrls().first(), QUrl(u"http://www.example.com/pin/123"_s));
}

TEST_F(WebpageOpenerTest, OpensFilesTheProgramWroteAsPathOrFileAddress)
{
    const QString own = writeFile(u"popular-pins-preview.html"_s);
    const QString foreign = writeFile(u"foreign.html"_s);
    m_opener.registerOwnFile(own);

    m_opener.ShowWebpage(own);
    m_opener.ShowWebpage(QUrl::fromLocalFile(own).toString());
    m_opener.ShowWebpage(foreign);
    m_opener.ShowWebpage(QUrl::fromLocalFile(foreign).toString());

    // The canonical path has symbolic links resolved, which matters where the temporary folder is
    // reached through one. Path and file address must both lead to this same URL.
    const QUrl ownUrl = QUrl::fromLocalFile(QFileInfo(own).canonicalFilePath());
    EXPECT_EQ(m_user.openedUrls(), (QList<QUrl>{ownUrl, ownUrl}));
    EXPECT_EQ(m_notices.size(), 2);
}

TEST_F(WebpageOpenerTest, RemovedOwnFileIsNoLongerOpened)
{
    const QString own = writeFile(u"top-pinners-preview.html"_s);
    m_opener.registerOwnFile(own);
    // Removed after registering, so this shows that registration alone does not get a file opened.
    QFile::remove(own);

    m_opener.ShowWebpage(own);
    EXPECT_TRUE(m_user.openedUrls().isEmpty());
    EXPECT_EQ(m_notices.size(), 1);
}

} // namespace
