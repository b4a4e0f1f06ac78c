#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QSettings;

// The language the window speaks: its own translation and Qt's (the standard buttons and
// dialogs), installed for as long as the object lives. Only the window's program makes one; the
// command line never does and stays English, as do files, exports and the history.
class WindowLanguage
{
public:
    // The languages wished for, best first: --language, else [SETTINGS] Language, else the
    // system's as gettext reads it (LANGUAGE, a list, unless the locale is C; then LC_ALL,
    // LC_MESSAGES, LANG). Codes as given ("de_DE.UTF-8", "pt-BR"); empty: English.
    static QStringList wishes(const QString &option, const QSettings &ini,
                              const QProcessEnvironment &environment);
    // Where the installed program, an unpacked package and the build folder alike keep the
    // translations: share/vantorel/translations beside the executable's folder.
    static QString installedFolder();

    // Takes the first wish that folder holds a translation for ("de_DE" is served by "de"), or
    // English for a wish of it; nothing found is English too, without a word.
    // The translators leave the application as they go (QTranslator's own destructor).
    WindowLanguage(const QStringList &wishes, const QString &folder);

    // "de", "fr", "es", "pt_BR", ...; "en" for English.
    QString code() const { return m_code; }

private:
    bool load(const QString &code, const QString &folder);

    QTranslator m_own;
    QTranslator m_qt;
    QString m_code = QStringLiteral("en");
};
