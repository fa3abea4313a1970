#pragma once

#include <QFont>
#include <QMetaType>
#include <QObject>
#include <QString>

// The stored form of a font: what a property store keeps under "Font".
// Size is in points; Weight uses the 100..900 scale (400 normal, 700 bold).
struct FontAttributes {
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    short Charset = 0;
    short Weight = 400;

    static FontAttributes fromQFont(const QFont& font);
    QFont toQFont() const;

    friend bool operator==(const FontAttributes&, const FontAttributes&) = default;
};
Q_DECLARE_METATYPE(FontAttributes)

// A font object whose every attribute change is announced, so that a control
// holding it can redraw when a caller edits the object it was handed.
// Bold and Weight are kept consistent: Bold is Weight >= 600.
class StdFont : public QObject {
    Q_OBJECT

public:
    explicit StdFont(QObject* parent = nullptr);

    QString Name() const { return attributes_.Name; }
    void setName(const QString& name);
    double Size() const { return attributes_.Size; }
    void setSize(double points);
    bool Bold() const { return attributes_.Bold; }
    void setBold(bool bold);
    bool Italic() const { return attributes_.Italic; }
    void setItalic(bool italic);
    bool Underline() const { return attributes_.Underline; }
    void setUnderline(bool underline);
    bool Strikethrough() const { return attributes_.Strikethrough; }
    void setStrikethrough(bool strikethrough);
    short Charset() const { return attributes_.Charset; }
    void setCharset(short charset);
    short Weight() const { return attributes_.Weight; }
    void setWeight(short weight);

    const FontAttributes& attributes() const { return attributes_; }
    // Replaces every attribute with one notice (used when loading).
    void setAttributes(const FontAttributes& attributes);
    QFont toQFont() const { return attributes_.toQFont(); }

signals:
    // Raised after each attribute change; propertyName is the attribute's name.
    void FontChanged(const QString& propertyName);

private:
    FontAttributes attributes_;
};
