#include "slottable.h"

#include "leagueslot.h"

#include <QIdentityProxyModel>

#include <array>

SlotTable::SlotTable(Baza& record, QObject* parent) : QAbstractListModel(parent), record_(record)
{
}

int SlotTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !rows_ ? 0 : SlotCount;
}

QVariant SlotTable::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || role != Qt::DisplayRole)
        return {};
    return QString::fromStdString(listLine(index.row(), record_.slot(index.row())));
}

std::optional<std::uint8_t> SlotTable::value(int slot) const
{
    if (blank_)
        return std::nullopt;
    return record_.slot(slot);
}

void SlotTable::setValue(int slot, std::uint8_t value)
{
    if (blank_) {
        for (const LeagueSlot& row : LeagueSlots)
            record_.setSlot(row.index, row.factoryValue);
        blank_ = false;
    }
    record_.setSlot(slot, value);
    if (slot < rowCount())
        emit dataChanged(index(slot), index(slot), {Qt::DisplayRole});
}

void SlotTable::setFactoryValues()
{
    for (const LeagueSlot& row : LeagueSlots)
        record_.setSlot(row.index, row.factoryValue);
    recordReplaced();
}

void SlotTable::recordReplaced()
{
    beginResetModel();
    blank_ = false;
    rows_ = record_.Loaded();
    endResetModel();
}

// The table's rows, with the values the list shows of its own in their place.
class SlotList::Rows : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.isValid() && shown_.at(std::size_t(index.row())))
            return QString::fromStdString(listLine(index.row(), unsigned(*shown_.at(std::size_t(index.row())))));
        return QIdentityProxyModel::data(index, role);
    }

    void show(int slot, std::optional<int> value)
    {
        shown_.at(std::size_t(slot)) = value;
        emit dataChanged(index(slot, 0), index(slot, 0), {Qt::DisplayRole});
    }

    void forget(int first, int last)
    {
        for (int slot = first; slot <= last; ++slot)
            shown_.at(std::size_t(slot)).reset();
    }

    void forgetAll() { shown_.fill(std::nullopt); }

private:
    std::array<std::optional<int>, SlotCount> shown_{};
};

SlotList::SlotList(QWidget* parent) : QListView(parent), rows_(new Rows(this))
{
}

// What the list showed of its own goes before the table's change reaches the
// rows, so that nobody told of the change reads the old value.
void SlotList::setTable(SlotTable* table)
{
    connect(table, &QAbstractItemModel::dataChanged, rows_,
            [this](const QModelIndex& first, const QModelIndex& last) { rows_->forget(first.row(), last.row()); });
    connect(table, &QAbstractItemModel::modelAboutToBeReset, rows_, [this] { rows_->forgetAll(); });
    rows_->setSourceModel(table);
    setModel(rows_);
}

// A row that shows the record's own value holds nothing of its own.
void SlotList::showInRow(int slot, int value)
{
    const QModelIndex row = rows_->index(slot, 0);
    if (!row.isValid())
        return;
    const auto* table = static_cast<const SlotTable*>(rows_->sourceModel());
    rows_->show(slot, table->value(slot) == value ? std::nullopt : std::optional<int>(value));
}
