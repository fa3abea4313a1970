/*
 * Checks Button_XP through Qt Test by watching three things a caller can see: the propertyChanged
 * signal caught by QSignalSpy, the redraw counter read through Button_XPTestAccess::refreshCount,
 * and the keys a PropertyBag holds after WriteProperties. Each slot builds its own button, often
 * with a plain QWidget as its window, so no state carries from one slot to the next. Table-driven
 * slots pair a _data function that adds rows with a body that reads them back through QFETCH, and
 * two _data slots reuse another slot's rows. Saved buttons come from storedButtonSettings and
 * createStoredButton, and PointerOver stands in as the PointerProbe for the hover test.
 */
#include "button_xp.h"
#include "button_xp_testaccess.h"
#include "propertybag.h"
#include "pointerprobe.h"
#include "scopedservice.h"
#include "storedbuttons.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <stdexcept>

// Button_XP's properties: defaults, setters with their notices and redraws,
// the font object, pictures, and the stored settings.
class tst_Button_XP : public QObject {
    Q_OBJECT

private slots:
    void newInstanceDefaults();
    void placingANewInstanceIsQuiet();
    void freshButtonHoldsItsStoredDefaults();
    void loadingNoticesOnlyTheMouseIcon();
    void pictureNoticePrecedesItsSizes();
    // Qt Test matches this to settersNoticeAndRedraw by the _data suffix and runs that body once
    // per row added here.
    void settersNoticeAndRedraw_data();
    void settersNoticeAndRedraw();
    void sameValueNoticesAndRedraws_data();
    void sameValueNoticesAndRedraws();
    void sameFontNoticesWithoutRedraw();
    void sameValueStillNotices_data();
    void sameValueStillNotices();
    void sameBackColorStillRestoresTheBaseColour();
    void fontSetterKeepsCharsetAndWeight();
    void editingReturnedFontRedrawsAtOnce();
    void versionIgnoresWrites();
    void mousePointerOverflowChangesNothing();
    void pictureSizesFollowThePicture();
    void pictureSizeValues_data();
    void pictureSizeValues();
    void roundedStyleTurnsTransparencyOff();
    void propertyBagMatchesKeysWithoutCase();
    void propertyBagOmitsDefaultsAndKeepsOrder();
    void storedInstancesLoad_data();
    void storedInstancesLoad();
    void storedInstancesWriteBackInOrder_data();
    void storedInstancesWriteBackInOrder();
    void captionEqualToDisplayNameIsNotStored();
    void everyChangedPropertyIsWrittenInTableOrder();
    void savingAgainIntoTheSameBagKeepsTableOrder();
    void savingWhileHoveredKeepsTheNormalPicture();
    void storedButtonIsDrawnOnceBeforeItsFirstFrame();
};

namespace {

// Gives a square bitmap picture whose side lets a test tell pictures apart, or see which size
// PictureSize 2 takes; each call builds a new picture object.
PictureRef squarePicture(int side)
{
    // A new QImage holds undefined pixels, so the fill below keeps every picture the same from run
    // to run.
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    return std::make_shared<const StdPicture>(StdPicture::bitmap(image));
}

} // namespace

void tst_Button_XP::newInstanceDefaults()
{
    QWidget window;
    Button_XP button(&window);
    // InitProperties takes the default caption from the object name, so the name must be set
    // first; the Caption check below expects exactly this name.
    button.setObjectName(QStringLiteral("Button_XP1"));
    button.InitProperties();

    QCOMPARE(button.Caption(), QStringLiteral("Button_XP1"));
    QCOMPARE(button.ButtonStyle(), 2);
    QCOMPARE(button.PicturePosition(), 1);
    QCOMPARE(button.PictureSize(), 1);
    QCOMPARE(button.PictureWidth(), 32);
    QCOMPARE(button.PictureHeight(), 32);
    QVERIFY(button.ShowFocusRect());
    QVERIFY(button.XPDefaultColors());
    QCOMPARE(button.BEVEL(), short(1));
    QCOMPARE(button.BEVELDEPTH(), short(8));
    QCOMPARE(button.SoundClick(), QStringLiteral(".\\resources\\click.wav"));
    QCOMPARE(button.SoundOver().toString(), QStringLiteral(".\\resources\\over.wav"));
    // Colours are compared in their stored form through Colour::fromStored, so the check does not
    // depend on how they resolve on screen.
    QCOMPARE(button.BackColor(), Colour::fromStored(0x8000000F));
    QCOMPARE(button.ForeColor(), Colour::fromStored(0x80000012));
    QCOMPARE(button.XPColor_Pressed(), Colour::fromStored(0x80000014));
    QCOMPARE(button.XPColor_Hover(), Colour::fromStored(0x80000016));
    QCOMPARE(button.MousePointer(), short(0));
    QVERIFY(!button.Picture());
    QVERIFY(button.Enabled());
    // The default font follows the parent window's font family, so the check compares against
    // window.font() and not against a fixed name.
    QCOMPARE(button.Font()->Name(), window.font().family());
    // Button_XPTestAccess reads private state: a new button has no focus, is not pressed and is
    // not hovered.
    QVERIFY(!Button_XPTestAccess::hasFocus(button) && !button.isPressedFlag()
            && !Button_XPTestAccess::isHovering(button));
}

