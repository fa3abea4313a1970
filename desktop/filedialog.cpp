#include "filedialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <optional>
#include <vector>

#ifdef Q_OS_WIN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {

// Qt's file dialog keeps its own state (last folder, history, view, sidebar)
// in the settings of the organization "QtProject", which every Qt program of
// the user shares, and writes them whenever a dialog object is destroyed,
// native dialog or not; no option turns that off. Torvane writes no settings,
// so while one of these lives the dialog reads them as ever (and so starts
// where it always did), and afterwards they are put back exactly as they
// were: removed when they were not there before.
#ifdef Q_OS_WIN
// HKEY_CURRENT_USER\Software\QtProject\OrganizationDefaults\FileDialog.
class QtProjectTraces {
public:
    QtProjectTraces()
        : rootExisted_(keyExists(Root)), defaultsExisted_(keyExists(Defaults)), dialogExisted_(keyExists(Dialog))
    {
        if (dialogExisted_)
            leaveAlone_ = !readValues(values_);
    }

    ~QtProjectTraces()
    {
        // A key there that could not be read is not ours to remove or rewrite.
        if (leaveAlone_)
            return;
        if (!rootExisted_ || !defaultsExisted_ || !dialogExisted_) {
            RegDeleteTreeW(HKEY_CURRENT_USER, !rootExisted_ ? Root : !defaultsExisted_ ? Defaults : Dialog);
            return;
        }
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, Dialog, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) != ERROR_SUCCESS)
            return;
        std::vector<Value> current;
        readValues(current);
        for (const Value& now : current) {
            bool before = false;
            for (const Value& old : values_)
                before = before || old.name == now.name;
            if (!before)
                RegDeleteValueW(key, now.name.c_str());
        }
        for (const Value& old : values_)
            RegSetValueExW(key, old.name.c_str(), 0, old.type, old.data.data(), DWORD(old.data.size()));
        RegCloseKey(key);
    }

    QtProjectTraces(const QtProjectTraces&) = delete;
    QtProjectTraces& operator=(const QtProjectTraces&) = delete;

private:
    struct Value {
        std::wstring name;
        DWORD type = 0;
        std::vector<BYTE> data;
    };

    static constexpr const wchar_t* Root = L"Software\\QtProject";
    static constexpr const wchar_t* Defaults = L"Software\\QtProject\\OrganizationDefaults";
    static constexpr const wchar_t* Dialog = L"Software\\QtProject\\OrganizationDefaults\\FileDialog";

    // A key that is there but may not be read counts as there.
    static bool keyExists(const wchar_t* path)
    {
        HKEY key = nullptr;
        const LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key);
        if (status == ERROR_SUCCESS)
            RegCloseKey(key);
        return status == ERROR_SUCCESS || status == ERROR_ACCESS_DENIED;
    }

    // False when the key cannot be read.
    static bool readValues(std::vector<Value>& values)
    {
        values.clear();
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, Dialog, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        bool complete = true;
        DWORD count = 0, longestName = 0, longestData = 0;
        if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                             &longestData, nullptr, nullptr)
            == ERROR_SUCCESS) {
            for (DWORD i = 0; i < count; ++i) {
                std::wstring name(longestName + 1, L'\0');
                std::vector<BYTE> data(longestData);
                DWORD nameLength = DWORD(name.size());
                DWORD dataLength = DWORD(data.size());
                Value value;
                if (RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &value.type, data.data(), &dataLength)
                    != ERROR_SUCCESS) {
                    complete = false;
                    continue;
                }
                value.name.assign(name.data(), nameLength);
                value.data.assign(data.begin(), data.begin() + dataLength);
                values.push_back(std::move(value));
            }
        } else {
            complete = false;
        }
        RegCloseKey(key);
        return complete;
    }

    bool rootExisted_;
    bool defaultsExisted_;
    bool dialogExisted_;
    bool leaveAlone_ = false;
    std::vector<Value> values_;
};
#else
// The file QtProject.conf in the user's configuration folder.
class QtProjectTraces {
public:
    QtProjectTraces()
        : file_(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject")).fileName()),
          folderExisted_(QFileInfo(file_).absoluteDir().exists())
    {
        const QFileInfo info(file_);
        const bool existed = info.exists() || info.isSymLink();
        QFile f(file_);
        if (existed && f.open(QIODevice::ReadOnly))
            contents_ = f.readAll();
        // Something stands there that cannot be read (no permission, a link
        // to nowhere, a folder): it is not ours to remove or rewrite.
        leaveAlone_ = existed && !contents_;
    }

    ~QtProjectTraces()
    {
        if (leaveAlone_)
            return;
        if (!contents_) {
            QFile::remove(file_);
            if (!folderExisted_)
                QDir().rmdir(QFileInfo(file_).absolutePath());
            return;
        }
        QFile current(file_);
        if (current.open(QIODevice::ReadOnly) && current.readAll() == *contents_)
            return;
        QSaveFile f(file_);
        if (f.open(QIODevice::WriteOnly) && f.write(*contents_) == contents_->size())
            f.commit();
    }

    QtProjectTraces(const QtProjectTraces&) = delete;
    QtProjectTraces& operator=(const QtProjectTraces&) = delete;

private:
    QString file_;
    bool folderExisted_;
    bool leaveAlone_ = false;
    std::optional<QByteArray> contents_;
};
#endif

} // namespace

QString QtFileDialog::openFile(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters)
{
    const QtProjectTraces traces;
    return QFileDialog::getOpenFileName(parent, title, folder, filters.join(QStringLiteral(";;")));
}
