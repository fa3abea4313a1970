#pragma once

#include "baza.h"

#include <QAbstractListModel>
#include <QListView>

#include <array>
#include <cstdint>
#include <optional>

// The slot table as the main window shows it: one row a slot over the record.
// The list shows its rows; the fields, spin buttons and preview take their
// values from it.
//
// Rows exist once a file was read into the record (before that the list is
// empty, though the slots can be edited). Until the table first holds a
// record, by a read or by the factory values, its values are blank, and blank
// stands for the factory value: the first edit gives every other slot its
// factory value.
class SlotTable : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        ValueRole = Qt::UserRole, // the record's byte, as it is
    };

    explicit SlotTable(Baza& record, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole: the list line.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // ValueRole only, a whole number from 0 to 255: as setValue.
    bool setData(const QModelIndex& index, const QVariant& value, int role = ValueRole) override;

    // The slot's value; nothing while the table is blank. Also before rows exist.
    std::optional<std::uint8_t> value(int slot) const;
    // Writes the value into the record's slot; the slot's row follows.
    void setValue(int slot, std::uint8_t value);
    // The record took a whole new table (a file read, the factory values):
    // every row follows it.
    void recordReplaced();
    // The factory value into every slot of the record, as a new table.
    void setFactoryValues();
    // The row of the slot shows the value without the record taking it (a
    // spin button moved while the window fills itself); the next write of
    // the slot, or of the whole record, ends that.
    void showInRow(int slot, int value);

private:
    int shownValue(int slot) const;

    Baza& record_;
    bool blank_ = true;
    std::array<std::optional<int>, Baza::BlockSize> shownInRow_{};
};

// The slot list: a view of the table that answers, like a list of items, how
// many rows it shows and each row's text.
class SlotList : public QListView {
    Q_OBJECT
public:
    class Row {
    public:
        QString text() const;

    private:
        friend class SlotList;
        const SlotList* list_ = nullptr;
        int row_ = 0;
    };

    explicit SlotList(QWidget* parent = nullptr);

    int count() const;
    // Null for a row the list does not show.
    const Row* item(int row) const;

private:
    std::array<Row, Baza::BlockSize> rows_{};
};