// Placing a button sets its defaults without telling the container or
// redrawing, and leaves the natural picture size at 0: saved at once, such a
// button stores nothing but that size (as the program's buttons do).
void tst_Button_XP::placingANewInstanceIsQuiet()
{
    QWidget window;
    Button_XP button(&window);
    button.setObjectName(QStringLiteral("Button_XP1"));
    button.resize(80, 25);
    // The spy and the counter are set up before InitProperties, so any notice or redraw it caused
    // would be counted.
    QSignalSpy notices(&button, &Button_XP::propertyChanged);
    // Taken after resize, so only what InitProperties draws could raise the count.
    const quint64 before = Button_XPTestAccess::refreshCount(button);

    button.InitProperties();

    QCOMPARE(notices.count(), 0);
    QCOMPARE(Button_XPTestAccess::refreshCount(button), before);
    PropertyBag bag;
    button.WriteProperties(bag);
    // keys() lists keys in the order they were written; only the natural-size pair is present, so
    // every other property matched the default WriteProperties passed.
    QCOMPARE(bag.keys(), (QStringList{QStringLiteral("OriginalPicSizeW"), QStringLiteral("OriginalPicSizeH")}));
    // The default 32 passed here differs from the expected 0, so reading 0 proves the key was
    // stored with 0 and did not fall back to the default.
    QCOMPARE(bag.ReadProperty(QStringLiteral("OriginalPicSizeW"), 32).toInt(), 0);
    QCOMPARE(bag.ReadProperty(QStringLiteral("OriginalPicSizeH"), 32).toInt(), 0);
}

// Before InitProperties or ReadProperties a button already holds every
// stored default but the natural picture size, which is 0 until a picture or
// a stored setting gives it: saved, it stores nothing else.
void tst_Button_XP::freshButtonHoldsItsStoredDefaults()
{
    QWidget window;
    Button_XP button(&window);
    PropertyBag bag;
    // No InitProperties call comes before this save, so the defaults must already be in place from
    // construction.
    button.WriteProperties(bag);
    QCOMPARE(bag.keys(), (QStringList{QStringLiteral("OriginalPicSizeW"), QStringLiteral("OriginalPicSizeH")}));
    QCOMPARE(bag.ReadProperty(QStringLiteral("OriginalPicSizeW"), 32).toInt(), 0);
    QCOMPARE(bag.ReadProperty(QStringLiteral("OriginalPicSizeH"), 32).toInt(), 0);
    QVERIFY(!button.Picture());
}

// Loading applies the values directly; only the pointer image goes through
// its setter, and the load ends in a redraw.
void tst_Button_XP::loadingNoticesOnlyTheMouseIcon()
{
    QWidget window;
    Button_XP button(&window);
    // The size matches the stored buttons' place of 105 x 25, so the load draws at the size a real
    // placement would have.
    button.resize(105, 25);
    QSignalSpy notices(&button, &Button_XP::propertyChanged);
    const quint64 before = Button_XPTestAccess::refreshCount(button);

    button.ReadProperties(storedButtonSettings(StoredButton::Zapisz));

    // The stored settings carry several keys (see storedInstancesWriteBackInOrder), yet only one
    // notice is raised.
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("MouseIcon"));
    // Only checks that at least one redraw happened; the exact number of draws during a load is
    // left open.
    QVERIFY(Button_XPTestAccess::refreshCount(button) > before);
}

// With PictureSize 2 the container hears of the new picture before the drawn
// size follows it.
void tst_Button_XP::pictureNoticePrecedesItsSizes()
{
    Button_XP button;
    button.InitProperties();
    // With PictureSize 2 the drawn size follows the picture's own size (see pictureSizeValues), so
    // setting a picture changes PictureWidth.
    button.setPictureSize(2);
    QList<int> widthsAtNotice;
    // The button itself is the receiver's context, so the connection is direct and the lambda runs
    // inside setPicture, at the moment the notice is raised.
    connect(&button, &Button_XP::propertyChanged, &button, [&](const QString& key) {
        if (key == QLatin1String("Picture"))
            widthsAtNotice << button.PictureWidth();
    });

    button.setPicture(squarePicture(48));

    // A single entry of 32 shows the width was still the InitProperties default while the Picture
    // notice ran; the 48 only arrives afterwards.
    QCOMPARE(widthsAtNotice, QList<int>{32});
    QCOMPARE(button.PictureWidth(), 48);
}

using Setter = std::function<void(Button_XP&)>;

