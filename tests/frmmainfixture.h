#pragma once

// Shared by the main-window tests: a recorded message box, a block file of
// our own, preview pictures of known sizes and a drop without a real drag.

#include "baza.h"
#include "droppicture.h"
#include "frmmain.h"
#include "leagueslot.h"
#include "messagebox.h"
#include "button_xp.h"
#include "tabstopdelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QSettings>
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
    bool question(QWidget*, const QString& text) override
    {
        questions.append(text);
        return answer;
    }

    QStringList informations;
    QStringList questions;
    bool answer = false;
    // Runs while the message would be on screen, to look at the windows then.
    std::function<void()> onInformation;
};

inline Baza::Bytes factoryBytes()
{
    Baza::Bytes bytes{};
    for (const LeagueSlot& slot : LeagueSlots)
        bytes.at(std::size_t(slot.index)) = slot.factoryValue;
    return bytes;
}

// Preview picture k is (40 + k) x (30 + k) pixels, so its size tells which one
// the preview shows.
inline QSize previewSize(int texture) { return {40 + texture, 30 + texture}; }

class MainWindowFixture {
public:
    MainWindowFixture()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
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
        return std::make_unique<frmMain>(frmMainSeams{dir.path(), &messages, [this] { ++endCalls; }});
    }

    // A sparse executable-shaped file with the block at its place and marker
    // bytes around it, so that a stray write shows in a whole-file compare.
    QString makeExe(const QString& name, const Baza::Bytes& block, qint64 size = qint64(Baza::BlockEnd) + 64)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("MZ", 2);
        f.seek(qint64(Baza::BlockPosition) - 2);
        f.write("\xAA", 1);
        f.write(reinterpret_cast<const char*>(block.data()), qint64(block.size()));
        f.write("\xBB", 1);
        f.resize(size);
        return path;
    }

    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QByteArray withBlock(QByteArray file, const Baza::Bytes& block)
    {
        file.replace(qsizetype(Baza::BlockPosition) - 1, qsizetype(block.size()),
                     QByteArray(reinterpret_cast<const char*>(block.data()), qsizetype(block.size())));
        return file;
    }

    static void drop(frmMain& window, const QMimeData& data)
    {
        DropPicture* target = window.Picture1();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent dropEvent(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropEvent);
    }

    static void dropFiles(frmMain& window, const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        drop(window, data);
    }

    QTemporaryDir dir;
    RecordedMessages messages;
    int endCalls = 0;
};
