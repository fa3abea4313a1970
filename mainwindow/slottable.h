#pragma once

#include "baza.h"

#include <QAbstractListModel>
#include <QListView>

#include <cstdint>
#include <optional>

// The slot table as the main window shows it: one row a slot over the record.
// The list shows its rows; the window's fields, spin buttons and preview
// follow its dataChanged and modelReset.
//
// Rows exist once a file was read into the record (before that the list is
// empty, though the slots can be edited); they come and go only with a reset.
// Until the table first holds a record, by a read or by the factory values,
// its values are blank, and blank stands for the factory value: the first
// edit gives every other slot its factory value.
class SlotTable : public QAbstractListModel {
    Q_OBJECT
public:
    explicit SlotTable(Baza& record, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole: the list line.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The slot's value; nothing while the table is blank. Also before rows exist.
    std::optional<std::uint8_t> value(int slot) const;
    // Writes the value into the record's slot; the slot's row follows.
    void setValue(int slot, std::uint8_t value);
    // The record took a whole new table (a file read, the factory values):
    // every row follows it.
    void recordReplaced();
    // The factory value into every slot of the record, as a new table.
    void setFactoryValues();

private:
    Baza& record_;
    bool blank_ = true;
    bool rows_ = false;
};

// The slot list, a view of the table. A row may show a value the record does
// not hold (a spin button moved while the window fills itself): the list
// keeps it until the table writes that slot or takes a new record.
class SlotList : public QListView {
    Q_OBJECT
public:
    explicit SlotList(QWidget* parent = nullptr);

    void setTable(SlotTable* table);
    void showInRow(int slot, int value);

private:
    class Rows;
    Rows* rows_ = nullptr;
};