void tst_Button_XP::settersNoticeAndRedraw_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("redraws");

    // Keeps each row to its tag, setter, expected key and whether a redraw is expected.
    const auto row = [](const char* tag, Setter s, const char* key, bool redraws) {
        QTest::newRow(tag) << s << QString::fromLatin1(key) << redraws;
    };
    // Every setter moves its property away from the InitProperties default (Enabled goes from true
    // to false), so each row makes a real change.
    row(
        "Enabled", [](Button_XP& b) { b.setEnabled(false); }, "Enabled", true);
    // Rows with false expect the notice but no redraw.
    row(
        "MousePointer", [](Button_XP& b) { b.setMousePointer(99); }, "MousePointer", false);
    row(
        "MouseIcon", [](Button_XP& b) { b.setMouseIcon(squarePicture(16)); }, "MouseIcon", false);
    row(
        "ShowFocusRect", [](Button_XP& b) { b.setShowFocusRect(false); }, "ShowFocusRect", true);
    row(
        "URL", [](Button_XP& b) { b.setURL(QStringLiteral("http://x")); }, "URL", false);
    row(
        "Caption", [](Button_XP& b) { b.setCaption(QStringLiteral("Go")); }, "Caption", true);
    row(
        "PicturePosition", [](Button_XP& b) { b.setPicturePosition(3); }, "PicturePosition", true);
    // An 8 x 8 picture stands in for the new value; the default has no picture.
    row(
        "Picture", [](Button_XP& b) { b.setPicture(squarePicture(8)); }, "Picture", true);
    row(
        "PictureWidth", [](Button_XP& b) { b.setPictureWidth(20); }, "PictureWidth", true);
    row(
        "PictureHeight", [](Button_XP& b) { b.setPictureHeight(20); }, "PictureHeight", true);
    row(
        "PictureSize", [](Button_XP& b) { b.setPictureSize(0); }, "PictureSize", true);
    row(
        "PictureHover", [](Button_XP& b) { b.setPictureHover(squarePicture(8)); }, "PictureHover", false);
    row(
        "XPColor_Pressed", [](Button_XP& b) { b.setXPColor_Pressed(Colour::fromStored(0x123456)); }, "XPColor_Pressed",
        false);
    row(
        "XPColor_Hover", [](Button_XP& b) { b.setXPColor_Hover(Colour::fromStored(0x123456)); }, "XPColor_Hover",
        false);
    row(
        "XPDefaultColors", [](Button_XP& b) { b.setXPDefaultColors(false); }, "XPDefaultColors", false);
    row(
        "BackColor", [](Button_XP& b) { b.setBackColor(Colour::fromStored(0x123456)); }, "BackColor", true);
    row(
        "ForeColor", [](Button_XP& b) { b.setForeColor(Colour::fromStored(0x123456)); }, "ForeColor", true);
    row(
        "SoundOver", [](Button_XP& b) { b.setSoundOver(QStringLiteral("a.wav")); }, "SoundOver", false);
    row(
        "SoundClick", [](Button_XP& b) { b.setSoundClick(QStringLiteral("a.wav")); }, "SoundClick", false);
    row(
        "DefCurHand", [](Button_XP& b) { b.setDefCurHand(true); }, "DefCurHand", false);
    row(
        "XPShowBorderAlways", [](Button_XP& b) { b.setXPShowBorderAlways(true); }, "XPShowBorderAlways", false);
    row(
        "MaskColor", [](Button_XP& b) { b.setMaskColor(Colour::fromStored(0xFFFFFF)); }, "MaskColor", true);
    row(
        "TransparentBG", [](Button_XP& b) { b.setTransparentBG(true); }, "TransparentBG", true);
    row(
        "BEVEL", [](Button_XP& b) { b.setBEVEL(2); }, "BEVEL", true);
    row(
        "BEVELDEPTH", [](Button_XP& b) { b.setBEVELDEPTH(4); }, "BEVELDEPTH", true);
}

void tst_Button_XP::settersNoticeAndRedraw()
{
    QFETCH(Setter, setter);
    QFETCH(QString, key);
    QFETCH(bool, redraws);

    Button_XP button;
    button.InitProperties();
    // Resizing and calling Refresh first gives the button a face, so a later redraw is counted
    // against a drawn state.
    button.resize(80, 25);
    button.Refresh();
    QSignalSpy notices(&button, &Button_XP::propertyChanged);
    const quint64 before = Button_XPTestAccess::refreshCount(button);

    setter(button);

    // Exactly one notice, carrying the row's own key.
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), key);
    // Compares a yes or no, so how many times the setter redraws does not matter.
    QCOMPARE(Button_XPTestAccess::refreshCount(button) > before, redraws);
}

// A setter given the value the property already has still raises its notice
// and redraws as it did for the new value, and the stored settings stay as
// they were.
void tst_Button_XP::sameValueNoticesAndRedraws_data()
{
    // Reuses the rows above; this body never fetches the redraws column and instead measures the
    // redraw for the first call itself.
    settersNoticeAndRedraw_data();
}

