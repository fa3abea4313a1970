/*
 * Qt Test cases that drive the main window the way a user or the system would and check what it
 * loads, shows and says. Each test builds a MainWindowFixture, makes executables in the fixture's
 * temporary folder, presets the file dialog's answer, then creates the window and drives it
 * through start arguments, menu actions, drops or key clicks. Results are read back from the
 * window's bytes, path box, list, drop target and the information messages the fixture records.
 * Several cases first check that nothing has happened yet, then flush posted events or spin the
 * event loop, because the window defers loading and messages. Each _data slot supplies rows to the
 * test slot of the same name.
 */
#include "frmmainfixture.h"
#include "frmversion.h"
#include "spinbutton.h"
#include "windowplacement.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <filesystem>

// The ways into the editor besides a drop on the drop target: the command
// line, the menu with its file dialog, a drop anywhere on the window and the
// keyboard; and what a screen reader hears.
namespace {

// Expected text when more than one path arrives, from the command line or a drop; comparisons are
// exact, so the trailing space must match.
const QString OneFile = QStringLiteral("Emphasize 1 File ");

// Searches the window's descendants by object name and returns null when none matches.
QAction* action(const frmMain& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

// Reads the name the accessibility layer gives a screen reader; without an interface it returns a
// marker text, so the comparison fails and shows that text.
QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Into the fixture's own settings file, never the user's.
void writeLokalizacjaSetting(const QString& value)
{
    // Writes the key Options/Lokalizacja, which openExeStartsInTheShownFolder expects the window
    // to use for the open dialog's starting folder.
    openUserSettings(LokalizacjaOrganization, LokalizacjaApplication)
        ->setValue(QStringLiteral("Options/Lokalizacja"), value);
}

// Restores the current folder that a test moved.
class CurrentFolder {
public:
    // previous_ is captured in the initializer list before setCurrent runs, so the destructor can
    // go back to the folder in use before the move.
    explicit CurrentFolder(const QString& path) : previous_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

} // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the table that the slot of
// the same name fetches row by row.
class tst_frmMainOpen : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void openExeIsTheFirstMenuItem();
    void openExeLoadsTheChosenFile_data();
    void openExeLoadsTheChosenFile();
    void openExeStartsInTheShownFolder_data();
    void openExeStartsInTheShownFolder();
    void onlyTheWindowTakesDrops();
    void dropOnTheEditorLoads_data();
    void dropOnTheEditorLoads();
    void messageWaitsUntilTheDropIsAnswered_data();
    void messageWaitsUntilTheDropIsAnswered();
    void droppedPathWithNulIsRefused();
    void droppedNameThatIsNotUtf8Opens();
    void lockedFileOpensFromTheEventLoop_data();
    void lockedFileOpensFromTheEventLoop();
    void wholeTaskByKeyboard();
    void accessibleNames_data();
    void accessibleNames();
    void previewNamesItsMap();
    void placedTopLeft_data();
    void placedTopLeft();
    void windowStartsWithItsMenuOnScreen();
    void windowIsCreatedWhereItGoes();
};

// clang-format off
void tst_frmMainOpen::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QStringList>("messages");
    // The version message is the file path, a tab, then this text; the row below puts "@/" in
    // front of it.
    const QString wrong = QStringLiteral("other.exe\tCHOOSE THE CORRECT VERSION");
    QTest::newRow("one path") << QStringList{"@/game.exe"} << "game.exe" << QStringList();
    QTest::newRow("relative to the current folder") << QStringList{"game.exe"} << "game.exe" << QStringList();
    // With two paths neither is loaded and the only answer is the one-file message.
    QTest::newRow("two paths") << QStringList{"@/game.exe", "@/other.exe"} << "" << QStringList{OneFile};
    // A file named on the command line that cannot be read is answered as the file dialog's is.
    QTest::newRow("file too short") << QStringList{"@/short.exe"} << "" << QStringList{"Could not open @/short.exe:\nthe file is too short to hold the table"};
    QTest::newRow("missing file") << QStringList{"@/missing.exe"} << "" << QStringList{"Could not open @/missing.exe:\nno such file"};
    // A bare "@" names the test folder itself.
    QTest::newRow("a folder") << QStringList{"@"} << "" << QStringList{"Could not open @:\nit is a folder, not a file"};
    // zeros.exe is made from factory bytes and then has its first 0x400 bytes zeroed.
    QTest::newRow("not a Windows executable") << QStringList{"@/zeros.exe"} << "" << QStringList{"Could not open @/zeros.exe:\nnot a Windows executable"};
    QTest::newRow("wrong version") << QStringList{"@/other.exe"} << "" << QStringList{"@/" + wrong};
}
// clang-format on

