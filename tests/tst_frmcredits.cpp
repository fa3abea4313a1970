/*
 * Checks the credits window: its fixed size, where its controls stand, the label texts and fonts,
 * the read-only history text, the logo picture and how closing or deleting the window re-enables a
 * disabled main window. A left click on the logo asks a LinkOpener to open an address read from
 * user settings. Here a RecordingOpener is put in place of the real opener, so each test sees the
 * addresses the window asked for and no browser opens. Settings go to INI files in one temporary
 * directory made for the whole run, and each test starts with them cleared. Windows are held by
 * scoped pointers, or by QPointer where the window deletes itself after closing.
 */
#include "fonts.h"
#include "frmcredits.h"
#include "linkopener.h"
#include "scopedservice.h"
#include "twips.h"
#include "usersettings.h"
#include "windowenabling.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Records what the window asks the desktop to open instead of opening it.
class RecordingOpener : public LinkOpener {
public:
    // Logs the address and reports success, so the window under test goes on as if the desktop had
    // opened it.
    bool openWithShell(const QUrl& address) override
    {
        shellOpened.append(address);
        return true;
    }
    // Kept apart from shell opening: the logo tests expect every click to go through openWithShell
    // and this list to stay empty.
    bool navigate(const QUrl& address) override
    {
        navigated.append(address);
        return true;
    }
    // Addresses in the order they were asked for; both lists are emptied in init, so each test
    // sees only its own requests.
    QList<QUrl> shellOpened;
    QList<QUrl> navigated;
};

// Finds a child of the given type by object name. findChild returns null when nothing matches, so
// callers that use the result at once rely on the name existing.
template <typename T>
T* control(const QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// Dereferences Text1 without a check, so the window must have it. Splitting on newline turns a
// trailing line break into an empty last element, which the expected history list ends with.
QStringList historyLines(const QWidget* window)
{
    return control<QPlainTextEdit>(window, "Text1")->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class tst_frmCredits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsFixedAtItsClientSize();
    void controlGeometry_data();
    void controlGeometry();
    void labels_data();
    void labels();
    void historyListsEveryLine();
    void pictureShowsTheLogo();
    void logoClickOpensMakersSite_data();
    void logoClickOpensMakersSite();
    void otherButtonsOnLogoOpenNothing();
    void closingEnablesMainWindow_data();
    void closingEnablesMainWindow();
    void deletingWithoutClosingEnablesMainWindow();
    void ownedByTheMainWindow_data();
    void ownedByTheMainWindow();
    void reopenedWindowShowsSameContent();

private:
    // One temporary directory for the whole run; it is removed when the test object is destroyed,
    // taking the INI files with it.
    QTemporaryDir settingsDir_;
    // Made once in initTestCase from the temporary directory's path and kept until the test object
    // goes away.
    std::unique_ptr<ScopedIniSettings> settings_;
    // A single recorder shared by every test; init clears its lists before each one.
    RecordingOpener opener_;
    // Lives for one test: emplaced in init after the lists are cleared, reset in cleanup. The
    // optional lets it be made and dropped per test while the recorder itself stays.
    std::optional<ScopedService<LinkOpener>> openerInPlace_;
};

void tst_frmCredits::initTestCase()
{
    // A failure in initTestCase skips every test, so none runs without the temporary settings
    // location in place.
    QVERIFY(settingsDir_.isValid());
    settings_ = std::make_unique<ScopedIniSettings>(settingsDir_.path());
}

void tst_frmCredits::init()
{
    // Clears every stored key, so a makers address written by one row of logoClickOpensMakersSite
    // cannot leak into the next row or test.
    openUserSettings(QStringLiteral("Torvane"), QStringLiteral("Torvane"))->clear();
    opener_.shellOpened.clear();
    opener_.navigated.clear();
    openerInPlace_.emplace(opener_);
}

void tst_frmCredits::cleanup()
{
    openerInPlace_.reset();
}

void tst_frmCredits::windowIsFixedAtItsClientSize()
{
    frmCredits* window = new frmCredits;
    QScopedPointer<frmCredits> owner(window);

    // The client size in pixels; equal minimum and maximum sizes mean the user cannot resize the
    // window.
    QCOMPARE(window->size(), QSize(396, 190));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->isWindow());
    // No parent when built without a main window, yet still a top-level window of its own.
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Credits"));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
}