void tst_Button_XP::sameValueNoticesAndRedraws()
{
    QFETCH(Setter, setter);
    QFETCH(QString, key);

    QWidget window;
    Button_XP button(&window);
    button.InitProperties();
    button.resize(80, 25);
    button.Refresh();
    quint64 faces = Button_XPTestAccess::refreshCount(button);
    // The first call sets the new value and records whether it redrew; the second call, below,
    // must behave the same way.
    setter(button);
    const bool redrewForNewValue = Button_XPTestAccess::refreshCount(button) > faces;
    PropertyBag before;
    // Saved after the first call, so this bag holds the settings for the new value.
    button.WriteProperties(before);
    QSignalSpy notices(&button, &Button_XP::propertyChanged);
    faces = Button_XPTestAccess::refreshCount(button);

    // Same setter, same value: the property already holds it.
    setter(button);

    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), key);
    QCOMPARE(Button_XPTestAccess::refreshCount(button) > faces, redrewForNewValue);
    PropertyBag after;
    button.WriteProperties(after);
    // Compares only the keys, not the values.
    QCOMPARE(after.keys(), before.keys());
}

// The font redraws through g_Font's change signals, and an equal font changes
// nothing there: the notice comes, the face stays.
void tst_Button_XP::sameFontNoticesWithoutRedraw()
{
    QWidget window;
    Button_XP button(&window);
    button.InitProperties();
    button.resize(80, 25);
    // Copies the button's current font attributes into a new StdFont with Italic on, so a second
    // call passes a font equal to the one the first call set.
    const auto setItalicFont = [](Button_XP& b) {
        StdFont font;
        FontAttributes attributes = b.Font()->attributes();
        attributes.Italic = true;
        font.setAttributes(attributes);
        b.setFont(font);
    };
    // After this first call the button's font is already italic.
    setItalicFont(button);
    QSignalSpy notices(&button, &Button_XP::propertyChanged);
    const quint64 faces = Button_XPTestAccess::refreshCount(button);

    setItalicFont(button);

    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("Font"));
    // Exact equality: the equal font causes no redraw at all, even though the notice is still
    // raised.
    QCOMPARE(Button_XPTestAccess::refreshCount(button), faces);
}

// These setters do more than store their own value, or must be heard of
// whatever the value: each notices (and redraws where it does) again.
void tst_Button_XP::sameValueStillNotices_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("redraws");

    // Static, so both calls within this row pass the very same picture object; building it inside
    // the lambda would give a new object on each call.
    static const PictureRef picture = squarePicture(8);
    QTest::newRow("MouseIcon, also none again")
        << Setter([](Button_XP& b) { b.setMouseIcon(nullptr); }) << QStringList{"MouseIcon"} << false;
    QTest::newRow("TransparentBG off again")
        << Setter([](Button_XP& b) { b.setTransparentBG(false); }) << QStringList{"TransparentBG"} << true;
    QTest::newRow("ButtonStyle 3 turns TransparentBG off again")
        << Setter([](Button_XP& b) { b.setButtonStyle(3); }) << QStringList{"ButtonStyle", "TransparentBG"} << true;
    QTest::newRow("PictureSize sets the sizes again")
        << Setter([](Button_XP& b) { b.setPictureSize(1); }) << QStringList{"PictureSize"} << true;
    QTest::newRow("Picture also sets the picture at rest")
        << Setter([](Button_XP& b) { b.setPicture(picture); }) << QStringList{"Picture"} << true;
}

void tst_Button_XP::sameValueStillNotices()
{
    QFETCH(Setter, setter);
    QFETCH(QStringList, keys);
    QFETCH(bool, redraws);

    Button_XP button;
    button.InitProperties();
    button.resize(80, 25);
    // This first call brings the property to the row's value; the spy and the counter are set up
    // only after it.
    setter(button);
    QSignalSpy notices(&button, &Button_XP::propertyChanged);
    const quint64 before = Button_XPTestAccess::refreshCount(button);

    setter(button);

    // Collects the notice keys in the order they were raised, so the comparison below also checks
    // their order.
    QStringList heard;
    for (const QList<QVariant>& notice : notices)
        heard << notice.at(0).toString();
    QCOMPARE(heard, keys);
    QCOMPARE(Button_XPTestAccess::refreshCount(button) > before, redraws);
}

// Style 2 recolours the base control while hovered, and a transparent face
// with no parent picture keeps that colour at rest; giving BackColor its own
// value again puts the base colour back.
void tst_Button_XP::sameBackColorStillRestoresTheBaseColour()
{
    QWidget window;
    Button_XP button(&window);
    button.InitProperties();
    button.resize(80, 25);
    button.setTransparentBG(true);
    button.setBackColor(Colour::rgb(200, 200, 200));
    // These two calls take the button into and back out of the hovered state the comment above
    // describes; afterwards the pixel at (40, 12), near the middle of the 80 x 25 face, no longer
    // shows the set BackColor.
    button.setInteractionState(false, false, true);
    button.setInteractionState(false, false, false);
    const QRgb atRest = button.faceImage().pixel(40, 12);
    QVERIFY(atRest != qRgb(200, 200, 200));
    QSignalSpy notices(&button, &Button_XP::propertyChanged);

    // The same colour as before, which still restores the base colour at rest.
    button.setBackColor(Colour::rgb(200, 200, 200));

    QCOMPARE(notices.count(), 1);
    QCOMPARE(button.faceImage().pixel(40, 12), qRgb(200, 200, 200));
}

