/*
 * Checks PreviewPictures on its own. A stored backslash path resolves under the given program
 * folder. Loading a real picture returns its size, while an undecodable or missing file gives a
 * null image and still counts as a load attempt.
 */
#include "previewpictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The map previews, found in the program's folder and loaded on demand.
class tst_PreviewPictures : public QObject {
    Q_OBJECT
private slots:
    void previewPathUsesProgramFolder();
    void previewLoadsAndToleratesMissingFiles();
};

void tst_PreviewPictures::previewPathUsesProgramFolder()
{
    const PreviewPictures pictures(QStringLiteral("/opt/torvane"));
    QCOMPARE(pictures.path(u"\\Maps\\France.jpg"), QStringLiteral("/opt/torvane/Maps/France.jpg"));
}

void tst_PreviewPictures::previewLoadsAndToleratesMissingFiles()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Maps")));
    QImage image(31, 17, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // A real 31 by 17 JPEG sits next to a file with a picture's name but text inside; World.jpg is
    // never created.
    QVERIFY(image.save(dir.filePath(QStringLiteral("Maps/Europe.jpg")), "JPG"));
    QFile junk(dir.filePath(QStringLiteral("Maps/Asia.jpg")));
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a picture") > 0);
    junk.close();

    PreviewPictures pictures(dir.path());
    QCOMPARE(pictures.load(u"\\Maps\\Europe.jpg").size(), QSize(31, 17));
    QVERIFY(pictures.load(u"\\Maps\\Asia.jpg").isNull());
    QVERIFY(pictures.load(u"\\Maps\\World.jpg").isNull());
    // All three calls count, the two failed ones included.
    QCOMPARE(pictures.loadCount(), 3);
}

QTEST_MAIN(tst_PreviewPictures)
#include "tst_previewpictures.moc"
