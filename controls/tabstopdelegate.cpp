#include "tabstopdelegate.h"

#include "textrecorder.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int TextMargin = 2;

// The colour the style writes this item's text in, selected or not, focused
// or not; the palette's own choice when the style draws no text.
QColor recordTextColour(const QStyle* style, QStyleOptionViewItem opt)
{
    // Styles differ here: most take HighlightedText for a selected item, the
    // Windows Vista style keeps the dark Text on its light selection. The
    // style draws the item onto a recorder, and the delegate writes its
    // columns in the colour the style chose.
    TextRecorder recorder(opt.rect.size());
    opt.rect.moveTopLeft(QPoint(0, 0));
    opt.text = QStringLiteral("x");
    {
        QPainter painter(&recorder);
        style->drawControl(QStyle::CE_ItemViewItem, &opt, &painter, opt.widget);
    }
    if (!recorder.texts().isEmpty())
        return recorder.texts().front().colour;
    return opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

int gapFor(const QFontMetrics& metrics)
{
    return std::max(1, metrics.averageCharWidth());
}

} // namespace

QStringList TabStopDelegate::fields(const QString& text)
{
    // A run of tabs ends a field, as a split at "\t+" would; done by hand,
    // since the first regular expression of a run costs the program a
    // library's worth of memory and its compilation.
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\t')
            continue;
        parts.append(text.mid(start, i - start));
        while (i + 1 < text.size() && text[i + 1] == u'\t')
            ++i;
        start = i + 1;
    }
    parts.append(text.mid(start));
    return parts;
}

QList<int> TabStopDelegate::columnOffsets(const QList<QStringList>& rows,
                                          const std::function<int(const QString&)>& textWidth, int gap)
{
    QList<int> offsets;
    for (qsizetype column = 0;; ++column) {
        int x = 0;
        bool used = false;
        for (const QStringList& row : rows) {
            if (column >= row.size())
                continue;
            used = true;
            if (column > 0)
                x = std::max(x, offsets[column - 1] + textWidth(row[column - 1]) + gap);
        }
        if (!used)
            return offsets;
        offsets.append(x);
    }
}

QList<int> TabStopDelegate::listColumns(const QModelIndex& index, const QFontMetrics& metrics)
{
    QList<QStringList> rows;
    if (const QAbstractItemModel* model = index.model()) {
        for (int row = 0; row < model->rowCount(index.parent()); ++row)
            rows.append(fields(model->index(row, index.column(), index.parent()).data().toString()));
    }
    return columnOffsets(
        rows, [&](const QString& field) { return metrics.horizontalAdvance(field); }, gapFor(metrics));
}

TabStopDelegate::~TabStopDelegate()
{
    unwatch();
}

const QList<int>& TabStopDelegate::columnsFor(const QModelIndex& index, const QFont& font) const
{
    if (index.model() != watched_)
        watch(index.model());
    if (!columnsValid_ || font != columnsFont_) {
        columns_ = listColumns(index, QFontMetrics(font));
        columnsFont_ = font;
        columnsValid_ = true;
    }
    return columns_;
}

// Any change of the model's rows may move a column.
void TabStopDelegate::watch(const QAbstractItemModel* model) const
{
    unwatch();
    watched_ = model;
    if (!model)
        return;
    const auto invalidate = [this] { columnsValid_ = false; };
    connections_ = {
        connect(model, &QAbstractItemModel::dataChanged, invalidate),
        connect(model, &QAbstractItemModel::modelReset, invalidate),
        connect(model, &QAbstractItemModel::layoutChanged, invalidate),
        connect(model, &QAbstractItemModel::rowsInserted, invalidate),
        connect(model, &QAbstractItemModel::rowsRemoved, invalidate),
        connect(model, &QAbstractItemModel::rowsMoved, invalidate),
        connect(model, &QObject::destroyed,
                [this] {
                    watched_ = nullptr;
                    columnsValid_ = false;
                    connections_.clear();
                }),
    };
}

void TabStopDelegate::unwatch() const
{
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    watched_ = nullptr;
    columnsValid_ = false;
}

// The style's choice depends on the style, the palette and the item's state,
// not on the row: it is learnt once for each of them that occurs (a handful:
// plain, selected, focused, inactive) and kept, so a row is drawn once.
QColor TabStopDelegate::textColour(const QStyle* style, const QStyleOptionViewItem& opt) const
{
    constexpr QStyle::State Relevant = QStyle::State_Selected | QStyle::State_Active | QStyle::State_Enabled
                                       | QStyle::State_HasFocus | QStyle::State_MouseOver;
    const ColourKey key{style, opt.widget, opt.palette.cacheKey(), int(opt.state & Relevant), int(opt.features)};
    for (const auto& [known, colour] : std::as_const(colours_))
        if (known == key)
            return colour;
    const QColor colour = recordTextColour(style, opt);
    colours_.append({key, colour});
    return colour;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    const QColor textColour = this->textColour(style, opt);
    const QStringList parts = fields(opt.text);
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QFontMetrics metrics(opt.font);
    const QList<int>& offsets = columnsFor(index, opt.font);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(textColour);
    const QRect area = opt.rect.adjusted(TextMargin, 0, 0, 0);
    for (qsizetype i = 0; i < parts.size() && i < offsets.size(); ++i)
        painter->drawText(area.adjusted(offsets[i], 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          parts[i]);
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QFontMetrics metrics(opt.font);
    const QStringList parts = fields(opt.text);
    const QList<int>& offsets = columnsFor(index, opt.font);
    const qsizetype last = std::min(parts.size(), offsets.size()) - 1;
    const int width = last < 0 ? 0 : offsets[last] + metrics.horizontalAdvance(parts[last]);
    return {width + 2 * TextMargin, metrics.height()};
}