void tst_Button_XP::fontSetterKeepsCharsetAndWeight()
{
    Button_XP button;
    button.InitProperties();
    // Charset and weight are changed on the button's own font object first, so the checks below
    // can show which values setFont keeps.
    button.Font()->setCharset(238);
    button.Font()->setWeight(300);

    StdFont other;
    FontAttributes wanted;
    wanted.Name = QStringLiteral("Arial");
    wanted.Size = 12;
    wanted.Italic = true;
    wanted.Underline = true;
    // Charset 0 differs from the button's 238, so reading 238 at the end shows setFont kept the
    // button's own charset.
    wanted.Charset = 0;
    wanted.Weight = 300;
    other.setAttributes(wanted);
    QSignalSpy notices(&button, &Button_XP::propertyChanged);

    button.setFont(other);

    QCOMPARE(button.Font()->Name(), QStringLiteral("Arial"));
    QCOMPARE(button.Font()->Size(), 12.0);
    QVERIFY(button.Font()->Italic());
    QVERIFY(button.Font()->Underline());
    // Strikethrough was never set in the wanted attributes, so it stays off.
    QVERIFY(!button.Font()->Strikethrough());
    QCOMPARE(button.Font()->Charset(), short(238));
    QCOMPARE(button.Font()->Weight(), short(300));
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("Font"));
    // font() is the QWidget font, which follows the StdFont the setter filled.
    QVERIFY(button.font().italic());
}

void tst_Button_XP::editingReturnedFontRedrawsAtOnce()
{
    Button_XP button;
    button.InitProperties();
    button.resize(80, 25);
    button.Refresh();
    const quint64 before = Button_XPTestAccess::refreshCount(button);

    // Edits the object Font() returns, with no setter call; the button still redraws right away
    // and its widget font turns bold.
    button.Font()->setBold(true);

    QVERIFY(Button_XPTestAccess::refreshCount(button) > before);
    QVERIFY(button.font().bold());
}

void tst_Button_XP::versionIgnoresWrites()
{
    Button_XP button;
    QSignalSpy notices(&button, &Button_XP::propertyChanged);
    // The write is ignored: the version stays at its fixed text and no notice is raised.
    button.setVersion(QStringLiteral("1.0"));
    QCOMPARE(button.version(), QStringLiteral("030102-155"));
    QCOMPARE(notices.count(), 0);
}

void tst_Button_XP::mousePointerOverflowChangesNothing()
{
    Button_XP button;
    // Set before the spy, so the value 99 is the one that must survive the failed writes.
    button.setMousePointer(99);
    QSignalSpy notices(&button, &Button_XP::propertyChanged);
    // 40000 is above the short maximum of 32767, and -32769 is one below the minimum of -32768;
    // both throw std::overflow_error.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, button.setMousePointer(40000));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, button.setMousePointer(-32769));
    // After both throws the value is still 99 and no notice was raised.
    QCOMPARE(button.MousePointer(), short(99));
    QCOMPARE(notices.count(), 0);
}

void tst_Button_XP::pictureSizesFollowThePicture()
{
    Button_XP button;
    button.InitProperties();
    button.setPictureSize(2);

    button.setPicture(squarePicture(48));
    QCOMPARE(button.PictureWidth(), 48);
    QCOMPARE(button.PictureHeight(), 48);

    // Removing the picture under PictureSize 2 brings both sizes back to 32.
    button.setPicture(nullptr);
    QCOMPARE(button.PictureWidth(), 32);
    QCOMPARE(button.PictureHeight(), 32);
    PropertyBag bag;
    button.WriteProperties(bag);
    QVERIFY(!bag.contains(QStringLiteral("OriginalPicSizeW"))); // back at its default, 32
    QVERIFY(!bag.contains(QStringLiteral("OriginalPicSizeH")));
}

void tst_Button_XP::pictureSizeValues_data()
{
    QTest::addColumn<int>("pictureSize");
    QTest::addColumn<int>("expected");
    // Row values are the PictureSize value and the width and height expected after setting it.
    QTest::newRow("0: 16 x 16 whatever the picture") << 0 << 16;
    QTest::newRow("1: 32 x 32") << 1 << 32;
    QTest::newRow("2: the picture's own size") << 2 << 48;
    // 7 is not a known size mode, so the 20 x 20 set before stays.
    QTest::newRow("7: unknown, keeps the sizes") << 7 << 20;
}

void tst_Button_XP::pictureSizeValues()
{
    QFETCH(int, pictureSize);
    QFETCH(int, expected);
    Button_XP button;
    button.InitProperties();
    // A 48 x 48 picture, so row 2 expects 48.
    button.setPicture(squarePicture(48));
    // Width and height are set to 20 first, which rows 0 and 1 override with 16 and 32 and row 7
    // keeps.
    button.setPictureWidth(20);
    button.setPictureHeight(20);
    const quint64 before = Button_XPTestAccess::refreshCount(button);

    button.setPictureSize(pictureSize);

    QCOMPARE(button.PictureWidth(), expected);
    QCOMPARE(button.PictureHeight(), expected);
    // Every value redraws, even the one that leaves the sizes unchanged.
    QVERIFY(Button_XPTestAccess::refreshCount(button) > before);
}

