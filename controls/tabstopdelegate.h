#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Draws list rows whose text holds tab characters as columns at fixed tab
// stops, as a classic list box does: a stop every eight average character
// widths, and each tab moves to the next stop after the text before it. The
// row's fill, selection and focus frame are the style's own, and so is the
// text colour: a selected row's text is written in the colour the style
// itself would give it, which is not HighlightedText in every style.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int AverageCharsPerTab = 8;

    // The x offset of each tab-separated part of text, with textWidth giving a
    // part's width in pixels.
    static QList<int> partOffsets(const QString& text, const std::function<int(const QString&)>& textWidth,
                                  int tabWidth);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