// "@" stands for the test's folder.
void tst_frmMainOpen::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, loaded);
    QFETCH(QStringList, messages);
    MainWindowFixture fx;
    // Declared after fx, so it is destroyed first and the current folder is restored before the
    // fixture goes away; the relative "game.exe" row resolves against this folder.
    const CurrentFolder inTestFolder(fx.dir.path());
    // The loadable file, with slot 2 set to 6; the success checks below look for exactly this.
    fx.makeExe(QStringLiteral("game.exe"), withSlot(factoryBytes(), 2, 6));
    // Built from empty bytes rather than factory bytes; the "wrong version" row expects this file
    // to be answered with the version message.
    fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 19, 11));
    // Empty bytes and 4096; the "file too short" row expects this file to be refused as too short
    // to hold the table.
    fx.makeExe(QStringLiteral("short.exe"), {}, 4096);
    QVERIFY(patchFile(fx.makeExe(QStringLiteral("zeros.exe"), factoryBytes()), 0, QByteArray(0x400, 0)));
    // Replaces "@" with the folder path in both lists, e.g. "@/game.exe" becomes
    // "<folder>/game.exe".
    arguments.replaceInStrings(QStringLiteral("@"), fx.dir.path());
    messages.replaceInStrings(QStringLiteral("@"), fx.dir.path());
    for (QString& message : messages)
        message = QDir::toNativeSeparators(message); // the window shows paths as the system writes them
    auto window = fx.makeWindow();
    window->show();

    // Opening is posted, not done here: right after the call nothing is loaded and no message has
    // been shown.
    window->openAtStart(arguments);
    QVERIFY2(!window->baza().Loaded() && fx.messages.informations.isEmpty(), "waits for the event loop");
    // Delivers only the events already posted, which is enough for the deferred open to run and
    // report.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(fx.messages.informations, messages);
    if (loaded.isEmpty()) {
        // Only the version message ends in "VERSION"; in that case the path box names other.exe,
        // while every other failure leaves the "Lokalizacja..." placeholder.
        const bool wrongVersion = !messages.isEmpty() && messages.front().endsWith(QStringLiteral("VERSION"));
        QCOMPARE(window->Lokalizacja()->text(),
                 wrongVersion ? QDir::toNativeSeparators(fx.dir.filePath(QStringLiteral("other.exe")))
                              : QStringLiteral("Lokalizacja..."));
        // After any failure the drop target stays visible.
        QVERIFY(!window->Picture1()->isHidden());
        return;
    }
    // On success the path box shows the native form of the loaded path, the bytes match game.exe
    // and slot 2's field shows 6.
    QCOMPARE(window->Lokalizacja()->text(), QDir::toNativeSeparators(fx.dir.filePath(loaded)));
    QCOMPARE(window->baza().bytes(), withSlot(factoryBytes(), 2, 6));
    QCOMPARE(window->txt(2)->text(), QStringLiteral("6"));
    QVERIFY(window->Picture1()->isHidden());
    QVERIFY(window->isVisible());
}

// The Open action sits first in the menu named "Menu", with the platform's standard Open shortcut,
// and the Load New Exe action comes second; the Down counts in wholeTaskByKeyboard depend on this
// order.
void tst_frmMainOpen::openExeIsTheFirstMenuItem()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    auto* menu = window->findChild<QMenu*>(QStringLiteral("Menu"));
    QVERIFY(menu);
    QAction* open = menu->actions().value(0);
    QVERIFY(open);
    QCOMPARE(open->objectName(), QStringLiteral("cmdOpenExe"));
    QCOMPARE(open->text(), QStringLiteral("Open Exe..."));
    QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(menu->actions().value(1), action(*window, "cmd_LoadNewExe"));
    QVERIFY(open->isEnabled() && open->isVisible());
}

