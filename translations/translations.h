#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// Torvane's translations are named by a language code with an optional
// territory ("de", "pt_BR"); English is the language of the sources and has
// no file.

// The translation among `available` for the first of `uiLanguages` (BCP 47
// names, most wanted first, as QLocale::uiLanguages() gives them) that has
// one: the exact language and territory, else the language alone, else the
// language in another territory. Empty when an English (or "C") entry comes
// first, or when no entry has a translation.
QString chooseTranslation(const QStringList& uiLanguages, const QStringList& available);

// The translations built into the program.
QStringList builtInTranslations();

// The resource path of a built-in translation.
QString translationResource(const QString& name);

// Installs the translation chosen for the system's UI languages, and Qt's own
// texts (message box buttons, file dialog) in the same language when their
// file is found: in the "translations" folder beside the program (the Windows
// zip), else in Qt's own translations folder. Where both have a text, ours
// is used. Loads nothing for English. Returns the name of the translation
// installed, empty for English.
QString installTranslations(QCoreApplication& app);
