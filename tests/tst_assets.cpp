#include "artpaths.h"
#include "leagueslot.h"
#include "panelbevel.h"
#include "pixelfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QResource>
#include <QtEndian>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#ifdef Q_OS_WIN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

// The artwork reaches the program two ways: compiled-in resources, and the
// Maps/ and resources/ folders the build copies beside the executable. These
// tests load each file the way the program will and check what it relies on.
class tst_Assets : public QObject {
    Q_OBJECT

private slots:
    void compiledPictures_data();
    void compiledPictures();
    void iconHasTransparentCorners();
    void startUpPicturesMatchTheirPictures();
    void windowIconFitsTheScale_data();
    void windowIconFitsTheScale();
    void splashNamesTheProgramsVersion_data();
    void splashNamesTheProgramsVersion();
    void startScreenWordsStayClearOfTheArt();
    void malformedPixelFilesGiveNoPicture_data();
    void malformedPixelFilesGiveNoPicture();
    void filledRunsRepeatTheirColour();
    void drawnPanelMatchesTheBackgroundPicture();
    void mapPreviews_data();
    void mapPreviews();
    void sounds_data();
    void sounds();
    void programVersionInformation_data();
    void programVersionInformation();
    void programIcon();
    void programManifest_data();
    void programManifest();

private:
    // The build's app folder, or where a test run copied it (scripts/windows).
    static QString appDir() { return qEnvironmentVariable("TORVANE_TEST_APP_DIR", QStringLiteral(TORVANE_APP_DIR)); }
};

// clang-format off
void tst_Assets::compiledPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash") << ArtPaths::splash() << QSize(977, 377);
    QTest::newRow("background") << ArtPaths::background() << QSize(990, 382);
    QTest::newRow("icon") << ArtPaths::icon() << QSize(256, 256);
    QTest::newRow("logo") << ArtPaths::logo() << QSize(185, 173);
    QTest::newRow("splash at 2x") << QStringLiteral(":/art/splash@2x.png") << QSize(1954, 754);
    QTest::newRow("logo at 2x") << QStringLiteral(":/art/logo@2x.png") << QSize(370, 346);
    // the literal paths other code uses must keep working too
    QTest::newRow("literal splash") << QStringLiteral(":/art/splash.png") << QSize(977, 377);
}
// clang-format on

void tst_Assets::compiledPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void tst_Assets::iconHasTransparentCorners()
{
    const QImage icon(ArtPaths::icon());
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(255, 0)), 0);
    // the emblem itself is opaque in the middle
    QCOMPARE(qAlpha(icon.pixel(128, 100)), 255);
}

// The start-up pictures are shown from forms that need no decoding; they
// must be the pictures themselves, and be used in place, not copied.
void tst_Assets::startUpPicturesMatchTheirPictures()
{
    const QImage icon = loadPixelFile(ArtPaths::iconPixels());
    QVERIFY(!icon.isNull());
    QVERIFY(icon == QImage(ArtPaths::icon()).convertToFormat(icon.format()));

    const SparsePicture splash = SparsePicture::load(ArtPaths::splashPixels());
    QCOMPARE(splash.size(), QSize(977, 377));
    QVERIFY(splash.toImage() == QImage(ArtPaths::splash()).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(QResource(ArtPaths::splashPixels()).compressionAlgorithm(), QResource::NoCompression);

    const SparsePicture splash2x = SparsePicture::load(QStringLiteral(":/art/splash@2x.tvsp"));
    QCOMPARE(splash2x.size(), QSize(1954, 754));
    QVERIFY(splash2x.toImage() == QImage(QStringLiteral(":/art/splash@2x.png")).convertToFormat(QImage::Format_RGB32));
}

// The window's icon is read in the one size the screen's scale needs, and is
// the desktop's icon of that size. The sizes for screens up to 200% are used
// in place; the largest one is stored compressed.
void tst_Assets::windowIconFitsTheScale_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("100%") << 1.0 << 64 << true;
    QTest::newRow("125%") << 1.25 << 128 << true;
    QTest::newRow("200%") << 2.0 << 128 << true;
    QTest::newRow("300%") << 3.0 << 256 << false;
}

