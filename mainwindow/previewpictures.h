#pragma once

#include <QPixmap>
#include <QString>

// Preview pictures, read from files when they are shown: a relative path as
// the slot tables give it ("\Maps\Europe.jpg", Windows separators), looked up
// beside the program and then in the installed data folder (DataPaths). A
// missing or unreadable picture gives a null pixmap; the caller then keeps
// whatever it showed before.
class PreviewPictures {
public:
    // An empty folder means the folder of the running executable.
    explicit PreviewPictures(QString programFolder = {});

    QString path(QStringView relative) const;
    QPixmap load(QStringView relative);

    // How many pictures were read from disk so far.
    int loadCount() const { return loads_; }

private:
    QString folder_;
    int loads_ = 0;
};
