#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

namespace {

#ifdef Q_OS_WIN
// Windows has both classic faces; these stand in on a system stripped of
// them. A Wine prefix without Microsoft's fonts has none of Windows' own
// faces either, only the host's: there the faces named below for other
// systems take their place.
const QStringList SansReplacements{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                                   QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans"),
                                   QStringLiteral("Arimo")};

// Qt tries a face's substitutes only when the face itself is not installed,
// so they are registered without looking first: asking whether a face exists
// makes the font system resolve its aliases, one of the dearer steps of
// start-up.
void registerFontSubstitutes()
{
    static const bool registered = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), SansReplacements);
        QFont::insertSubstitutions(QStringLiteral("Arial"), SansReplacements);
        return true;
    }();
    (void)registered;
}
#else
// Liberation Sans has Arial's metrics; MS Sans Serif has no exact match, and
// a Helvetica-like face of the same size comes closest. DejaVu Sans is wider
// and only a last resort.
const QStringList SansReplacements{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("DejaVu Sans")};
#endif

} // namespace

QString classicFace(const QString& family)
{
#ifdef Q_OS_WIN
    return family;
#else
    // A face Qt does not know costs a fontconfig search for its fallbacks
    // (a sort of every installed font) each time it is asked for in another
    // style, and substitutes do not spare that search: Qt makes it before it
    // tries them. So the face is chosen here, once, from the list of
    // installed families Qt already holds, and the fonts name it directly.
    static QHash<QString, QString> chosen;
    if (const auto found = chosen.constFind(family); found != chosen.constEnd())
        return *found;
    const QStringList installed = QFontDatabase::families();
    QString face = family;
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        for (const QString& replacement : SansReplacements) {
            if (installed.contains(replacement, Qt::CaseInsensitive)) {
                face = replacement;
                break;
            }
        }
    }
    chosen.insert(family, face);
    return face;
#endif
}

QFont classicFont(const QString& family, qreal pointSize, bool bold)
{
#ifdef Q_OS_WIN
    registerFontSubstitutes();
    QFont font(family);
#else
    QFont font(classicFace(family));
    // Drawn as the classic desktop drew these faces: each glyph fitted to
    // the pixel grid at a whole-pixel advance, one glyph per character (no
    // kerning, no ligatures) where the script needs no shaping. The fixed
    // layouts were measured that way, and small text stays crisp.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
#endif
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void useClassicApplicationFont()
{
#ifndef Q_OS_WIN
    // Menus that drop from the windows' menu bars and the message boxes over
    // them are top-level windows of their own: without this they would speak
    // the desktop's face while the windows speak the classic one. It also
    // keeps a second face out of start-up: every text box lays out its text
    // once in the application's font before it takes its own. On Windows the
    // system's own face is the one its classic programs' boxes used.
    QGuiApplication::setFont(classicFont(QStringLiteral("MS Sans Serif"), 8));
#endif
}

QFont paintedWordsFont(int pixelSize, bool bold)
{
    QFont font;
#ifdef Q_OS_WIN
    // DejaVu Sans last, for a Wine prefix without Microsoft's fonts: Qt on
    // Windows takes no style hint, and Wine's own fallback is a serif.
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
#else
    font.setFamilies({QStringLiteral("DejaVu Sans")});
#endif
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