// clang-format off
void tst_frmCredits::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    // Each rectangle is given in twips relative to the parent named in the row, and twipsRect
    // turns it into the pixel rectangle the widget must have.
    QTest::newRow("Picture1") << "Picture1" << "frmCredits" << twipsRect(0, 120, 2775, 2655);
    QTest::newRow("Frame1") << "Frame1" << "frmCredits" << twipsRect(2760, 1920, 3135, 855);
    QTest::newRow("Text1") << "Text1" << "frmCredits" << twipsRect(2880, 360, 2895, 1455);
}
// clang-format on

void tst_frmCredits::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    QScopedPointer<frmCredits> window(new frmCredits);
    const auto* widget = window->findChild<QWidget*>(name);
    QVERIFY(widget);
    // The window itself carries the object name frmCredits, so this row's parent check matches
    // controls placed straight on it.
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), geometry);
}

// The labels size themselves to their text: they start where the layout puts
// them, show all of their text and stay inside the box the layout allows.
// clang-format off
void tst_frmCredits::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("box");

    // TORVANE_VERSION is joined to the literal at compile time, so it must expand to a string
    // literal.
    QTest::newRow("Label1 version") << "Label1" << "frmCredits"
                                    << "Torvane version " TORVANE_VERSION << twipsRect(2880, 120, 2790, 195);
    QTest::newRow("Label16 author") << "Label16" << "Frame1"
                                    << "Made by the Torvane team" << twipsRect(120, 240, 2790, 195);
    QTest::newRow("Label17 thanks") << "Label17" << "Frame1"
                                    << "Thanks to testers and artists" << twipsRect(120, 600, 2895, 195);
}
// clang-format on

void tst_frmCredits::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QString, text);
    QFETCH(QRect, box);

    QScopedPointer<frmCredits> window(new frmCredits);
    const auto* label = window->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget()->objectName(), parentName);
    QCOMPARE(label->text(), text);
    // The label's top-left must match the box exactly; only its size may shrink to fit the text.
    QCOMPARE(label->pos(), box.topLeft());
    QVERIFY2(box.contains(label->geometry()), qPrintable(QStringLiteral("%1 outside its box").arg(name)));
    // Width at least the text's advance in the label's own font, so no part of the text is cut
    // off.
    QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(text));
    QVERIFY(label->parentWidget()->rect().contains(label->geometry()));

    // classicFace maps the classic family name to the face used on this system, so the check holds
    // where that font is absent.
    QCOMPARE(label->font().family(), classicFace(QStringLiteral("MS Sans Serif")));
    QCOMPARE(label->font().pointSizeF(), 8.25);
    QVERIFY(label->font().bold());
}