// clang-format off
void tst_frmMainOpen::openExeLoadsTheChosenFile_data()
{
    // An empty answer stands for a cancelled dialog; empty Baza::Bytes mean nothing was loaded.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("loadFirst");
    QTest::addColumn<Baza::Bytes>("expected");
    QTest::addColumn<QString>("message");
    const Baza::Bytes first = withSlot(factoryBytes(), 0, 4);
    const Baza::Bytes second = withSlot(factoryBytes(), 7, 1);
    QTest::newRow("chosen before any load") << "second.exe" << false << second << "";
    QTest::newRow("chosen after a load") << "second.exe" << true << second << "";
    QTest::newRow("cancelled before any load") << "" << false << Baza::Bytes{} << "";
    // Cancelling after a load keeps the first file's bytes.
    QTest::newRow("cancelled after a load") << "" << true << first << "";
    // "@" stands for the test's folder.
    QTest::newRow("unreadable after a load")
        << "short.exe" << true << first << "Could not open @short.exe:\nthe file is too short to hold the table";
    QTest::newRow("missing before any load")
        << "gone.exe" << false << Baza::Bytes{} << "Could not open @gone.exe:\nno such file";
}
// clang-format on

void tst_frmMainOpen::openExeLoadsTheChosenFile()
{
    QFETCH(QString, answer);
    QFETCH(bool, loadFirst);
    QFETCH(Baza::Bytes, expected);
    QFETCH(QString, message);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const QString first = fx.makeExe(QStringLiteral("first.exe"), withSlot(factoryBytes(), 0, 4));
    fx.makeExe(QStringLiteral("second.exe"), withSlot(factoryBytes(), 7, 1));
    fx.makeExe(QStringLiteral("short.exe"), {}, 4096);
    // The first file comes in through a drop, so the window already holds a file before the menu
    // is used.
    if (loadFirst)
        fx.dropFiles(*window, {first});
    // Captured so that a cancel or failure can be checked to leave the path box untouched.
    const QString shownBefore = window->Lokalizacja()->text();
    // A null string answers the dialog as cancelled.
    fx.fileDialog.answer = answer.isEmpty() ? QString() : fx.dir.filePath(answer);

    action(*window, "cmdOpenExe")->trigger();

    QCOMPARE(fx.fileDialog.calls, 1);
    // The dialog is asked for exactly two filters, the game executable first.
    QCOMPARE(fx.fileDialog.askedFilters,
             (QStringList{QStringLiteral("Game executable (*.exe)"), QStringLiteral("All files (*)")}));
    QCOMPARE(window->baza().bytes(), expected);
    const bool loadsChosen = answer == QLatin1String("second.exe");
    QCOMPARE(window->Lokalizacja()->text(),
             loadsChosen ? QDir::toNativeSeparators(fx.dir.filePath(answer)) : shownBefore);
    // The drop target hides once any file is loaded, by the dialog or by the earlier drop.
    QCOMPARE(window->Picture1()->isHidden(), loadsChosen || loadFirst);
    // The list holds SlotCount rows once a file is loaded and none before.
    QCOMPARE(window->List1()->model()->rowCount(), loadsChosen || loadFirst ? SlotCount : 0);
    // "@" becomes the folder plus a separator in native form, e.g. "@short.exe" becomes
    // "<folder>\short.exe" on Windows.
    const QStringList expectedMessages = message.isEmpty() ? QStringList()
                                                           : QStringList{message.replace(
                                                               u'@', QDir::toNativeSeparators(fx.dir.path() + u'/'))};
    QCOMPARE(fx.messages.informations, expectedMessages);
}

