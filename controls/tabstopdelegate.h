#pragma once

#include <QFont>
#include <QList>
#include <QMetaObject>
#include <QStyledItemDelegate>

#include <utility>

#include <functional>

class QAbstractItemModel;

// Draws list rows whose text holds tab characters as columns, as a classic
// list box with its tab stops set to the contents does: a run of tabs ends
// a field, and every row's n-th field starts at one column, just past the
// widest (n-1)-th field of all the rows of the list and a gap of one average
// character. So the fields line up in any font and at any display scale,
// whatever number of tabs a row puts between them, and the list is no wider
// than its widest row. The item's text is kept as it is (accessibility reads
// it). The row's fill, selection and focus frame are the style's own, and so
// is the text colour: a selected row's text is written in the colour the
// style itself would give it, which is not HighlightedText in every style.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~TabStopDelegate() override;

    // The fields of a row's text: the parts between runs of tabs.
    static QStringList fields(const QString& text);

    // The x offset of each column for these rows' fields, with textWidth
    // giving a field's width in pixels and gap the space after the widest.
    static QList<int> columnOffsets(const QList<QStringList>& rows, const std::function<int(const QString&)>& textWidth,
                                    int gap);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct ColourKey {
        const QStyle* style;
        const QWidget* widget;
        qint64 palette;
        int state;
        int features;
        bool operator==(const ColourKey&) const = default;
    };
    QColor textColour(const QStyle* style, const QStyleOptionViewItem& opt) const;

    // The column offsets of the rows of index's list, in this font.
    static QList<int> listColumns(const QModelIndex& index, const QFontMetrics& metrics);
    // The same, measured once and kept until the list's rows or the font
    // change: every row's paint and size hint need them, and measuring every
    // field of every row for each would cost a whole list's worth per row.
    const QList<int>& columnsFor(const QModelIndex& index, const QFont& font) const;
    void watch(const QAbstractItemModel* model) const;
    void unwatch() const;

    mutable const QAbstractItemModel* watched_ = nullptr;
    mutable QList<QMetaObject::Connection> connections_;
    mutable bool columnsValid_ = false;
    mutable QFont columnsFont_;
    mutable QList<int> columns_;
    // The text colour the style chose for each style, palette and state met.
    mutable QList<std::pair<ColourKey, QColor>> colours_;
};
