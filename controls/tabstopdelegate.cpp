#include "tabstopdelegate.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>

#include <optional>

namespace {

constexpr int TextMargin = 2;

// A paint device that draws nothing and notes the pen of the first text drawn
// on it. Styles differ in the colour of a selected item's text (most take
// HighlightedText, the Windows Vista style keeps the dark Text on its light
// selection), so the delegate lets the style draw an item here and writes its
// tab-stop columns in the colour the style chose.
class TextPenProbe : public QPaintDevice {
public:
    explicit TextPenProbe(QSize size) : size_(size.expandedTo(QSize(1, 1))) {}

    QPaintEngine* paintEngine() const override { return &engine_; }
    std::optional<QColor> textColour() const { return engine_.textColour; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        std::optional<QColor> textColour;

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen)
                pen_ = state.pen();
        }
        void drawTextItem(const QPointF&, const QTextItem&) override
        {
            if (!textColour)
                textColour = pen_.color();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

    private:
        QPen pen_;
    };

    mutable Engine engine_;
    QSize size_;
};

// The colour the style writes this item's text in, selected or not, focused
// or not; the palette's own choice when the style draws no text.
QColor styleTextColour(const QStyle* style, QStyleOptionViewItem opt)
{
    TextPenProbe probe(opt.rect.size());
    opt.rect.moveTopLeft(QPoint(0, 0));
    opt.text = QStringLiteral("x");
    {
        QPainter painter(&probe);
        style->drawControl(QStyle::CE_ItemViewItem, &opt, &painter, opt.widget);
    }
    if (const auto colour = probe.textColour())
        return *colour;
    return opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

int gapFor(const QFontMetrics& metrics)
{
    return std::max(1, metrics.averageCharWidth());
}

} // namespace

QStringList TabStopDelegate::fields(const QString& text)
{
    static const QRegularExpression tabs(QStringLiteral("\t+"));
    return text.split(tabs);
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

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    const QColor textColour = styleTextColour(style, opt);
    const QStringList parts = fields(opt.text);
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QFontMetrics metrics(opt.font);
    const QList<int> offsets = listColumns(index, metrics);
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
    const QList<int> offsets = listColumns(index, metrics);
    const qsizetype last = std::min(parts.size(), offsets.size()) - 1;
    const int width = last < 0 ? 0 : offsets[last] + metrics.horizontalAdvance(parts[last]);
    return {width + 2 * TextMargin, metrics.height()};
}