// clang-format off
void tst_frmMainOpen::openExeStartsInTheShownFolder_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("loadFirst");
    QTest::addColumn<QString>("folder");
    // "@" stands for the test's folder.
    QTest::newRow("no setting, nothing loaded") << "" << false << "";
    // An existing folder in the setting becomes the starting folder; a missing folder or a text
    // that is no path gives none.
    QTest::newRow("setting in an existing folder") << "@/games/game.exe" << false << "@/games";
    QTest::newRow("setting in a missing folder") << "@/gone/game.exe" << false << "";
    QTest::newRow("setting that is no path") << "not a path" << false << "";
    // Once a file has been loaded, its folder is used instead of the setting.
    QTest::newRow("the file last loaded") << "@/games/game.exe" << true << "@/loaded";
}
// clang-format on

void tst_frmMainOpen::openExeStartsInTheShownFolder()
{
    QFETCH(QString, setting);
    QFETCH(bool, loadFirst);
    QFETCH(QString, folder);
    MainWindowFixture fx;
    // "games" and "loaded" exist; "gone" is never made, so that row's setting points at a missing
    // folder.
    QVERIFY(QDir(fx.dir.path()).mkpath(QStringLiteral("games")));
    QVERIFY(QDir(fx.dir.path()).mkpath(QStringLiteral("loaded")));
    setting.replace(QStringLiteral("@"), fx.dir.path());
    folder.replace(QStringLiteral("@"), fx.dir.path());
    // Nothing is written for the empty row, so no settings file exists there.
    if (!setting.isEmpty())
        writeLokalizacjaSetting(setting);
    const QString settingsFile = fx.settings.filePath(LokalizacjaOrganization, LokalizacjaApplication);
    // The bytes before the window runs; the check below shows that opening through the dialog
    // leaves the setting untouched.
    const QByteArray settingsBefore = contents(settingsFile);
    auto window = fx.makeWindow();
    if (loadFirst)
        fx.dropFiles(*window, {fx.makeExe(QStringLiteral("loaded/game.exe"), factoryBytes())});
    // The dialog answers with a file in "games", which also exists for the rows that name it.
    fx.fileDialog.answer = fx.makeExe(QStringLiteral("games/new.exe"), factoryBytes());

    action(*window, "cmdOpenExe")->trigger();

    QCOMPARE(fx.fileDialog.askedFolder, folder);
    QCOMPARE(window->Lokalizacja()->text(), fx.fileDialog.answer);
    QCOMPARE(contents(settingsFile), settingsBefore);
    // The file exists only when written above, so the window itself never creates it.
    QCOMPARE(QFileInfo::exists(settingsFile), !setting.isEmpty());
}

// Every control but the drop target leaves drops to the window, so that a
// real drop anywhere on it reaches the window's own handler.
void tst_frmMainOpen::onlyTheWindowTakesDrops()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    QVERIFY(window->acceptDrops());
    // findChildren walks every descendant, not just direct children.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Children that are windows of their own, such as a QMenu, which has the Popup window
        // flag, are skipped.
        if (child->isWindow())
            continue;
        // The failing child's object name is printed.
        QVERIFY2(child->acceptDrops() == (child == window->Picture1()), qPrintable(child->objectName()));
    }
}

// clang-format off
void tst_frmMainOpen::dropOnTheEditorLoads_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a value field") << "txt5";
    QTest::newRow("a spin button") << "UpDown12";
    QTest::newRow("the path box") << "Lokalizacja";
    QTest::newRow("the list") << "List1";
    QTest::newRow("the preview") << "Image1";
    QTest::newRow("the Save button") << "Zapisz";
    // An empty target means the menu bar, which is looked up directly below.
    QTest::newRow("the menu bar") << "";
}
// clang-format on

void tst_frmMainOpen::dropOnTheEditorLoads()
{
    QFETCH(QString, target);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    // The first drop loads a file and hides the drop target, so the later drops land on editor
    // controls.
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("a.exe"), factoryBytes())});
    QVERIFY(window->Picture1()->isHidden());
    QWidget* on = target.isEmpty() ? window->menuBar() : window->findChild<QWidget*>(target);
    QVERIFY(on);

    const QString second = fx.makeExe(QStringLiteral("b.exe"), withSlot(factoryBytes(), 5, 9));
    // dropOn reports whether the drop was accepted; the accepted drop replaces the loaded file and
    // shows slot 5 as 9.
    QVERIFY(fx.dropOn(on, *fx.filesData({second})));
    QCOMPARE(window->Lokalizacja()->text(), second);
    QCOMPARE(window->txt(5)->text(), QStringLiteral("9"));

    // Two files are refused and answered with the one-file message, and the file shown before
    // stays loaded.
    QVERIFY(!fx.dropOn(on, *fx.filesData({second, second})));
    QCOMPARE(fx.messages.informations, QStringList{OneFile});
    QCOMPARE(window->Lokalizacja()->text(), second);
}