void tst_frmCredits::historyListsEveryLine()
{
    // Every line as the window shows it, blank lines included; a change to the text must be
    // matched here line for line.
    const QStringList expected{
        "Readmy:",
        "Version 1.0.4",
        "Working Exe 1.3 Non DVD",
        "",
        "Version 1.0.3",
        "Working Exe 1.2 Non DVD",
        "",
        "Version 1.0.3",
        "Working with New DLC Exe [1.0.2]",
        "",
        "Version 1.0.2a:",
        "Repair Libertadores",
        "",
        "Version 1.0.2:",
        "Add New Strukure",
        "Add Load New Exe (Menu-Load ",
        "New Exe)",
        "Bigger picture of maps",
        "Add Index Ligue (listbox)(click = ",
        "Demonstration Data)",
        "and little alterations in the code ",
        "",
        "Version 1.0.1:",
        "Repair Bug",
        "Add Option Load Image Maps",
        "Unclock Option Libertadores",
        "Auto Localization Save",
        "",
        "Version 1.0.0:",
        "- First release",
        "",
        "",
        "Thanks to all Torvane testers!",
        "", // the last line ends with a line break too
    };

    QScopedPointer<frmCredits> window(new frmCredits);
    const auto* text = control<QPlainTextEdit>(window.data(), "Text1");
    QVERIFY(text);
    QCOMPARE(historyLines(window.data()), expected);
    QVERIFY(text->isReadOnly());
    // An always-on scroll bar keeps the text width the same whether or not the history needs
    // scrolling.
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void tst_frmCredits::pictureShowsTheLogo()
{
    QScopedPointer<frmCredits> window(new frmCredits);
    const auto* picture = control<QLabel>(window.data(), "Picture1");

    // The logo pixmap's own size; alignment to the top left keeps it at the picture's corner
    // rather than centred.
    QCOMPARE(picture->pixmap().size(), QSize(185, 173));
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // The pointing-hand cursor shows the logo can be clicked.
    QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
}

// clang-format off
void tst_frmCredits::logoClickOpensMakersSite_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QUrl>("expected");

    // With no setting stored the click opens the built-in address; a blank or whitespace-only
    // setting falls back to the same one.
    QTest::newRow("no setting") << QVariant() << QUrl("https://torvane.example.org/");
    QTest::newRow("blank setting") << QVariant("  ") << QUrl("https://torvane.example.org/");
    QTest::newRow("configured address") << QVariant("https://makers.example.net/torvane")
                                        << QUrl("https://makers.example.net/torvane");
    // A setting without a scheme gets http added in front, with no trailing slash.
    QTest::newRow("address without scheme") << QVariant("makers.example.net") << QUrl("http://makers.example.net");
}
// clang-format on

void tst_frmCredits::logoClickOpensMakersSite()
{
    QFETCH(QVariant, setting);
    QFETCH(QUrl, expected);

    // The setting is written only for rows that have one, so the first row tests a key that is
    // absent rather than stored empty.
    if (setting.isValid())
        openUserSettings(QStringLiteral("Torvane"), QStringLiteral("Torvane"))
            ->setValue("Credits/MakersAddress", setting);

    QScopedPointer<frmCredits> window(new frmCredits);
    window->show();
    // The window is shown and exposed before clicking, so the mouse event reaches a label that is
    // on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    auto* picture = control<QLabel>(window.data(), "Picture1");

    QTest::mouseClick(picture, Qt::LeftButton);

    // Exactly one shell open with the expected address, and no navigation, for each row.
    QCOMPARE(opener_.shellOpened, QList<QUrl>{expected});
    QVERIFY(opener_.navigated.isEmpty());
}

void tst_frmCredits::otherButtonsOnLogoOpenNothing()
{
    QScopedPointer<frmCredits> window(new frmCredits);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    auto* picture = control<QLabel>(window.data(), "Picture1");

    // A right click on the logo, then a left click on the window itself rather than the picture;
    // neither may open anything.
    QTest::mouseClick(picture, Qt::RightButton);
    QTest::mouseClick(window.data(), Qt::LeftButton, {}, QPoint(300, 4));

    QVERIFY(opener_.shellOpened.isEmpty());
}

// clang-format off
void tst_frmCredits::closingEnablesMainWindow_data()
{
    QTest::addColumn<bool>("withMainWindow");

    QTest::newRow("disabled main window") << true;
    QTest::newRow("no main window") << false;
}
// clang-format on

void tst_frmCredits::closingEnablesMainWindow()
{
    QFETCH(bool, withMainWindow);

    QWidget mainWindow; // nothing loaded: a bare window is all the credits window sees
    mainWindow.show();
    QPointer<frmCredits> window = new frmCredits(withMainWindow ? &mainWindow : nullptr);
    window->show();
    // As the main window does it: disabling it disables its child window too.
    mainWindow.setEnabled(false);
    window->setEnabled(true);
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    QVERIFY(window->isEnabled());

    QVERIFY(window->close());

    // Closing re-enables the parent it was given; without one the bare main window is left
    // disabled.
    QCOMPARE(mainWindow.isEnabled(), withMainWindow);
    // The window is deleted after the close event has been handled, so the pointer is polled until
    // it becomes null.
    QTRY_VERIFY(window.isNull());
}