void tst_Button_XP::roundedStyleTurnsTransparencyOff()
{
    Button_XP button;
    button.InitProperties();
    button.setTransparentBG(true);
    QSignalSpy notices(&button, &Button_XP::propertyChanged);

    button.setButtonStyle(3);
    QVERIFY(!button.TransparentBG());
    // Two notices: ButtonStyle first, then TransparentBG at index 1.
    QCOMPARE(notices.count(), 2);
    QCOMPARE(notices.at(1).at(0).toString(), QStringLiteral("TransparentBG"));

    // Going back to style 2 does not turn transparency on again.
    button.setButtonStyle(2);
    QVERIFY(!button.TransparentBG());
}

void tst_Button_XP::propertyBagMatchesKeysWithoutCase()
{
    PropertyBag bag;
    // The third argument is the default: a value equal to it would not be stored.
    bag.WriteProperty(QStringLiteral("buttonstyle"), 3, 2);
    QCOMPARE(bag.ReadProperty(QStringLiteral("ButtonStyle"), 2).toInt(), 3);
    QCOMPARE(bag.ReadProperty(QStringLiteral("BUTTONSTYLE"), 2).toInt(), 3);
    // A key that was never written returns the default given, here 1.
    QCOMPARE(bag.ReadProperty(QStringLiteral("PictureSize"), 1).toInt(), 1);

    // A write under another spelling of the same key updates the value but keeps the first
    // spelling and its place.
    bag.WriteProperty(QStringLiteral("ButtonStyle"), 4, 2);
    QCOMPARE(bag.keys(), QStringList{QStringLiteral("buttonstyle")});
    QCOMPARE(bag.ReadProperty(QStringLiteral("buttonstyle"), 2).toInt(), 4);
}

void tst_Button_XP::propertyBagOmitsDefaultsAndKeepsOrder()
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("B"), 1, 0);
    // 5 equals the default, so A is not stored and the order stays B, C.
    bag.WriteProperty(QStringLiteral("A"), 5, 5);
    bag.WriteProperty(QStringLiteral("C"), QStringLiteral("x"), QString());
    QCOMPARE(bag.keys(), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));

    // Writing a default again drops what an earlier write stored.
    bag.WriteProperty(QStringLiteral("b"), 0, 0);
    QCOMPARE(bag.keys(), QStringList{QStringLiteral("C")});
}

void tst_Button_XP::storedInstancesLoad_data()
{
    QTest::addColumn<StoredButton>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<double>("fontSize");
    // Each row gives the stored button, its caption, and its font name and size.
    QTest::newRow("Zapisz") << StoredButton::Zapisz << QStringLiteral("Save") << QStringLiteral("MS Sans Serif")
                            << 8.25;
    // The caption's trailing space is part of the stored value and is compared exactly.
    QTest::newRow("Cmd_Orginal") << StoredButton::Cmd_Orginal << QStringLiteral("Original Settings ")
                                 << QStringLiteral("MS Sans Serif") << 8.25;
    QTest::newRow("cmd_Accept") << StoredButton::cmd_Accept << QStringLiteral("Accept") << QStringLiteral("Arial")
                                << 9.75;
}

void tst_Button_XP::storedInstancesLoad()
{
    QFETCH(StoredButton, which);
    QFETCH(QString, caption);
    QFETCH(QString, fontName);
    QFETCH(double, fontSize);

    QWidget window;
    Button_XP button(&window);
    button.setObjectName(QStringLiteral("Button_XP1"));
    // The place size of the stored buttons, as in loadingNoticesOnlyTheMouseIcon.
    button.resize(105, 25);
    button.ReadProperties(storedButtonSettings(which));

    QCOMPARE(button.Caption(), caption);
    QCOMPARE(button.ButtonStyle(), 3);
    QCOMPARE(button.MousePointer(), short(99));
    QCOMPARE(button.Font()->Name(), fontName);
    QCOMPARE(button.Font()->Size(), fontSize);
    // Charset 238 and weight 400 come from the stored font of every row.
    QCOMPARE(button.Font()->Charset(), short(238));
    QCOMPARE(button.Font()->Weight(), short(400));
    QVERIFY(!button.Font()->Bold());
    // Everything else at its default.
    QCOMPARE(button.PicturePosition(), 1);
    QCOMPARE(button.PictureSize(), 1);
    QCOMPARE(button.PictureWidth(), 32);
    // vbButtonFace and vbButtonText are the colour constants the defaults compare equal to.
    QCOMPARE(button.BackColor(), vbButtonFace);
    QCOMPARE(button.ForeColor(), vbButtonText);
    QVERIFY(button.ShowFocusRect());
    QVERIFY(button.XPDefaultColors());
    QVERIFY(button.Enabled());
    QVERIFY(!button.TransparentBG());
    QVERIFY(!button.Picture());
    QVERIFY(!button.PictureHover());
    QCOMPARE(button.URL(), QString());
    QCOMPARE(button.BEVEL(), short(1));
    QCOMPARE(button.BEVELDEPTH(), short(8));
    QCOMPARE(button.SoundClick(), QStringLiteral(".\\resources\\click.wav"));
    // Loading ends with the layout step: the shape of style 3 is in place.
    QVERIFY(!button.buttonRegion().isEmpty());
}

