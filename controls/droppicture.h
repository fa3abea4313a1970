#pragma once

#include "picturebox.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>

#include <filesystem>

class QDropEvent;
class QMimeData;

// A picture box that takes drops from the desktop. It accepts a drag only as
// a copy or a link, never as a move, so that no file manager deletes what
// was dropped.
class DropPicture : public PictureBox {
    Q_OBJECT
public:
    explicit DropPicture(QWidget* parent = nullptr);

    // A block of the start screen's words, painted over the picture in the
    // user's language. The text's lines take `rows` rows, `lineHeight` apart,
    // the first one `box` in the picture's logical pixels. Lines beyond the
    // last row join it, and a row too narrow for its line elides it.
    struct Words {
        QString text;
        QRect box;
        int rows = 1;
        int lineHeight = 0;
        QFont font;
        QColor colour;
        Qt::Alignment alignment;
    };

    // Where the start screen's words stand: the layout file that the picture
    // was drawn from (see assets/art/startscreen.json), read the first time
    // the words are drawn or asked for, so that a start screen hidden before
    // its first frame never reads it. No words when it cannot be read.
    void setStartLayout(const QString& file);

    // The start screen's words over the picture, off until asked for.
    void setStartWords(bool shown);
    bool startWords() const { return startWords_; }
    // The words in the current language, in the places of the layout.
    QList<Words> startScreenWords() const;

    // The local file's path when the payload names exactly one local file,
    // else an empty path. On POSIX the path holds the name's own bytes, so
    // that a name that is not valid UTF-8 still opens.
    static std::filesystem::path singleLocalFile(const QMimeData* data);

    // The drag handling of every widget that takes a dropped file. A drag is
    // taken whatever it carries, so that a wrong payload can be answered; the
    // drop itself is accepted only when it names exactly one local file,
    // which takeDrop returns (an empty path when it refused the drop).
    static void acceptDrag(QDropEvent* event);
    static std::filesystem::path takeDrop(QDropEvent* event);

signals:
    // Raised inside the drop, with the file or, for a refused drop, an empty
    // path. A receiver that opens a window must wait for the event loop:
    // until the drop returns, the dragging program waits for its answer.
    void dropped(const std::filesystem::path& file);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct WordsPlace {
        QString name;
        Words words; // all but the text
    };

    void readStartLayout() const;

    bool startWords_ = false;
    // The layout file until it is read, and what it placed.
    mutable QString startLayout_;
    mutable QList<WordsPlace> startPlaces_;
};