// clang-format off
void tst_frmMainOpen::messageWaitsUntilTheDropIsAnswered_data()
{
    QTest::addColumn<bool>("onEditor");
    QTest::addColumn<bool>("twoFiles");
    QTest::newRow("two files on the drop target") << false << true;
    QTest::newRow("two files on the editor") << true << true;
    QTest::newRow("wrong version on the drop target") << false << false;
    QTest::newRow("wrong version on the editor") << true << false;
}
// clang-format on

// The dragging program waits for the drop's answer; the message comes only
// after the drop has returned, from the event loop.
void tst_frmMainOpen::messageWaitsUntilTheDropIsAnswered()
{
    QFETCH(bool, onEditor);
    QFETCH(bool, twoFiles);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    const QString game = fx.makeExe(QStringLiteral("game.exe"), factoryBytes());
    const QString other = fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 4, 11));
    // For editor rows a file is loaded first, so the drop target is hidden and the drop goes to
    // slot 0's field.
    if (onEditor)
        fx.dropFiles(*window, {game});
    bool dropReturned = false;
    bool returnedAtMessage = false;
    // Records, at the moment the message is shown, whether the drop call had already returned.
    fx.messages.onInformation = [&] { returnedAtMessage = dropReturned; };

    QWidget* on = onEditor ? static_cast<QWidget*>(window->txt(0)) : window->Picture1();
    const bool accepted = fx.dropOn(on, *fx.filesData(twoFiles ? QStringList{game, other} : QStringList{other}), false);
    // Set only after dropOn returns; a message shown inside the drop would see false.
    dropReturned = true;

    // Two files are refused; a single file is accepted even though its version is then rejected.
    QCOMPARE(accepted, !twoFiles);
    QVERIFY(fx.messages.informations.isEmpty());
    // Spins the event loop until the message arrives, up to QTRY's default timeout.
    QTRY_COMPARE(fx.messages.informations.size(), 1);
    QVERIFY(returnedAtMessage);
    QCOMPARE(fx.messages.informations.front(),
             twoFiles ? OneFile : other + QStringLiteral("\tCHOOSE THE CORRECT VERSION"));
    // The version window opens only for the wrong-version file.
    QCOMPARE(window->versionWindow() != nullptr, !twoFiles);
}

// A file:// address with %00 would name "game.exe" once the NUL cut it short.
void tst_frmMainOpen::droppedPathWithNulIsRefused()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    fx.makeExe(QStringLiteral("game.exe"), factoryBytes());
    QMimeData data;
    // "%00" decodes to a NUL byte, and ".txt" follows it.
    data.setUrls({QUrl(QUrl::fromLocalFile(fx.dir.filePath(QStringLiteral("game.exe"))).toString()
                       + QStringLiteral("%00.txt"))});
    // Confirms that the decoded local path really contains a NUL, so the drop below tests that
    // case.
    QVERIFY(DropPicture::singleLocalFile(&data).native().find(std::filesystem::path::value_type(0))
            != std::filesystem::path::string_type::npos);

    fx.drop(*window, data);

    // The drop is refused without loading, filling the list, touching the path box or showing a
    // message.
    QVERIFY(!window->baza().Loaded());
    QCOMPARE(window->List1()->model()->rowCount(), 0);
    QCOMPARE(window->Lokalizacja()->text(), QStringLiteral("Lokalizacja..."));
    QVERIFY(fx.messages.informations.isEmpty());
}