void tst_Button_XP::storedInstancesWriteBackInOrder_data()
{
    // Same three stored buttons as storedInstancesLoad.
    storedInstancesLoad_data();
}

void tst_Button_XP::storedInstancesWriteBackInOrder()
{
    QFETCH(StoredButton, which);
    QWidget window;
    Button_XP button(&window);
    button.setObjectName(QStringLiteral("Button_XP1"));
    const PropertyBag stored = storedButtonSettings(which);
    button.ReadProperties(stored);

    PropertyBag written;
    button.WriteProperties(written);

    // Only the keys the stored settings hold are written back, in table order; every other
    // property still equals its default.
    const QStringList expected{
        QStringLiteral("Caption"),          QStringLiteral("ButtonStyle"), QStringLiteral("OriginalPicSizeW"),
        QStringLiteral("OriginalPicSizeH"), QStringLiteral("Font"),        QStringLiteral("MousePointer")};
    QCOMPARE(written.keys(), expected);
    for (const QString& key : expected) {
        // An empty QVariant is the default here, so a missing key reads back as an invalid variant
        // on both sides and the values compare equal.
        const QVariant original = stored.ReadProperty(key, QVariant());
        const QVariant again = written.ReadProperty(key, QVariant());
        // Names the key in the failure message when one value differs.
        QVERIFY2(original == again, qPrintable(key));
    }
}

void tst_Button_XP::captionEqualToDisplayNameIsNotStored()
{
    Button_XP button;
    button.setObjectName(QStringLiteral("Zapisz"));
    button.InitProperties();
    // A caption equal to the object name is the same as the default InitProperties gives, so
    // WriteProperties leaves it out.
    button.setCaption(QStringLiteral("Zapisz"));
    PropertyBag bag;
    button.WriteProperties(bag);
    QVERIFY(!bag.contains(QStringLiteral("Caption")));
}

void tst_Button_XP::everyChangedPropertyIsWrittenInTableOrder()
{
    QWidget window;
    Button_XP button(&window);
    button.InitProperties();
    button.setCaption(QStringLiteral("Go"));
    button.setPicturePosition(0);
    button.setButtonStyle(1);
    button.setPicture(squarePicture(48));
    // Width and height of 40 differ from the default 32.
    button.setPictureWidth(40);
    button.setPictureHeight(40);
    // 7 is an unknown size mode, so the 40 x 40 above stays and all three picture size keys are
    // stored.
    button.setPictureSize(7);
    button.setPictureHover(squarePicture(24));
    button.setEnabled(false);
    // Changes the font in place, through the object Font() returns.
    button.Font()->setItalic(true);
    button.setMouseIcon(squarePicture(16));
    button.setMousePointer(99);
    button.setShowFocusRect(false);
    button.setURL(QStringLiteral("mailto:a@b"));
    button.setXPColor_Pressed(Colour::fromStored(1));
    button.setXPColor_Hover(Colour::fromStored(2));
    button.setXPDefaultColors(false);
    button.setBackColor(Colour::fromStored(3));
    button.setForeColor(Colour::fromStored(4));
    button.setSoundOver(QStringLiteral("o.wav"));
    button.setSoundClick(QStringLiteral("c.wav"));
    button.setDefCurHand(true);
    button.setXPShowBorderAlways(true);
    button.setMaskColor(Colour::fromStored(5));
    button.setTransparentBG(true);
    button.setBEVEL(2);
    button.setBEVELDEPTH(6);

    PropertyBag bag;
    button.WriteProperties(bag);
    const QStringList order{"Caption",
                            "PicturePosition",
                            "ButtonStyle",
                            "Picture",
                            "PictureWidth",
                            "PictureHeight",
                            "PictureSize",
                            "OriginalPicSizeW",
                            "OriginalPicSizeH",
                            "PictureHover",
                            "Enabled",
                            "Font",
                            "MouseIcon",
                            "MousePointer",
                            "ShowFocusRect",
                            "URL",
                            "XPColor_Pressed",
                            "XPColor_Hover",
                            "XPDefaultColors",
                            "BackColor",
                            "ForeColor",
                            "SoundOver",
                            "SoundClick",
                            "DefCurHand",
                            "XPShowBorderAlways",
                            "MaskColor",
                            "TransparentBG",
                            "BEVEL",
                            "BEVELDEPTH"};
    // The written order follows the property table, not the order of the setter calls above.
    QCOMPARE(bag.keys(), order);
    // Booleans are stored as integers, false as 0 and true as -1, and lowercase keys still find
    // them because lookups ignore case.
    QCOMPARE(bag.ReadProperty(QStringLiteral("enabled"), QVariant()).toInt(), 0);
    QCOMPARE(bag.ReadProperty(QStringLiteral("showfocusrect"), QVariant()).toInt(), 0);
    QCOMPARE(bag.ReadProperty(QStringLiteral("defcurhand"), QVariant()).toInt(), -1);

    // And a new button reads all of it back.
    Button_XP copy(&window);
    // A second button reads the bag and saves again; every key and value must come back the same.
    copy.ReadProperties(bag);
    PropertyBag again;
    copy.WriteProperties(again);
    QCOMPARE(again.keys(), order);
    for (const QString& key : order)
        QVERIFY2(bag.ReadProperty(key, QVariant()) == again.ReadProperty(key, QVariant()), qPrintable(key));
}

