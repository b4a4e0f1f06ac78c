#pragma once

// What the benchmarks that drive the window share: its start-up options, a user who answers
// without a dialog, and pin rows like a harvest gives them.
#include "MainFrm.h"
#include "UserInteraction.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <random>

// A window on CurDir with no site that answers, the text browser, no version check and no pictures.
inline StartupOptions benchWindowOptions(const QString &curDir)
{
    StartupOptions options;
    options.CurDir = curDir;
    options.site = QUrl(QStringLiteral("http://127.0.0.1:1"));
    options.makerSite = QUrl(QStringLiteral("http://127.0.0.1:1"));
    options.browser = BrowserView::Kind::Text;
    options.checkVersion = false;
    // The rows below name pictures on hosts that are not there.
    options.pictures = false;
    return options;
}

// Answers every question with `answer` and every file dialog with `fileName`; keeps the errors.
class SilentUser : public UserInteraction
{
public:
    explicit SilentUser(bool answer) : m_answer(answer) {}

    QString fileName;
    QStringList errors;

    void showWarning(const QString &) override {}
    void showError(const QString &message) override { errors.append(message); }
    bool askYesNo(const QString &) override { return m_answer; }
    QString chooseSaveFileName(const QString &, const QString &, const QString &) override
    {
        return fileName;
    }
    QString chooseOpenFileName(const QString &, const QString &, const QString &) override
    {
        return fileName;
    }
    bool openUrl(const QUrl &) override { return false; }

private:
    bool m_answer;
};

// Rows like a harvest gives them: whole-number counts, free text and three links.
inline QList<QStringList> pinRows(int count, std::mt19937 &random, const QStringList &categories)
{
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString id = QString::number(random());
        rows.append({categories.at(pick(static_cast<int>(categories.size()))),
                     QStringLiteral("pinner") + QString::number(pick(200'000)),
                     QStringLiteral("A pin about things, number ") + id, QString::number(pick(500)),
                     QString::number(pick(100'000)), QString::number(pick(50'000)),
                     QStringLiteral("https://www.example.com/post/") + id,
                     QStringLiteral("https://www.pinterest.com/pin/") + id + u'/',
                     QStringLiteral("https://i.pinimg.com/736x/") + id + QStringLiteral(".jpg")});
    }
    return rows;
}
