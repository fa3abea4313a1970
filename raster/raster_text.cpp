// DrawTextEx: our own line layout and prefix handling; glyphs by QPainter.
#include "raster.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace raster {

namespace {

// The text as shown, with a flag per shown character for the prefix underline.
struct ShownText {
    QString text;
    // Holds one flag per character of text, at the same index, so a line's slice of text finds its
    // flags at the same offsets.
    std::vector<bool> underlined;
};

// Walks the text once. A lone '&' is skipped and marks the next shown character; "&&" appends a
// single '&'; a '&' at the very end is dropped because the loop ends with the mark unused. The
// '\r' of "\r\n" is dropped even when prefixes are off. Example: "Sa&ve && Exit" becomes "Save &
// Exit" with only 'v' underlined.
ShownText resolvePrefixes(const QString& text, bool processPrefixes)
{
    ShownText shown;
    shown.text.reserve(text.size());
    bool underlineNext = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (processPrefixes && c == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                ++i; // "&&" shows one '&', not underlined
            } else {
                underlineNext = true;
                continue;
            }
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            continue;
        }
        shown.text.append(c);
        shown.underlined.push_back(underlineNext && c != u'&');
        underlineNext = false;
    }
    return shown;
}

// Offsets into the shown text (after prefix resolution), not into the caller's text.
struct Line {
    qsizetype start;
    qsizetype length;
};

// Only the space character counts; tabs are treated as word characters.
qsizetype skipSpaces(const QString& s, qsizetype pos, qsizetype end)
{
    while (pos < end && s.at(pos) == u' ')
        ++pos;
    return pos;
}

qsizetype skipWord(const QString& s, qsizetype pos, qsizetype end)
{
    while (pos < end && s.at(pos) != u' ')
        ++pos;
    return pos;
}

// Greedy wrapping of one paragraph [begin, end) at spaces. The first word
// of every line is taken whatever its width; spaces where a line breaks
// belong to no line.
void wrapParagraph(const QString& s, qsizetype begin, qsizetype end, const QFontMetrics& metrics, int width,
                   std::vector<Line>& lines)
{
    qsizetype pos = begin;
    do {
        // The first word is taken whatever its width. Spaces at the very start of a paragraph stay
        // in its first line, because pos has not skipped them.
        qsizetype lineEnd = skipWord(s, skipSpaces(s, pos, end), end);
        while (lineEnd < end) {
            const qsizetype wordStart = skipSpaces(s, lineEnd, end);
            if (wordStart == end)
                break;
            const qsizetype wordEnd = skipWord(s, wordStart, end);
            // Measures the whole candidate line from pos, inner spaces included, so a negative
            // width gives one word per line.
            if (metrics.horizontalAdvance(s.mid(pos, wordEnd - pos)) > width)
                break;
            lineEnd = wordEnd;
        }
        lines.push_back({pos, lineEnd - pos});
        // Skipping here drops the spaces at a break. Trailing spaces after the last word are
        // dropped the same way after the break at 563.
        pos = skipSpaces(s, lineEnd, end);
    } while (pos < end);
}

// Empty text gives no lines, hence height 0. With TextSingleLine any '\n' stays inside the one
// line.
std::vector<Line> layoutLines(const QString& s, unsigned format, const QFontMetrics& metrics, int width)
{
    std::vector<Line> lines;
    if (s.isEmpty())
        return lines;
    if (format & TextSingleLine) {
        lines.push_back({0, s.size()});
        return lines;
    }
    qsizetype begin = 0;
    while (true) {
        qsizetype end = s.indexOf(u'\n', begin);
        if (end < 0)
            end = s.size();
        // An empty paragraph still yields an empty line that takes a full height: "a\n" gives the
        // lines "a" and "".
        if ((format & TextWordBreak) && end > begin)
            wrapParagraph(s, begin, end, metrics, width, lines);
        else
            lines.push_back({begin, end - begin});
        if (end == s.size())
            break;
        begin = end + 1;
    }
    return lines;
}

void drawLines(Surface& surface, const ShownText& shown, const std::vector<Line>& lines, const QFontMetrics& metrics,
               int firstTop, int left, int width, bool centre)
{
    struct Underline {
        int x;
        int y;
        int width;
    };
    // Underlines are collected and drawn only after the painter's block ends, so the painter has
    // finished with the image before fillRect writes its scanlines.
    std::vector<Underline> underlines;
    {
        // The image carries the surface's scale: the painter works in logical
        // pixels and draws the glyphs at device resolution.
        QPainter painter(&surface.image());
        painter.setFont(surface.font());
        painter.setPen(QColor::fromRgb(surface.textColor().toQRgb()));
        int top = firstTop;
        for (const Line& line : lines) {
            const QString text = shown.text.mid(line.start, line.length);
            const int lineWidth = metrics.horizontalAdvance(text);
            const int x = centre ? left + (width - lineWidth) / 2 : left;
            const int baseline = top + metrics.ascent();
            painter.drawText(x, baseline, text);
            for (qsizetype i = 0; i < line.length; ++i) {
                if (shown.underlined[std::size_t(line.start + i)])
                    underlines.push_back({x + metrics.horizontalAdvance(text.left(i)),
                                          baseline + metrics.underlinePos(), metrics.horizontalAdvance(text.at(i))});
            }
            top += metrics.height();
        }
    }
    // At least one logical pixel thick, even when the font reports a line width of 0.
    const int thickness = std::max(1, metrics.lineWidth());
    for (const Underline& u : underlines)
        fillRect(surface, {u.x, u.y, u.x + u.width, u.y + thickness}, surface.textColor());
}

// QPainter may leave anti-aliased greys; a monochrome surface keeps only
// black and white.
void restoreMonochrome(Surface& surface)
{
    // Maps every pixel of the image, not just the text area, through the luminance rule; pixels
    // already black or white keep their value.
    QImage& image = surface.image();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = surface.storedValue(Colour::fromQRgb(line[x]));
    }
}

} // namespace

int drawTextEx(Surface& surface, const QString& text, Rect& rect, unsigned format, DrawTextParams* params)
{
    if (surface.isNull())
        return 0;
    const QFontMetrics metrics(surface.font(), &surface.image());
    const int average = metrics.averageCharWidth();
    // Margins are whole average character widths: a margin of 2 with an average width of 7 is 14
    // pixels.
    const int leftMargin = params ? params->iLeftMargin * average : 0;
    const int rightMargin = params ? params->iRightMargin * average : 0;
    // May be zero or negative; wrapping then puts one word on each line.
    const int width = rect.width() - leftMargin - rightMargin;

    const ShownText shown = resolvePrefixes(text, !(format & TextNoPrefix));
    const std::vector<Line> lines = layoutLines(shown.text, format, metrics, width);
    const int textHeight = int(lines.size()) * metrics.height();
    if (params)
        params->uiLengthDrawn = unsigned(text.size());

    if (format & TextCalcRect) {
        int widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(shown.text.mid(line.start, line.length)));
        rect.right = rect.left + leftMargin + widest + rightMargin;
        rect.bottom = rect.top + textHeight;
        return textHeight;
    }

    int top = rect.top;
    if ((format & TextSingleLine) && (format & TextVCenter))
        top += (rect.height() - textHeight) / 2;
    drawLines(surface, shown, lines, metrics, top, rect.left + leftMargin, width, format & TextCenter);
    if (surface.isMonochrome())
        restoreMonochrome(surface);
    return textHeight;
}

} // namespace raster