// A container that saves into the bag it saved into before must still find
// the keys in table order, also when an earlier key became non-default.
void tst_Button_XP::savingAgainIntoTheSameBagKeepsTableOrder()
{
    QWidget window;
    Button_XP button(&window);
    button.setObjectName(QStringLiteral("Button_XP1"));
    button.InitProperties();
    button.setBEVEL(2);
    PropertyBag bag;
    // This first save stores OriginalPicSizeW, OriginalPicSizeH and BEVEL.
    button.WriteProperties(bag);

    button.setCaption(QStringLiteral("Go"));
    button.setButtonStyle(3);
    // Caption and ButtonStyle now differ from their defaults and come before the keys already in
    // the bag, so they cannot just be added at the end.
    button.WriteProperties(bag);

    // The result keeps table order, with the new keys placed ahead of the earlier ones.
    QCOMPARE(bag.keys(),
             (QStringList{QStringLiteral("Caption"), QStringLiteral("ButtonStyle"), QStringLiteral("OriginalPicSizeW"),
                          QStringLiteral("OriginalPicSizeH"), QStringLiteral("BEVEL")}));
}

// The pointer stays over the given widget.
class PointerOver : public PointerProbe {
public:
    explicit PointerOver(QWidget* widget) : widget_(widget) {}
    // Returns the given widget wherever the pointer really is.
    QWidget* widgetUnderPointer() const override { return widget_; }

private:
    QWidget* widget_;
    // Declared after widget_, so it is built once widget_ is set; it takes this object by
    // reference for as long as the PointerOver lives.
    ScopedService<PointerProbe> inPlace_{*this};
};

// While the pointer is over the button it shows its hover picture; saving
// then must still store the picture it shows at rest, or reloading would
// lose it.
void tst_Button_XP::savingWhileHoveredKeepsTheNormalPicture()
{
    QWidget window;
    Button_XP button(&window);
    button.InitProperties();
    button.resize(80, 25);
    const PictureRef normal = squarePicture(8);
    const PictureRef hover = squarePicture(16);
    button.setPicture(normal);
    button.setPictureHover(hover);
    button.ensurePolished(); // hover tracking starts with the first polish
    // Built after the polish, so the probe is in place when the move event arrives.
    const PointerOver over(&button);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The move at (10, 10) inside the 80 x 25 button, with PointerOver in place, switches the
    // button to its hover picture.
    QCoreApplication::sendEvent(&button, &move);
    // While hovered, Picture() returns the hover picture.
    QCOMPARE(button.Picture(), hover);

    PropertyBag bag;
    button.WriteProperties(bag);

    // The saved Picture is the one shown at rest, not the one shown now.
    QCOMPARE(bag.ReadProperty(QStringLiteral("Picture"), QVariant()).value<PictureRef>(), normal);
    QCOMPARE(bag.ReadProperty(QStringLiteral("PictureHover"), QVariant()).value<PictureRef>(), hover);
}

// A stored button placed on a window that is not shown yet is drawn when its
// settings are read, at its place's size; showing the window draws nothing
// again, and what it shows is the face a redraw would give.
void tst_Button_XP::storedButtonIsDrawnOnceBeforeItsFirstFrame()
{
    QWidget window;
    window.resize(200, 80);
    QLineEdit field(&window); // takes the focus, which would draw the button's focus rectangle
    // The button is placed at 105 x 25 inside the 200 x 80 window and reads its stored settings
    // before the window is shown.
    Button_XP* button = createStoredButton(&window, StoredButton::Zapisz, "Zapisz", QRect(10, 10, 105, 25));
    const quint64 drawn = Button_XPTestAccess::refreshCount(*button);
    // Reading the settings drew the button exactly once.
    QCOMPARE(drawn, quint64(1));

    window.show();
    // Waits until the window is really on screen, so any draw that showing it caused has already
    // happened.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(button->size(), QSize(105, 25));
    // Showing the window added no draws.
    QCOMPARE(Button_XPTestAccess::refreshCount(*button), drawn);

    // What is on screen after showing matches what an explicit Refresh then draws.
    const QImage shown = button->grab().toImage();
    button->Refresh();
    QCOMPARE(button->grab().toImage(), shown);
}

// Creates the application object the widgets need and runs every private slot in the order
// declared.
QTEST_MAIN(tst_Button_XP)
#include "tst_button_xp.moc"
