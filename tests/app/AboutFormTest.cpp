#include "AboutFrm.h"
#include "ClickableLogo.h"
#include "MainFrm.h"
#include "ScriptedUserInteraction.h"
#include "SoftwareVersion.h"
#include "TestWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class AboutFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_form = shownTestWindow(m_dir.path() + u'/', m_user, u"http://maker.example"_s);
    }

    // The box is modal, yet the click returns while it is open; otherwise the lookup would wait
    // until the box was closed.
    TAboutForm &openAbout()
    {
        aboutButton().click();
        return child<TAboutForm>(*m_form, u"AboutForm"_s);
    }

    QToolButton &aboutButton() const { return child<QToolButton>(*m_form, u"AboutBtn"_s); }

    // Members are destroyed in reverse order, so the window goes while its folder and the scripted
    // user still exist.
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_user;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(AboutFormTest, TheBoxNamesTheProductItsVersionAndTheMaker)
{
    EXPECT_TRUE(aboutButton().isEnabled());
    TAboutForm &about = openAbout();
    ASSERT_TRUE(about.isVisible());
    EXPECT_TRUE(about.isModal());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(about.size(), QSize(421, 548));
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(149, 208, 95));
    EXPECT_EQ(about.titleLabel()->text(), u"Software Title: Vantorel"_s);
    EXPECT_EQ(about.versionLabel()->text(), u"Version: "_s + GetSoftwareVersion(QString(), u"%d.%d.%d.%d"_s));
    // The literal pins the number itself, so it has to change together with the build's version.
    EXPECT_EQ(about.versionLabel()->text(), u"Version: 1.0.0.0"_s);
    EXPECT_TRUE(about.creditLabel()->text().contains(u"<b>Orvalen</b> product"_s));
    EXPECT_TRUE(about.creditLabel()->text().contains(u"href=\"http://maker.example\""_s));
    EXPECT_TRUE(
        about.iconsLabel()->text().startsWith(u"Icons Licensed for Commercial-use Free found at:<br><br>"_s));
    EXPECT_EQ(about.resourcesButton()->text(), u"Orvalen"_s);
    EXPECT_EQ(about.helpButton()->text(), u"Help"_s);
    EXPECT_EQ(about.closeButton()->text(), u"Close"_s);
    for (const QPushButton *button : {about.resourcesButton(), about.helpButton(), about.closeButton()}) {
        EXPECT_EQ(button->size(), QSize(100, 35));
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(about.banner()->size(), QSize(400, 306));
    EXPECT_EQ(about.banner()->cursor().shape(), Qt::PointingHandCursor);

    about.closeButton()->click();
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutFormTest, ThePictureTheButtonsAndTheLinksOpenTheMakersPages)
{
    TAboutForm &about = openAbout();
    QTest::mouseClick(about.banner(), Qt::LeftButton);
    // The picture from the keyboard, and named for a screen reader, as a caption would name it.
    QTest::keyClick(about.banner(), Qt::Key_Space);
    EXPECT_EQ(about.banner()->accessibleName(), u"Orvalen"_s);
    EXPECT_EQ(about.banner()->accessibleDescription(), u"Go to http://maker.example"_s);
    about.resourcesButton()->click();
    about.helpButton()->click();
    emit about.creditLabel()->linkActivated(u"http://maker.example"_s);
    emit about.iconsLabel()->linkActivated(u"http://maker.example"_s);
    const QList<QUrl> expected = {
        QUrl(u"http://maker.example"_s), QUrl(u"http://maker.example"_s),
        QUrl(u"http://maker.example"_s), QUrl(u"http://maker.example/apps/vantorel/help.php"_s),
        QUrl(u"http://maker.example"_s), QUrl(u"http://maker.example"_s)};
    EXPECT_EQ(m_user.openedUrls(), expected);
    EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutFormTest, TheBoxOpensCentredOnTheMainWindowWhereverItStands)
{
    const struct
    {
        QPoint place;
        QSize size;
    } cases[] = {
        {{0, 0}, {800, 600}},
        {{137, 61}, {801, 603}},
        {{333, 20}, {1001, 777}},
    };
    for (const auto &c : cases) {
        m_form->resize(c.size);
        m_form->move(c.place);
        // Lets the resize and move events be handled before the box is placed and the frame is
        // read.
        QTest::qWait(20);
        TAboutForm &about = openAbout();
        const QRect main = m_form->frameGeometry();
        // Each halving rounds toward zero.
        const QPoint expected(main.left() + (main.width() / 2 - 421 / 2),
                              main.top() + (main.height() / 2 - 548 / 2));
        EXPECT_EQ(about.pos(), expected) << c.place.x() << "," << c.place.y();
        about.closeButton()->click();
    }
}

} // namespace