void tst_Assets::windowIconFitsTheScale()
{
    QFETCH(qreal, ratio);
    QFETCH(int, size);
    QFETCH(bool, inPlace);
    const QString path = ArtPaths::windowIconPixels(ratio);
    const QImage icon = loadPixelFile(path);
    QCOMPARE(icon.size(), QSize(size, size));
    const QResource resource(path);
    QCOMPARE(resource.compressionAlgorithm() == QResource::NoCompression, inPlace);
    if (inPlace)
        QCOMPARE(icon.constBits(), resource.data() + 16);
    const QString drawn = QStringLiteral(":/hicolor/%1x%1/apps/org.example.torvane.png").arg(size);
    QVERIFY(icon == QImage(drawn).convertToFormat(icon.format()));
}

void tst_Assets::splashNamesTheProgramsVersion_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("1x") << ArtPaths::splash();
    QTest::newRow("2x") << QStringLiteral(":/art/splash@2x.png");
}

// The splash's badge is drawn with the release of project(), which the art
// script records in the picture: a new release needs the pictures redrawn.
void tst_Assets::splashNamesTheProgramsVersion()
{
    QFETCH(QString, path);
    QCOMPARE(QImage(path).text(QStringLiteral("Version")), QStringLiteral(TORVANE_VERSION));
}

namespace {

QRect layoutBox(const QJsonValue& value)
{
    const QJsonArray box = value.toObject().value(u"box").toArray();
    return box.size() == 4 ? QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt()) : QRect();
}

} // namespace

// The start screen's layout, from which the art script draws the picture and
// the program places its words: every block of words inside the picture,
// clear of the drawn name, badge and ball and of every other block; the drop
// zone's words inside the zone's dashed border (12 pixels in), under its
// document icon.
void tst_Assets::startScreenWordsStayClearOfTheArt()
{
    QFile file(ArtPaths::startScreenLayout());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject layout = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray size = layout.value(u"size").toArray();
    QCOMPARE(QSize(size[0].toInt(), size[1].toInt()), QImage(ArtPaths::splash()).size());
    const QRect picture(QPoint(), QSize(size[0].toInt(), size[1].toInt()));

    const QJsonObject art = layout.value(u"art").toObject();
    const QRect zone = layoutBox(art.value(u"dropZone"));
    const QRect zoneInside = zone.adjusted(12, 0, -12, -12);
    const QJsonObject document = art.value(u"document").toObject();
    const int documentBottom = document.value(u"top").toInt() + document.value(u"width").toInt() * 5 / 4;
    QList<QRect> drawn;
    for (const char* name : {"title", "badge", "ball"}) {
        drawn.append(layoutBox(art.value(QLatin1String(name))));
        QVERIFY2(drawn.back().isValid() && picture.contains(drawn.back()), name);
    }
    QVERIFY(picture.contains(zone));

    const QJsonArray words = layout.value(u"words").toArray();
    QCOMPARE(words.size(), 5);
    QList<QRect> placed;
    for (const QJsonValue& value : words) {
        const QString name = value.toObject().value(u"name").toString();
        const int rows = value.toObject().value(u"rows").toInt(1);
        const int lineHeight = value.toObject().value(u"lineHeight").toInt();
        QRect box = layoutBox(value);
        box.setHeight(box.height() + (rows - 1) * lineHeight); // every row
        QVERIFY2(box.isValid() && picture.contains(box), qPrintable(name));
        for (const QRect& other : drawn + placed)
            QVERIFY2(!box.intersects(other), qPrintable(name));
        if (name.startsWith(u"drop")) {
            QVERIFY2(zoneInside.contains(box) && box.top() >= documentBottom, qPrintable(name));
        } else {
            QVERIFY2(!box.intersects(zone), qPrintable(name));
        }
        placed.append(box);
    }
}

namespace {

QByteArray le32(quint32 v)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

QByteArray run(quint16 y, quint16 x, quint16 length, quint16 kind = 0)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(y, bytes.data());
    qToLittleEndian(x, bytes.data() + 2);
    qToLittleEndian(length, bytes.data() + 4);
    qToLittleEndian(kind, bytes.data() + 6);
    return bytes;
}

