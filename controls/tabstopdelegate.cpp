#include "tabstopdelegate.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int TextMargin = 2;

int tabWidthFor(const QFontMetrics& metrics)
{
    return std::max(1, metrics.averageCharWidth() * TabStopDelegate::AverageCharsPerTab);
}

} // namespace

QList<int> TabStopDelegate::partOffsets(const QString& text, const std::function<int(const QString&)>& textWidth,
                                        int tabWidth)
{
    QList<int> offsets;
    int x = 0;
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        offsets.append(x);
        x += textWidth(parts[i]);
        if (i + 1 < parts.size())
            x = (x / tabWidth + 1) * tabWidth;
    }
    return offsets;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QFontMetrics metrics(opt.font);
    const QList<int> offsets = partOffsets(
        text, [&](const QString& part) { return metrics.horizontalAdvance(part); }, tabWidthFor(metrics));
    const QStringList parts = text.split(QLatin1Char('\t'));
    const bool selected = opt.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect area = opt.rect.adjusted(TextMargin, 0, 0, 0);
    for (qsizetype i = 0; i < parts.size(); ++i)
        painter->drawText(area.adjusted(offsets[i], 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          parts[i]);
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QFontMetrics metrics(opt.font);
    const QString text = opt.text;
    const QList<int> offsets = partOffsets(
        text, [&](const QString& part) { return metrics.horizontalAdvance(part); }, tabWidthFor(metrics));
    const int width = offsets.last() + metrics.horizontalAdvance(text.section(QLatin1Char('\t'), -1));
    return {width + 2 * TextMargin, metrics.height()};
}
