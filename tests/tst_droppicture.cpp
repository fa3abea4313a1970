#include "droppicture.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

// What the drop target takes from a drag: one local file, or nothing.
class tst_DropPicture : public QObject {
    Q_OBJECT
private slots:
    void singleLocalFile_data();
    void singleLocalFile();
};

void tst_DropPicture::singleLocalFile_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    const QUrl exe = QUrl::fromLocalFile(QStringLiteral("/tmp/game.exe"));
    QTest::newRow("one local file") << QList<QUrl>{exe} << QString() << QStringLiteral("/tmp/game.exe");
    QTest::newRow("two files") << QList<QUrl>{exe, QUrl::fromLocalFile(QStringLiteral("/tmp/b.exe"))} << QString()
                               << QString();
    QTest::newRow("no file") << QList<QUrl>{} << QString() << QString();
    QTest::newRow("text payload") << QList<QUrl>{} << QStringLiteral("/tmp/game.exe") << QString();
    QTest::newRow("remote address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/game.exe"))} << QString()
                                    << QString();
}

void tst_DropPicture::singleLocalFile()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QString, file);
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    QCOMPARE(DropPicture::singleLocalFile(&data), file);
}

QTEST_MAIN(tst_DropPicture)
#include "tst_droppicture.moc"