constexpr quint16 Filled = 1;

// Two pixels wide, one high: the ground white, one red run on the right.
QByteArray sparseFile(quint32 width, quint32 height, const QByteArray& runs, quint32 count, int pixels)
{
    QByteArray bytes = "TVSP" + le32(width) + le32(height) + le32(0xffffffff) + le32(count) + runs;
    for (int i = 0; i < pixels; ++i)
        bytes += QByteArray::fromHex("ff0000");
    return bytes;
}

QString writeTemporary(const QTemporaryDir& dir, const QByteArray& bytes)
{
    QFile file(dir.filePath(QStringLiteral("picture")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return file.fileName();
}

} // namespace

// clang-format off
void tst_Assets::malformedPixelFilesGiveNoPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sparse");
    const QByteArray header = "TVPX" + le32(2) + le32(1) + le32(4);
    const QByteArray pixels = le32(0xffffffff) + le32(0xffff0000);
    QTest::newRow("every pixel: well formed") << header + pixels << false;
    QTest::newRow("every pixel: one byte short") << header + pixels.left(7) << false;
    QTest::newRow("every pixel: one byte over") << header + pixels + 'x' << false;
    QTest::newRow("every pixel: wrong magic") << "TVPY" + header.mid(4) + pixels << false;
    QTest::newRow("every pixel: unknown format") << header.left(12) + le32(7) + pixels << false;
    QTest::newRow("every pixel: zero width") << "TVPX" + le32(0) + le32(1) + le32(4) << false;
    QTest::newRow("every pixel: header cut") << header.left(10) << false;
    QTest::newRow("every pixel: empty") << QByteArray() << false;
    QTest::newRow("sparse: well formed") << sparseFile(2, 1, run(0, 1, 1), 1, 1) << true;
    QTest::newRow("sparse: run past the right edge") << sparseFile(2, 1, run(0, 1, 2), 1, 2) << true;
    QTest::newRow("sparse: run below the last row") << sparseFile(2, 1, run(1, 1, 1), 1, 1) << true;
    QTest::newRow("sparse: pixel missing") << sparseFile(2, 1, run(0, 1, 1), 1, 0) << true;
    QTest::newRow("sparse: pixel over") << sparseFile(2, 1, run(0, 1, 1), 1, 2) << true;
    QTest::newRow("sparse: run table cut") << sparseFile(2, 1, run(0, 1, 1).left(4), 1, 0) << true;
    QTest::newRow("sparse: more runs than pixels") << sparseFile(2, 1, {}, 5, 0) << true;
    QTest::newRow("sparse: filled run, well formed") << sparseFile(2, 1, run(0, 1, 1, Filled), 1, 1) << true;
    QTest::newRow("sparse: filled run without its colour") << sparseFile(2, 1, run(0, 1, 1, Filled), 1, 0) << true;
    QTest::newRow("sparse: filled run with a pixel for each") << sparseFile(3, 1, run(0, 1, 2, Filled), 1, 2) << true;
    QTest::newRow("sparse: filled run past the right edge") << sparseFile(2, 1, run(0, 1, 2, Filled), 1, 1) << true;
    QTest::newRow("sparse: unknown kind of run") << sparseFile(2, 1, run(0, 1, 1, 2), 1, 1) << true;
}
// clang-format on

void tst_Assets::malformedPixelFilesGiveNoPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sparse);
    QTemporaryDir dir;
    const QString path = writeTemporary(dir, bytes);
    QVERIFY(!path.isEmpty());
    const QImage image = sparse ? SparsePicture::load(path).toImage() : loadPixelFile(path);
    if (QByteArray(QTest::currentDataTag()).endsWith("well formed")) {
        QCOMPARE(image.size(), QSize(2, 1));
        QCOMPARE(image.pixel(0, 0), 0xffffffffu);
        QCOMPARE(image.pixel(1, 0), 0xffff0000u);
    } else {
        QVERIFY(image.isNull());
    }
}