void tst_frmCredits::deletingWithoutClosingEnablesMainWindow()
{
    QWidget mainWindow;
    mainWindow.setEnabled(false);

    // Deleting straight away, without close, must also re-enable the parent window.
    delete new frmCredits(&mainWindow);

    QVERIFY(mainWindow.isEnabled());
}

// clang-format off
void tst_frmCredits::ownedByTheMainWindow_data()
{
    QTest::addColumn<bool>("withMainWindow");

    QTest::newRow("main window") << true;
    QTest::newRow("no main window") << false;
}
// clang-format on

// Owned by the main window, the credits window stays above it and gets no
// taskbar button of its own; the main window, disabled as its Credits menu
// item does it, cannot be activated until the credits window closes. Windows
// itself is asked where the test runs with its windows platform.
void tst_frmCredits::ownedByTheMainWindow()
{
    QFETCH(bool, withMainWindow);

    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    QPointer<frmCredits> window = new frmCredits(withMainWindow ? &mainWindow : nullptr);
    // Owns the credits window only when it has no parent; with a parent the main window deletes
    // it, and ownWindow stays null.
    const std::unique_ptr<frmCredits> ownWindow(withMainWindow ? nullptr : window.data());
    window->show();
    // The main window is disabled with setWindowEnabled, then the credits window enabled on its
    // own, before any check.
    setWindowEnabled(&mainWindow, false);
    window->setEnabled(true);
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));

    QVERIFY(window->isWindow());
    // The transient parent keeps the credits window stacked above the main window; without a main
    // window there is none.
    QCOMPARE(window->windowHandle()->transientParent(), withMainWindow ? mainWindow.windowHandle() : nullptr);
#ifdef Q_OS_WIN
    // Only under the windows platform plugin are the window handles native windows the system can
    // be asked about.
    const bool native = QGuiApplication::platformName() == QLatin1String("windows");
    const auto mainHwnd = reinterpret_cast<HWND>(mainWindow.winId());
    if (native) {
        const auto hwnd = reinterpret_cast<HWND>(window->winId());
        // GW_OWNER returns the owning window handle; ownership is what keeps the credits window
        // above the main one.
        QCOMPARE(GetWindow(hwnd, GW_OWNER), withMainWindow ? mainHwnd : HWND(nullptr));
        // No WS_EX_APPWINDOW style, so the system gives the credits window no taskbar button of
        // its own.
        QCOMPARE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW, LONG_PTR(0));
        // The native enabled state of each handle must match what Qt was told.
        QVERIFY(!IsWindowEnabled(mainHwnd));
        QVERIFY(IsWindowEnabled(hwnd));
    }
#endif

    QVERIFY(window->close());
    QCOMPARE(mainWindow.isEnabled(), withMainWindow);
#ifdef Q_OS_WIN
    if (native)
        QCOMPARE(bool(IsWindowEnabled(mainHwnd)), withMainWindow);
#endif
}

void tst_frmCredits::reopenedWindowShowsSameContent()
{
    QWidget mainWindow;
    QStringList firstHistory;
    QImage firstLogo;

    // Shows the window twice under the same main window: the first pass records the history and
    // logo, the second must match them.
    for (int showing = 0; showing < 2; ++showing) {
        // Disabled before each showing, as the Credits menu item does, so the re-enabling on close
        // is checked on both passes.
        mainWindow.setEnabled(false);
        QPointer<frmCredits> window = new frmCredits(&mainWindow);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        const QStringList history = historyLines(window.data());
        // Turned into an image so the two logos are compared pixel by pixel rather than by pixmap
        // identity.
        const QImage logo = control<QLabel>(window.data(), "Picture1")->pixmap().toImage();
        if (showing == 0) {
            firstHistory = history;
            firstLogo = logo;
        } else {
            QCOMPARE(history, firstHistory);
            QCOMPARE(logo, firstLogo);
        }
        QCOMPARE(control<QLabel>(window.data(), "Label1")->text(), QStringLiteral("Torvane version " TORVANE_VERSION));
        window->close();
        QVERIFY(mainWindow.isEnabled());
        QTRY_VERIFY(window.isNull());
    }
}

QTEST_MAIN(tst_frmCredits)
#include "tst_frmcredits.moc"
