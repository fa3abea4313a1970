#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString ResourceFolder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("torvane_");
const QString Suffix = QStringLiteral(".qm");

QString languageOf(const QString& name)
{
    return name.section(u'_', 0, 0);
}

// The sources' own language: nothing to translate into.
bool isEnglish(const QString& uiLanguage)
{
    const QLocale::Language language = QLocale(uiLanguage).language();
    return language == QLocale::English || language == QLocale::C;
}

// Qt's texts in the language of our translation `name`, with its territory
// when Qt has that, else without; false when neither is found.
bool installQtTranslation(QCoreApplication& app, const QString& name)
{
    const QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& variant : {name, languageOf(name)}) {
        for (const QString& folder : folders) {
            const QString path = QDir(folder).filePath(QStringLiteral("qtbase_") + variant + Suffix);
            if (!QFile::exists(path))
                continue;
            auto* qt = new QTranslator(&app);
            if (qt->load(path)) {
                QCoreApplication::installTranslator(qt);
                return true;
            }
            delete qt;
        }
    }
    return false;
}

} // namespace

QString chooseTranslation(const QStringList& uiLanguages, const QStringList& available)
{
    for (const QString& wanted : uiLanguages) {
        if (isEnglish(wanted))
            return {};
        const QLocale locale(wanted);
        const QString language = QLocale::languageToCode(locale.language());
        if (available.contains(locale.name()))
            return locale.name();
        if (available.contains(language))
            return language;
        for (const QString& name : available) {
            if (languageOf(name) == language)
                return name;
        }
    }
    return {};
}

QStringList builtInTranslations()
{
    // Filtered by hand: a name filter is a regular expression, whose library
    // and compilation would be the only ones of the program's start.
    QStringList names;
    const QStringList files = QDir(ResourceFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.startsWith(Prefix) && file.endsWith(Suffix))
            names.append(file.mid(Prefix.size(), file.size() - Prefix.size() - Suffix.size()));
    }
    return names;
}

QString translationResource(const QString& name)
{
    return ResourceFolder + u'/' + Prefix + name + Suffix;
}

QString installTranslations(QCoreApplication& app)
{
    const QStringList wanted = QLocale::system().uiLanguages();
    // An English desktop, the common case, reads nothing at all.
    if (wanted.isEmpty() || isEnglish(wanted.front()))
        return {};
    const QString name = chooseTranslation(wanted, builtInTranslations());
    if (name.isEmpty())
        return {};

    auto* ours = new QTranslator(&app);
    if (!ours->load(translationResource(name))) {
        delete ours;
        return {};
    }
    // The translator installed last is asked first: ours, so that a text
    // found there needs no search through Qt's much larger catalogue (which
    // then maps only a few of its pages), and our wording wins where both
    // have a line (the command line's help).
    installQtTranslation(app, name);
    QCoreApplication::installTranslator(ours);
    return name;
}
