#include "fonts.h"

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
#else
// Liberation Sans has Arial's metrics; MS Sans Serif has no exact match, and
// a Helvetica-like face of the same size comes closest. DejaVu Sans is wider
// and only a last resort.
const QStringList SansReplacements{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("DejaVu Sans")};
#endif

// Qt tries a face's substitutes only when the face itself is not installed,
// so they are registered without looking first: asking whether a face exists
// makes fontconfig resolve its aliases, one of the dearer steps of start-up.
void registerSubstitutes(const QString& family)
{
    QFont::insertSubstitutions(family, SansReplacements);
}

} // namespace

void registerFontSubstitutes()
{
    static const bool registered = [] {
        registerSubstitutes(QStringLiteral("MS Sans Serif"));
        registerSubstitutes(QStringLiteral("Arial"));
        return true;
    }();
    (void)registered;
}

QFont classicFont(const QString& family, qreal pointSize, bool bold)
{
    registerFontSubstitutes();
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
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
