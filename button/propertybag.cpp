#include "propertybag.h"

int PropertyBag::indexOf(const QString& key) const
{
    for (int i = 0; i < entries_.size(); ++i) {
        if (entries_[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString& key, const QVariant& defaultValue) const
{
    const int i = indexOf(key);
    return i < 0 ? defaultValue : entries_[i].value;
}

void PropertyBag::WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    const int i = indexOf(key);
    if (value == defaultValue) {
        // A bag written again must not keep a stale non-default value.
        if (i >= 0)
            entries_.removeAt(i);
        return;
    }
    if (i < 0) {
        entries_.append({key, value});
        return;
    }
    // A rewritten entry moves to the end, keeping the spelling it was stored
    // with: saving a control into the same bag again then still leaves its
    // keys in the order the control writes them, even when a key that was
    // at its default before comes first in that order.
    Entry entry = entries_.takeAt(i);
    entry.value = value;
    entries_.append(entry);
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const Entry& e : entries_)
        result << e.key;
    return result;
}