// A name whose bytes are not UTF-8 (byte 0xFF) opens when dropped, as it
// does from the command line.
void tst_frmMainOpen::droppedNameThatIsNotUtf8Opens()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names are UTF-16");
#else
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    // The folder's bytes in the local 8-bit encoding.
    const QByteArray folder = QFile::encodeName(fx.dir.path());
    // std::filesystem renames to a name with the raw byte 0xFF, which a QString path could not
    // spell.
    std::filesystem::rename(
        QFile::encodeName(fx.makeExe(QStringLiteral("plain.exe"), withSlot(factoryBytes(), 4, 2))).toStdString(),
        (folder + "/gra\xff.exe").toStdString());
    QMimeData data;
    // The folder's bytes are percent-encoded with "/" kept, and %FF added, so the decoded address
    // gives back the exact bytes on disk.
    data.setUrls(
        {QUrl(QStringLiteral("file://") + QString::fromLatin1(folder.toPercentEncoding("/")) + "/gra%FF.exe")});

    fx.drop(*window, data);

    // Loaded with slot 4 showing 2 and no message.
    QVERIFY(window->baza().Loaded());
    QCOMPARE(window->txt(4)->text(), QStringLiteral("2"));
    QVERIFY(fx.messages.informations.isEmpty());
#endif
}

// Open through the menu, step every slot in focus order, Save, Original
// Settings and End, with nothing but keys.
void tst_frmMainOpen::wholeTaskByKeyboard()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const QString path = fx.makeExe(QStringLiteral("game.exe"), factoryBytes());
    // The file's bytes before editing, to check that only the block changes on Save.
    const QByteArray before = contents(path);
    fx.fileDialog.answer = path;
    window->show();
    // Key clicks go to the focused widget, so the window must be active first.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        // Keys go to an open popup when there is one, otherwise to the widget with focus.
        QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::focusWidget();
        QVERIFY(to);
        QTest::keyClick(to, k, modifiers);
    };
    // F10 opens the menu; the popup must be "Menu", and Return on the item reached after the given
    // number of Down presses closes it.
    const auto chooseFromMenu = [&](int downs) {
        key(Qt::Key_F10);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("Menu"));
        for (int i = 0; i < downs; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    };
    // Before any load, focus is on the drop target.
    QCOMPARE(QApplication::focusWidget(), window->Picture1());

    chooseFromMenu(1); // Open Exe...
    // QTRY because the load may be posted; afterwards focus moves to the list.
    QTRY_VERIFY(window->baza().Loaded());
    QCOMPARE(fx.fileDialog.calls, 1);
    QCOMPARE(QApplication::focusWidget(), window->List1());

    // Focus order: the list, spin buttons 13 to 0, fields 13 to 0, Original, field 14, spin button
    // 14, fields 15 upward, spin buttons 15 upward, then Save.
    QList<QWidget*> expectedOrder{window->List1()};
    for (int i = 13; i >= 0; --i)
        expectedOrder.append(window->UpDown(i));
    for (int i = 13; i >= 0; --i)
        expectedOrder.append(window->txt(i));
    expectedOrder << window->Cmd_Orginal() << window->txt(14) << window->UpDown(14);
    for (int i = 15; i < SlotCount; ++i)
        expectedOrder.append(window->txt(i));
    for (int i = 15; i < SlotCount; ++i)
        expectedOrder.append(window->UpDown(i));
    expectedOrder << window->Zapisz();

    // Starts from the list, which already has focus, so one Tab is pressed for each further
    // widget.
    QList<QWidget*> visited{QApplication::focusWidget()};
    while (visited.size() < expectedOrder.size()) {
        key(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        visited.append(focused);
        // Each spin button is stepped once as it is reached: down when it shows 10, up otherwise.
        if (auto* spin = qobject_cast<SpinButton*>(focused))
            key(spin->value() == 10 ? Qt::Key_Down : Qt::Key_Up);
    }
    QCOMPARE(visited, expectedOrder);
    // Mirrors those steps on the factory bytes, e.g. 4 becomes 5 and 10 becomes 9.
    Baza::Bytes edited{};
    for (int i = 0; i < SlotCount; ++i) {
        const std::uint8_t factory = factoryBytes().at(std::size_t(i));
        edited.at(std::size_t(i)) = factory == 10 ? 9 : factory + 1;
    }
    QCOMPARE(window->baza().bytes(), edited);

    // The last Tab left focus on Save.
    key(Qt::Key_Space); // Save
    // Save runs once the click is over, as a posted call. Only posted events
    // are delivered here: a whole event loop pass would also deliver the
    // offscreen platform's late activation of the menu shown before.
    QVERIFY(fx.messages.informations.isEmpty());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(fx.messages.informations, QStringList{QStringLiteral("Save Successfully")});
    // The file is the old bytes with the edited block written in.
    QCOMPARE(contents(path), withBlock(before, edited));

    // At most 40 Tabs, so a missing button fails at the comparison instead of looping forever.
    for (int tabs = 0; QApplication::focusWidget() != window->Cmd_Orginal() && tabs < 40; ++tabs)
        key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Cmd_Orginal());
    key(Qt::Key_Space); // Original Settings
    // Original Settings puts the factory bytes back; slot 4 then shows 4.
    QCOMPARE(window->baza().bytes(), factoryBytes());
    QCOMPARE(window->txt(4)->text(), QStringLiteral("4"));

    chooseFromMenu(4); // Open Exe..., Load New Exe?, Save, End
    // End is called once and does not write the file again.
    QCOMPARE(fx.endCalls, 1);
    QCOMPARE(contents(path), withBlock(before, edited));
}

