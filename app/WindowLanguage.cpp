#include "WindowLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString languageKey = u"SETTINGS/Language"_s;

// "de_DE.UTF-8@euro", "pt-br" -> "de_DE", "pt_BR": what a translation file is named by.
QString normalized(const QString &wish)
{
    QString code = wish.trimmed();
    code.truncate(code.indexOf(u'@') < 0 ? code.size() : code.indexOf(u'@'));
    code.truncate(code.indexOf(u'.') < 0 ? code.size() : code.indexOf(u'.'));
    code.replace(u'-', u'_');
    const qsizetype territory = code.indexOf(u'_');
    if (territory < 0)
        return code.toLower();
    return code.left(territory).toLower() + u'_' + code.mid(territory + 1).toUpper();
}

bool isCLocale(const QString &locale)
{
    return locale == u"C"_s || locale.startsWith(u"C."_s) || locale == u"POSIX"_s;
}

// The whole code first, then its language alone: "de_AT" is served by "de".
QStringList codesServing(const QString &code)
{
    QStringList codes{code};
    if (const qsizetype territory = code.indexOf(u'_'); territory > 0)
        codes.append(code.left(territory));
    return codes;
}

bool loadExisting(QTranslator &translator, const QString &path)
{
    return QFileInfo::exists(path) && translator.load(path);
}

} // namespace

QStringList WindowLanguage::wishes(const QString &option, const QSettings &ini,
                                   const QProcessEnvironment &environment)
{
    if (!option.trimmed().isEmpty())
        return {option};
    const QString setting = ini.value(languageKey).toString();
    if (!setting.trimmed().isEmpty())
        return {setting};
    QString locale;
    for (const QString &variable : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s}) {
        locale = environment.value(variable);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || isCLocale(locale))
        return {};
    const QString list = environment.value(u"LANGUAGE"_s);
    if (list.isEmpty())
        return {locale};
    return list.split(u':', Qt::SkipEmptyParts);
}

QString WindowLanguage::installedFolder()
{
    return QDir(QCoreApplication::applicationDirPath() + u"/../"_s +
                QStringLiteral(VANTOREL_TRANSLATIONS_DIR))
        .absolutePath();
}

WindowLanguage::WindowLanguage(const QStringList &wishes, const QString &folder)
{
    for (const QString &wish : wishes) {
        const QString code = normalized(wish);
        if (code.isEmpty() || isCLocale(wish.trimmed()))
            continue;
        for (const QString &serving : codesServing(code)) {
            if (serving == u"en"_s || load(serving, folder))
                return;
        }
    }
}

bool WindowLanguage::load(const QString &code, const QString &folder)
{
    if (!loadExisting(m_own, folder + u"/vantorel_"_s + code + u".qm"_s))
        return false;
    QCoreApplication::installTranslator(&m_own);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &serving : codesServing(code)) {
        if (loadExisting(m_qt, qtFolder + u"/qtbase_"_s + serving + u".qm"_s)) {
            QCoreApplication::installTranslator(&m_qt);
            break;
        }
    }
    m_code = code;
    return true;
}
