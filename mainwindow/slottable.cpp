#include "slottable.h"

#include "leagueslot.h"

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
// The table's rows change only with a reset, so a reset and dataChanged are
// all there is to pass on. (A QIdentityProxyModel would do as much, but its
// twenty string-matched connections cost a hundredth of the window's start.)
class SlotList::Rows : public QAbstractListModel {
public:
    Rows(SlotTable* table, QObject* parent) : QAbstractListModel(parent), table_(table)
    {
        // What the list showed of its own goes before the table's change is
        // passed on, so that nobody told of the change reads the old value.
        connect(table, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                    for (int slot = first.row(); slot <= last.row(); ++slot)
                        shown_.at(std::size_t(slot)).reset();
                    emit dataChanged(index(first.row()), index(last.row()), roles);
                });
        connect(table, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            beginResetModel();
            shown_.fill(std::nullopt);
        });
        connect(table, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : table_->rowCount(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const std::optional<int>& shown = shown_.at(std::size_t(index.row()));
        if (role == Qt::DisplayRole && shown)
            return QString::fromStdString(listLine(index.row(), unsigned(*shown)));
        return table_->index(index.row()).data(role);
    }

    // A row that shows the record's own value holds nothing of its own.
    void show(int slot, int value)
    {
        if (slot < 0 || slot >= rowCount())
            return;
        shown_.at(std::size_t(slot)) = table_->value(slot) == value ? std::nullopt : std::optional<int>(value);
        emit dataChanged(index(slot), index(slot), {Qt::DisplayRole});
    }

private:
    SlotTable* table_;
    std::array<std::optional<int>, SlotCount> shown_{};
};

SlotList::SlotList(QWidget* parent) : QListView(parent)
{
}

void SlotList::setTable(SlotTable* table)
{
    delete rows_;
    rows_ = new Rows(table, this);
    setModel(rows_);
}

void SlotList::showInRow(int slot, int value)
{
    if (rows_)
        rows_->show(slot, value);
}