// A filled run covers its whole stretch with its one stored colour; the runs
// of every pixel around it take their pixels in order.
void tst_Assets::filledRunsRepeatTheirColour()
{
    // Six wide, two high: row 0 is ground, red, four blue; row 1 green,
    // ground, red.
    QByteArray bytes = "TVSP" + le32(6) + le32(2) + le32(0xffffffff) + le32(4) + run(0, 1, 1) + run(0, 2, 4, Filled)
                       + run(1, 0, 1) + run(1, 2, 1);
    // The stored pixels: red; the filled run's one blue; green; red.
    bytes += QByteArray::fromHex("ff00000000ff00ff00ff0000");
    QTemporaryDir dir;
    const QString path = writeTemporary(dir, bytes);
    QVERIFY(!path.isEmpty());

    const QImage image = SparsePicture::load(path).toImage();
    QCOMPARE(image.size(), QSize(6, 2));
    const QList<QRgb> expected{0xffffffff, 0xffff0000, 0xff0000ff, 0xff0000ff, 0xff0000ff, 0xff0000ff,
                               0xff00ff00, 0xffffffff, 0xffff0000, 0xffffffff, 0xffffffff, 0xffffffff};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(image.pixel(i % 6, i / 6), expected[i]);
}

// The window's background is drawn in code; the picture it replaces stays
// the reference, pixel for pixel.
void tst_Assets::drawnPanelMatchesTheBackgroundPicture()
{
    const QImage picture = QImage(ArtPaths::background()).convertToFormat(QImage::Format_RGB32);
    QImage drawn(picture.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    drawBevelledPanel(painter, drawn.rect());
    painter.end();
    QVERIFY(drawn == picture);
}

// clang-format off
void tst_Assets::mapPreviews_data()
{
    QTest::addColumn<QString>("file");
    for (const auto& texture : MapTextures) {
        QString relative = QString::fromUtf8(texture.previewPicture.data(), qsizetype(texture.previewPicture.size()));
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QTest::newRow(QByteArray(texture.regionLabel.data(), qsizetype(texture.regionLabel.size())).constData())
            << appDir() + relative;
    }
}

namespace {

// Mean difference per channel, 0 to 255, of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * x.width() * x.height());
}

} // namespace
// clang-format on

void tst_Assets::mapPreviews()
{
    QFETCH(QString, file);
    const QImage image(file);
    QVERIFY2(!image.isNull(), qPrintable(file));
    // the preview area on the main window is 313 x 337 pixels
    QVERIFY(image.width() <= 313);
    QVERIFY(image.height() <= 337);
    QVERIFY(image.width() >= 200);
    QVERIFY(QFileInfo(file).size() < 60 * 1024);

    // The 2x drawing beside it: the same map at exactly twice the size, drawn
    // again rather than enlarged, so it has detail the 1x picture lacks.
    const QString file2x = file.left(file.size() - 4) + QStringLiteral("@2x.jpg");
    const QImage image2x(file2x);
    QVERIFY2(!image2x.isNull(), qPrintable(file2x));
    QCOMPARE(image2x.size(), image.size() * 2);
    const QImage reduced = image2x.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(meanDifference(reduced, image) < 8, "the 2x picture shows another map");
    const QImage enlarged = image.scaled(image2x.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(meanDifference(enlarged, image2x) > 2, "the 2x picture is the 1x one enlarged");
    QVERIFY(QFileInfo(file2x).size() < 160 * 1024);
}

// clang-format off
void tst_Assets::sounds_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("click") << appDir() + QStringLiteral("/resources/click.wav");
    QTest::newRow("over") << appDir() + QStringLiteral("/resources/over.wav");
}
// clang-format on

