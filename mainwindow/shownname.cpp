/*
 * Converts between paths and display text: pathText and nativePath move between std::filesystem
 * and QString in the platform's encoding, and shownName escapes characters that could break a
 * message's lines or reorder its text.
 */
#include "shownname.h"

#include <QFile>
#include <QList>

namespace {

bool needsEscape(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
           || (c >= 0x2028 && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069)
           // A half of a UTF-16 pair alone (a name that was not valid text).
           || (c >= 0xD800 && c <= 0xDFFF);
}

} // namespace

QString shownName(const QString& name)
{
    QString shown;
    shown.reserve(name.size());
    for (const uint code : name.toUcs4()) {
        const auto c = char32_t(code);
        if (!needsEscape(c))
            shown.append(QString::fromUcs4(&c, 1));
        else
            shown.append((c < 0x100 ? QStringLiteral("\\x") : QStringLiteral("\\u"))
                         + QString::number(uint(c), 16).toUpper().rightJustified(c < 0x100 ? 2 : 4, u'0'));
    }
    return shown;
}

QString pathText(const std::filesystem::path& path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

std::filesystem::path nativePath(const QString& text)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}
