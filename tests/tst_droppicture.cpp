/*
 * Tests two services of DropPicture. singleLocalFile reads a drag's QMimeData and yields a
 * filesystem path only when the URLs hold exactly one local file; every other case yields an empty
 * path. startScreenWords reads the JSON file named by setStartLayout on its first call, keeps that
 * result, and reads again only after setStartLayout is called again.
 */
#include "droppicture.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// What the drop target takes from a drag: one local file, or nothing; where
// its start screen's words stand.
class tst_DropPicture : public QObject {
    Q_OBJECT
private slots:
    void singleLocalFile_data();
    void singleLocalFile();
    void startLayoutIsReadOnceWhenFirstNeeded();
};

void tst_DropPicture::singleLocalFile_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("file"); // the path, UTF-8 (on POSIX its bytes)
    const QUrl exe = QUrl::fromLocalFile(QStringLiteral("/tmp/game.exe"));
    QTest::newRow("one local file") << QList<QUrl>{exe} << QString() << QByteArray("/tmp/game.exe");
    // Two files are refused outright; the first one is not picked.
    QTest::newRow("two files") << QList<QUrl>{exe, QUrl::fromLocalFile(QStringLiteral("/tmp/b.exe"))} << QString()
                               << QByteArray();
    QTest::newRow("no file") << QList<QUrl>{} << QString() << QByteArray();
    // A path given as plain text is ignored: only URLs are looked at.
    QTest::newRow("text payload") << QList<QUrl>{} << QStringLiteral("/tmp/game.exe") << QByteArray();
    QTest::newRow("remote address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/game.exe"))} << QString()
                                    << QByteArray();
    QTest::newRow("a name in UTF-8") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/gra \u00f3.exe"))}
                                     << QString() << QByteArray("/tmp/gra \xc3\xb3.exe");
    // fromLocalFile keeps "%25" and "#" literal, so the path must keep them undecoded.
    QTest::newRow("a name with a percent sign and a hash")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/50%25 #1.exe"))} << QString()
        << QByteArray("/tmp/50%25 #1.exe");
#ifndef Q_OS_WIN
    // The URL's %FF decodes to the raw byte 0xFF, which no QString holds; the path keeps the
    // native bytes as they are.
    QTest::newRow("a name that is not UTF-8") << QList<QUrl>{QUrl(QStringLiteral("file:///tmp/gra%FF%20x.exe"))}
                                              << QString() << QByteArray("/tmp/gra\xff x.exe");
#endif
}

void tst_DropPicture::singleLocalFile()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QByteArray, file);
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    const std::filesystem::path path = DropPicture::singleLocalFile(&data);
#ifdef Q_OS_WIN
    // On Windows the native path is a wide string with backslashes, so the expected value is
    // converted to match.
    QCOMPARE(QString::fromStdWString(path.native()), QDir::toNativeSeparators(QString::fromUtf8(file)));
#else
    QCOMPARE(QByteArray::fromStdString(path.native()), file);
#endif
}

namespace {

bool writeLayout(const QString& path, const QByteArray& box)
{
    QFile file(path);
    // Writes one word named dropHint with the given box; fails if the file cannot be opened or
    // nothing is written.
    return file.open(QIODevice::WriteOnly)
           && file.write(R"({"words": [{"name": "dropHint", "box": )" + box + "}]}") > 0;
}

} // namespace

// The layout is read when the words are first wanted, not when it is named,
// and only then: a start screen that is never shown never reads it.
void tst_DropPicture::startLayoutIsReadOnceWhenFirstNeeded()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("layout.json"));

    DropPicture picture;
    picture.setStartLayout(path); // not there yet
    QVERIFY(writeLayout(path, "[10, 20, 30, 40]"));
    QList<DropPicture::Words> words = picture.startScreenWords();
    QCOMPARE(words.size(), 1);
    QCOMPARE(words[0].box, QRect(10, 20, 30, 40));
    // The JSON gives no text, yet the word carries some.
    QVERIFY(!words[0].text.isEmpty());

    QVERIFY(writeLayout(path, "[50, 60, 70, 80]"));
    // The rewritten file is not read: the first result is kept.
    QCOMPARE(picture.startScreenWords()[0].box, QRect(10, 20, 30, 40));

    // Named again: read again, when next wanted.
    picture.setStartLayout(path);
    QCOMPARE(picture.startScreenWords()[0].box, QRect(50, 60, 70, 80));

    DropPicture missing;
    missing.setStartLayout(folder.filePath(QStringLiteral("none.json")));
    // A missing layout file gives an empty list rather than an error.
    QVERIFY(missing.startScreenWords().isEmpty());
}

QTEST_MAIN(tst_DropPicture)
#include "tst_droppicture.moc"
