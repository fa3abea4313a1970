#pragma once

// Shared by the main-window tests: a recorded message box, a block file of
// our own, preview pictures of known sizes and a drop without a real drag.

#include "baza.h"
#include "droppicture.h"
#include "filedialog.h"
#include "frmmain.h"
#include "gamefile.h"
#include "leagueslot.h"
#include "messagebox.h"
#include "button_xp.h"
#include "tabstopdelegate.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

class RecordedMessages : public MessageBoxes {
public:
    void information(QWidget*, const QString& text) override
    {
        informations.append(text);
        if (onInformation)
            onInformation();
    }
    void warning(QWidget*, const QString& text) override { warnings.append(text); }
    bool question(QWidget*, const QString& text) override
    {
        questions.append(text);
        if (onQuestion)
            onQuestion();
        return answer;
    }

    QStringList informations;
    QStringList warnings;
    QStringList questions;
    bool answer = false;
    // Run while the message or the question would be on screen, to look at
    // the windows or change the files then.
    std::function<void()> onInformation;
    std::function<void()> onQuestion;
};

// Answers the file dialog with a path set beforehand (empty: Cancel) and
// records what it was asked.
class RecordedFileDialog : public FileDialogs {
public:
    QString openFile(QWidget*, const QString& title, const QString& folder, const QStringList& filters) override
    {
        ++calls;
        askedTitle = title;
        askedFolder = folder;
        askedFilters = filters;
        return answer;
    }

    QString answer;
    int calls = 0;
    QString askedTitle;
    QString askedFolder;
    QStringList askedFilters;
};

// Preview picture k is (40 + k) x (30 + k) pixels, so its size tells which one
// the preview shows.
inline QSize previewSize(int texture)
{
    return {40 + texture, 30 + texture};
}

class MainWindowFixture {
public:
    MainWindowFixture()
    {
        QDir(dir.path()).mkdir(QStringLiteral("Maps"));
        for (const MapTexture& texture : MapTextures) {
            QImage image(previewSize(texture.index), QImage::Format_RGB32);
            image.fill(QColor::fromHsv(texture.index * 30, 200, 200));
            QString name = QString::fromLatin1(texture.previewPicture.data(), qsizetype(texture.previewPicture.size()));
            name.replace(u'\\', u'/');
            image.save(dir.path() + name, "JPG");
        }
    }

    std::unique_ptr<frmMain> makeWindow()
    {
        return std::make_unique<frmMain>(frmMainSeams{dir.path(), &messages, [this] { ++endCalls; }, &fileDialog});
    }

    // A window that has loaded `block` from a dropped game.exe; gameExe() is
    // that file's path.
    std::unique_ptr<frmMain> loadedWindow(const Baza::Bytes& block = factoryBytes())
    {
        auto window = makeWindow();
        dropFiles(*window, {makeExe(QStringLiteral("game.exe"), block)});
        return window;
    }

    QString gameExe() const { return QDir::toNativeSeparators(dir.filePath(QStringLiteral("game.exe"))); }

    // A game file (gamefile.h) named name in the test's folder. The path has
    // native separators, as the window shows it.
    QString makeExe(const QString& name, const Baza::Bytes& block, qint64 size = GameFileSize)
    {
        const QString path = writeGameFile(dir.filePath(name), block, size);
        return path.isEmpty() ? path : QDir::toNativeSeparators(path);
    }

    // A drag entering the widget and dropped on it, as the window system
    // delivers them: to the nearest widget that takes drops. Returns whether
    // the drop was accepted; the window answers it from the event loop, as
    // soon as that runs next.
    static bool dropOn(QWidget* widget, const QMimeData& data, bool runEventLoop = true)
    {
        QWidget* target = widget;
        while (!target->acceptDrops() && !target->isWindow())
            target = target->parentWidget();
        const QPoint at = widget->mapTo(target, widget->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent dropEvent(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropEvent);
        if (runEventLoop)
            QCoreApplication::sendPostedEvents();
        return dropEvent.isAccepted();
    }

    static void drop(frmMain& window, const QMimeData& data) { dropOn(window.Picture1(), data); }

    static std::unique_ptr<QMimeData> filesData(const QStringList& paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        return data;
    }

    static void dropFiles(frmMain& window, const QStringList& paths) { drop(window, *filesData(paths)); }

    QTemporaryDir dir;
    // The windows read their settings from ini files in dir, never from the
    // user's own (on Windows the registry).
    ScopedIniSettings settings{dir.filePath(QStringLiteral("settings"))};
    RecordedMessages messages;
    RecordedFileDialog fileDialog;
    int endCalls = 0;
};
