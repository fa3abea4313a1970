#include "slottable.h"

#include "leagueslot.h"

SlotTable::SlotTable(Baza& record, QObject* parent) : QAbstractListModel(parent), record_(record)
{
}

int SlotTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !record_.Loaded() ? 0 : SlotCount;
}

QVariant SlotTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int slot = index.row();
    switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(listLine(slot, unsigned(shownValue(slot))));
    case ValueRole: return int(record_.slot(slot));
    default: return {};
    }
}

bool SlotTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (role != ValueRole || !index.isValid() || index.row() >= rowCount() || !isNumber || number < 0 || number > 255)
        return false;
    setValue(index.row(), std::uint8_t(number));
    return true;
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
    shownInRow_.at(std::size_t(slot)).reset();
    if (slot < rowCount())
        emit dataChanged(index(slot), index(slot));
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
    shownInRow_.fill(std::nullopt);
    endResetModel();
}

void SlotTable::showInRow(int slot, int value)
{
    if (slot >= rowCount())
        return;
    // A row that shows the record's own value holds nothing of its own.
    if (value == record_.slot(slot))
        shownInRow_.at(std::size_t(slot)).reset();
    else
        shownInRow_.at(std::size_t(slot)) = value;
    emit dataChanged(index(slot), index(slot), {Qt::DisplayRole});
}

int SlotTable::shownValue(int slot) const
{
    return shownInRow_.at(std::size_t(slot)).value_or(record_.slot(slot));
}

QString SlotList::Row::text() const
{
    return list_->model()->index(row_, 0).data().toString();
}

SlotList::SlotList(QWidget* parent) : QListView(parent)
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].list_ = this;
        rows_[i].row_ = int(i);
    }
}

int SlotList::count() const
{
    return model() ? model()->rowCount() : 0;
}

const SlotList::Row* SlotList::item(int row) const
{
    return row >= 0 && row < count() && std::size_t(row) < rows_.size() ? &rows_[std::size_t(row)] : nullptr;
}