// A short 16-bit mono PCM WAV: the format every sound player takes.
void tst_Assets::sounds()
{
    QFETCH(QString, file);
    QFile wav(file);
    QVERIFY2(wav.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray bytes = wav.readAll();
    QVERIFY(bytes.size() > 44);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    QCOMPARE(u16(20), quint16(1)); // PCM
    QCOMPARE(u16(22), quint16(1)); // mono
    const quint32 rate = u32(24);
    QVERIFY(rate == 22050 || rate == 44100);
    QCOMPARE(u16(34), quint16(16));
    const int dataAt = 20 + int(u32(16));
    QCOMPARE(bytes.mid(dataAt, 4), QByteArray("data"));
    const quint32 dataBytes = u32(dataAt + 4);
    QCOMPARE(qsizetype(dataAt + 8 + dataBytes), bytes.size());
    const double ms = dataBytes / 2.0 / rate * 1000.0;
    QVERIFY2(ms >= 25.0 && ms <= 60.0, qPrintable(QString::number(ms)));
}

// clang-format off
void tst_Assets::programVersionInformation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("product name") << "ProductName" << "Torvane";
    QTest::newRow("product version") << "ProductVersion" << TORVANE_VERSION;
    QTest::newRow("file version") << "FileVersion" << TORVANE_VERSION;
}
// clang-format on

// What Explorer shows in the program's properties.
void tst_Assets::programVersionInformation()
{
#ifndef Q_OS_WIN
    QSKIP("Version resources are Windows'");
#else
    QFETCH(QString, name);
    QFETCH(QString, value);
    const std::wstring program = QDir::toNativeSeparators(appDir() + QStringLiteral("/torvane.exe")).toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    QVERIFY2(size > 0, "torvane.exe has no version information");
    std::vector<char> info(size);
    QVERIFY(GetFileVersionInfoW(program.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    QCOMPARE(fixed->dwFileVersionMS, DWORD(0x00010000));
    QCOMPARE(fixed->dwFileVersionLS, DWORD(0x00040000));
    QCOMPARE(fixed->dwProductVersionMS, DWORD(0x00010000));

    wchar_t* text = nullptr;
    const std::wstring key = (QStringLiteral("\\StringFileInfo\\040904B0\\") + name).toStdWString();
    QVERIFY(VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &length));
    QCOMPARE(QString::fromWCharArray(text), value);
#endif
}

void tst_Assets::programIcon()
{
#ifndef Q_OS_WIN
    QSKIP("Icon resources are Windows'");
#else
    const std::wstring program = QDir::toNativeSeparators(appDir() + QStringLiteral("/torvane.exe")).toStdWString();
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY(module);
    const HICON icon = static_cast<HICON>(LoadImageW(module, L"IDI_ICON1", IMAGE_ICON, 32, 32, 0));
    QVERIFY2(icon, "torvane.exe has no icon IDI_ICON1");
    DestroyIcon(icon);
    FreeLibrary(module);
#endif
}

// clang-format off
void tst_Assets::programManifest_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("window program") << QStringLiteral("torvane.exe");
    QTest::newRow("console program") << QStringLiteral("torvane-cli.exe");
}
// clang-format on

// The manifest the loader reads when it starts the program: the Windows
// versions it was made for, the DPI awareness Qt asks for, long paths, and
// nothing that changes how a console program's console behaves.
void tst_Assets::programManifest()
{
#ifndef Q_OS_WIN
    QSKIP("Application manifests are Windows'");
#else
    QFETCH(QString, program);
    const QString cli = qEnvironmentVariable("TORVANE_TEST_CLI", QStringLiteral(TORVANE_CLI));
    const QString path = program == QLatin1String("torvane.exe") ? appDir() + QLatin1Char('/') + program : cli;
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    HMODULE module = LoadLibraryExW(native.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY2(module, qPrintable(path));
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    QVERIFY2(found, qPrintable(program + QStringLiteral(" has no manifest")));
    const HGLOBAL loaded = LoadResource(module, found);
    const QByteArray manifest(static_cast<const char*>(LockResource(loaded)), qsizetype(SizeofResource(module, found)));
    FreeLibrary(module);

    QVERIFY(manifest.contains("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"));
    QVERIFY(manifest.contains(">PerMonitorV2, PerMonitor</dpiAwareness>"));
    QVERIFY(manifest.contains(">true/pm</dpiAware>"));
    QVERIFY(manifest.contains(">true</longPathAware>"));
    QVERIFY(manifest.contains("level=\"asInvoker\""));
    for (const char* unwanted : {"activeCodePage", "consoleAllocationPolicy", "gdiScaling"})
        QVERIFY2(!manifest.contains(unwanted), unwanted);
#endif
}

QTEST_MAIN(tst_Assets)
#include "tst_assets.moc"