// clang-format off
void tst_frmMainOpen::accessibleNames_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    // A slot's field and spin button share one name.
    QTest::newRow("field of slot 0") << "txt0" << "Europe";
    QTest::newRow("spin button of slot 0") << "UpDown0" << "Europe";
    QTest::newRow("field of slot 4") << "txt4" << "Primer League";
    QTest::newRow("spin button of slot 11") << "UpDown11" << "Other Europe";
    QTest::newRow("field of slot 13") << "txt13" << "Copa Libertadores ?";
    QTest::newRow("spin button of slot 13") << "UpDown13" << "Copa Libertadores ?";
    QTest::newRow("spin button of slot 18") << "UpDown18" << "Copa Libertadores";
    QTest::newRow("field of slot 19") << "txt19" << "Unnamed";
    // The list and path box have names of their own.
    QTest::newRow("list") << "List1" << "Slots";
    QTest::newRow("path box") << "Lokalizacja" << "Executable";
    QTest::newRow("preview at start") << "Image1" << "Map preview: Europe";
}
// clang-format on

void tst_frmMainOpen::accessibleNames()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    QWidget* widget = window->findChild<QWidget*>(object);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
}

void tst_frmMainOpen::previewNamesItsMap()
{
    MainWindowFixture fx;
    // loadedWindow gives a window that already holds a file.
    auto window = fx.loadedWindow();
    // The preview's accessible name follows the slot values: stepping slot 4 up and then slot 13
    // down changes it each time.
    window->UpDown(4)->stepBy(1);
    QCOMPARE(accessibleName(window->Image1()), QStringLiteral("Map preview: France"));
    window->UpDown(13)->stepBy(-1);
    QCOMPARE(accessibleName(window->Image1()), QStringLiteral("Map preview: Libertadores"));
}

// clang-format off
void tst_frmMainOpen::placedTopLeft_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    // Centred: x = (1280 - 990) / 2 = 145 and y = (800 - 400) / 2 = 200.
    QTest::newRow("fits: centred") << QSize(990, 400) << QRect(0, 0, 1280, 800) << QPoint(145, 200);
    // A frame wider and taller than the area is pinned to the area's top-left corner.
    QTest::newRow("twice the size on 1280: left edge") << QSize(1980, 800) << QRect(0, 0, 1280, 770) << QPoint(0, 0);
    // Only y is pinned: x = (1280 - 600) / 2 = 340, and y is the area's top, 30.
    QTest::newRow("too tall only: top edge") << QSize(600, 900) << QRect(0, 30, 1280, 770) << QPoint(340, 30);
    // x is the second screen's left edge, 1280; y is still centred, (800 - 400) / 2 = 200.
    QTest::newRow("second screen to the right") << QSize(1980, 400) << QRect(1280, 0, 1280, 800) << QPoint(1280, 200);
}
// clang-format on

