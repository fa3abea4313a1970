#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Liberation Sans has Arial's metrics; MS Sans Serif has no exact match, and
// a Helvetica-like face of the same size comes closest. DejaVu Sans is wider
// and only a last resort.
const QStringList SansReplacements{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("DejaVu Sans")};

void substituteIfMissing(const QString &family)
{
    if (QFontDatabase::hasFamily(family))
        return;
    QFont::insertSubstitutions(family, SansReplacements);
}

} // namespace

void registerFontSubstitutes()
{
    static const bool registered = [] {
        substituteIfMissing(QStringLiteral("MS Sans Serif"));
        substituteIfMissing(QStringLiteral("Arial"));
        return true;
    }();
    (void)registered;
}

QFont classicFont(const QString &family, qreal pointSize, bool bold)
{
    registerFontSubstitutes();
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
