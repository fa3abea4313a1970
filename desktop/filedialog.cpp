#include "filedialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <filesystem>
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
        if (leaveAlone_ && info.isSymLink())
            noteLink();
    }

    ~QtProjectTraces()
    {
        if (leaveAlone_) {
            if (link_)
                restoreLink();
            return;
        }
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
    // A link that cannot be read through (to itself, to nowhere) is still
    // written through by Qt: its missing target is created, or a link that
    // cannot be resolved is replaced by a file. What it names, and the first
    // folder on the way there that is missing, so both can be undone.
    void noteLink()
    {
        std::error_code error;
        const std::filesystem::path path = QFile::encodeName(file_).toStdString();
        const std::filesystem::path named = std::filesystem::read_symlink(path, error);
        if (error)
            return;
        link_ = named;
        target_ = (path.parent_path() / named).lexically_normal();
        targetExisted_ = std::filesystem::exists(std::filesystem::symlink_status(target_, error));
        for (std::filesystem::path folder = target_.parent_path(); !folder.empty() && folder != folder.root_path();
             folder = folder.parent_path()) {
            if (std::filesystem::exists(std::filesystem::symlink_status(folder, error)))
                break;
            firstMissing_ = folder;
        }
    }

    void restoreLink()
    {
        std::error_code error;
        const std::filesystem::path path = QFile::encodeName(file_).toStdString();
        // A target Qt created, and the folders it made for it; a link to
        // itself has no target apart from itself.
        if (!targetExisted_ && target_ != path.lexically_normal()
            && std::filesystem::is_regular_file(std::filesystem::symlink_status(target_, error))) {
            std::filesystem::remove(target_, error);
            // Empty folders only, from the inside out.
            for (std::filesystem::path folder = target_.parent_path(); !firstMissing_.empty();
                 folder = folder.parent_path()) {
                if (!std::filesystem::remove(folder, error) || folder == firstMissing_)
                    break;
            }
        }
        const std::filesystem::file_status now = std::filesystem::symlink_status(path, error);
        if (std::filesystem::is_symlink(now) && std::filesystem::read_symlink(path, error) == *link_)
            return;
        // Only a plain file Qt put in the link's place is taken away.
        if (std::filesystem::exists(now) && !std::filesystem::is_regular_file(now))
            return;
        std::filesystem::remove(path, error);
        std::filesystem::create_symlink(*link_, path, error);
    }

    QString file_;
    bool folderExisted_;
    bool leaveAlone_ = false;
    std::optional<QByteArray> contents_;
    std::optional<std::filesystem::path> link_; // what the unreadable link named, as it was written
    std::filesystem::path target_;              // that, as an absolute path
    bool targetExisted_ = true;
    std::filesystem::path firstMissing_; // the outermost folder of target_ that was missing
};
#endif

} // namespace

QString QtFileDialog::openFile(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters)
{
    const QtProjectTraces traces;
    return QFileDialog::getOpenFileName(parent, title, folder, filters.join(QStringLiteral(";;")));
}
