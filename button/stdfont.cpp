/*
 * Converts stored font attributes to and from QFont and implements StdFont's change-announcing
 * setters. Each setter returns early when the value is unchanged; otherwise it stores the value
 * and emits FontChanged with the attribute's name. setAttributes replaces everything and emits an
 * empty name. setBold and setWeight keep Bold and Weight in step.
 */
#include "stdfont.h"

#include "fonts.h"

#include <algorithm>

FontAttributes FontAttributes::fromQFont(const QFont& font)
{
    FontAttributes a;
    a.Name = font.family();
    // A font sized in pixels has no point size and falls back to 8.25.
    a.Size = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
    a.Weight = short(font.weight());
    a.Bold = a.Weight >= 600;
    a.Italic = font.italic();
    a.Underline = font.underline();
    a.Strikethrough = font.strikeOut();
    return a;
}

QFont FontAttributes::toQFont() const
{
    QFont font = classicFont(Name, Size);
    // toQFont reads only Weight, not Bold, and clamps it into 1..1000, so a stored 0 becomes 1.
    font.setWeight(QFont::Weight(std::clamp<int>(Weight, 1, 1000)));
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(Strikethrough);
    return font;
}

StdFont::StdFont(QObject* parent) : QObject(parent)
{
}

void StdFont::setName(const QString& name)
{
    if (attributes_.Name == name)
        return;
    attributes_.Name = name;
    emit FontChanged(QStringLiteral("Name"));
}

void StdFont::setSize(double points)
{
    if (attributes_.Size == points)
        return;
    attributes_.Size = points;
    emit FontChanged(QStringLiteral("Size"));
}

void StdFont::setBold(bool bold)
{
    if (attributes_.Bold == bold)
        return;
    attributes_.Bold = bold;
    // Weight is changed as well because toQFont reads only Weight; only "Bold" is announced.
    attributes_.Weight = bold ? 700 : 400;
    emit FontChanged(QStringLiteral("Bold"));
}

void StdFont::setItalic(bool italic)
{
    if (attributes_.Italic == italic)
        return;
    attributes_.Italic = italic;
    emit FontChanged(QStringLiteral("Italic"));
}

void StdFont::setUnderline(bool underline)
{
    if (attributes_.Underline == underline)
        return;
    attributes_.Underline = underline;
    emit FontChanged(QStringLiteral("Underline"));
}

void StdFont::setStrikethrough(bool strikethrough)
{
    if (attributes_.Strikethrough == strikethrough)
        return;
    attributes_.Strikethrough = strikethrough;
    emit FontChanged(QStringLiteral("Strikethrough"));
}

void StdFont::setCharset(short charset)
{
    if (attributes_.Charset == charset)
        return;
    attributes_.Charset = charset;
    emit FontChanged(QStringLiteral("Charset"));
}

void StdFont::setWeight(short weight)
{
    if (attributes_.Weight == weight)
        return;
    attributes_.Weight = weight;
    // 600 is the same threshold fromQFont uses: 550 leaves Bold false, 600 sets it.
    attributes_.Bold = weight >= 600;
    emit FontChanged(QStringLiteral("Weight"));
}

void StdFont::setAttributes(const FontAttributes& attributes)
{
    if (attributes_ == attributes)
        return;
    attributes_ = attributes;
    // An empty name tells listeners that any attribute may have changed.
    emit FontChanged(QString());
}
