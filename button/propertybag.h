#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The stored settings of one control instance: named, typed values. Keys
// match without regard to case; entries keep the order of their last write;
// a value equal to its default is not stored.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& key, const QVariant& defaultValue) const;
    // Stores value under key, or removes the key when value equals defaultValue.
    void WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue);

    bool contains(const QString& key) const { return indexOf(key) >= 0; }
    QStringList keys() const;

private:
    struct Entry {
        QString key;
        QVariant value;
    };
    int indexOf(const QString& key) const;

    QList<Entry> entries_;
};
