#pragma once

#include <QPixmap>
#include <QString>

// Preview pictures, read from files when they are shown: a relative path as
// the slot tables give it ("\Maps\Europe.jpg", Windows separators), looked up
// beside the program and then in the installed data folder (DataPaths). A
// missing or unreadable picture gives a null pixmap. Each picture has a 2x
// drawing beside it (Europe@2x.jpg), which the preview box reads itself.
class PreviewPictures {
public:
    // An empty folder means the folder of the running executable.
    explicit PreviewPictures(QString programFolder = {});

    QString path(QStringView relative) const;
    // The picture and, in `file` when given, the path it was read from (or
    // looked for).
    QPixmap load(QStringView relative, QString* file = nullptr);

    // How many pictures were read from disk so far.
    int loadCount() const { return loads_; }

private:
    QString folder_;
    int loads_ = 0;
};