void tst_frmMainOpen::placedTopLeft()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    // centredTopLeft is a pure function of frame size and available area, so no window is needed.
    QCOMPARE(centredTopLeft(frame, available), topLeft);
}

// The offscreen screen is narrower than the window, as a large scale factor
// makes a real one.
void tst_frmMainOpen::windowStartsWithItsMenuOnScreen()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect available = window->screen()->availableGeometry();
    // The frame's top-left corner must lie inside the available area.
    QVERIFY(available.contains(window->frameGeometry().topLeft()));
    // A point just inside the menu bar, in screen coordinates, must also be inside it, so the menu
    // can be reached.
    QVERIFY(available.contains(window->menuBar()->mapToGlobal(QPoint(2, 2))));
}

// The window has its size and its place before a native window exists, so
// the window system creates it there; once shown, the frame the platform puts
// around it (this one has one from the start) is centred.
void tst_frmMainOpen::windowIsCreatedWhereItGoes()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    // No native window exists yet.
    QVERIFY(!window->testAttribute(Qt::WA_WState_Created));
    const QRect available = window->screen()->availableGeometry();
    // Before show, the position is centred using the client size, since no frame is known.
    QCOMPARE(window->pos(), centredTopLeft(window->size(), available));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Once shown, the frame is larger than the client area.
    QVERIFY(window->frameGeometry().size() != window->size());
    // Recentred by the frame's size after showing.
    QCOMPARE(window->pos(), centredTopLeft(window->frameGeometry().size(), available));
}

// clang-format off
void tst_frmMainOpen::lockedFileOpensFromTheEventLoop_data()
{
    QTest::addColumn<bool>("release"); // the holder lets go while the window tries
    QTest::newRow("held on: told after a while") << false;
    QTest::newRow("let go: loaded") << true;
}
// clang-format on

// A file another program keeps locked (here written by it) does not hold the
// window: the open is tried again from the event loop, and the file loads
// once it is free, or the window names it and says that it is locked.
void tst_frmMainOpen::lockedFileOpensFromTheEventLoop()
{
    QFETCH(bool, release);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const QString path = fx.makeExe(QStringLiteral("game.exe"), withSlot(factoryBytes(), 2, 6));
    // The holder opens the file read-write up to Baza::BlockEnd, trying once; the check expects a
    // false result from open, and while open the holder keeps the window's own open from getting
    // the file.
    blockfile::OpenFile holder;
    QVERIFY(!holder.open(std::filesystem::path(path.toStdU16String()), blockfile::OpenFile::Mode::ReadWrite,
                         Baza::BlockEnd, blockfile::TryOnce));
    fx.fileDialog.answer = path;
    window->findChild<QAction*>(QStringLiteral("cmdOpenExe"))->trigger();
    // The open through the menu returns without loading or reporting, leaving the retries to the
    // event loop.
    QVERIFY2(!window->baza().Loaded() && fx.messages.informations.isEmpty(), "returns at once");
    if (release)
        QTimer::singleShot(300, [&] { holder.close(); });
    // Waits up to 10 seconds for either a load or a message.
    QTRY_VERIFY_WITH_TIMEOUT(window->baza().Loaded() || !fx.messages.informations.isEmpty(), 10000);
    if (release) {
        // Once the file is free it loads with no message and slot 2 showing 6.
        QVERIFY(fx.messages.informations.isEmpty());
        QCOMPARE(window->txt(2)->text(), QStringLiteral("6"));
        QCOMPARE(window->Lokalizacja()->text(), path);
    } else {
        // While still held, the message names the path and says the file is locked, and nothing is
        // loaded.
        QCOMPARE(fx.messages.informations, QStringList{QStringLiteral("Could not open ") + path
                                                       + QStringLiteral(":\nanother program keeps the file locked")});
        QVERIFY(!window->baza().Loaded());
    }
}

// Generates main, which creates the application object and runs every test slot.
QTEST_MAIN(tst_frmMainOpen)
#include "tst_frmmainopen.moc"
