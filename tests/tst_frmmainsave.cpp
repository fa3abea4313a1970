/*
 * Drives the main window's Save, original-settings, End and credits commands through a
 * MainWindowFixture, then checks the messages the fixture records and the game file's bytes on
 * disk. Every test builds a fresh fixture and makes or loads an executable. Most tests then edit
 * slots through the window's spin boxes and fire a command, either by its QAction object name or
 * by emitting a button's Click. The expected file is written as withBlock over the earlier bytes
 * with a table built by withSlot, so only the table region may differ. Other tests rename, patch
 * or lock the file, sometimes from inside the fixture's question callback, to check that Save
 * asks, refuses or retries rather than writing over a change the user never saw.
 */
#include "frmmainfixture.h"
#include "frmversion.h"
#include "spinbutton.h"
#include "unprivileged.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <filesystem>
#include <functional>

namespace {

// Text of the success box. Tests compare whole message lists against it, so an extra or reworded
// message fails them.
const QString Saved = QStringLiteral("Save Successfully");

// Finds a menu QAction by object name and fires it. The helper returns void because QVERIFY
// returns from the enclosing function when it fails. The failure is still recorded against the
// running test.
void trigger(frmMain& window, const char* name)
{
    QAction* action = window.findChild<QAction*>(QLatin1String(name));
    QVERIFY(action);
    action->trigger();
}


// Converts through UTF-16 so that names with non-ASCII or control characters reach std::filesystem
// without passing through a narrow local encoding.
std::filesystem::path native(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// Another program that keeps the game file locked (a second open file
// description, as another process would hold it) and may write its own
// change through its handle before it lets go.
class LockHolder {
public:
    // Opens a second handle, read-write, with a single attempt (TryOnce) and Baza::BlockEnd passed
    // to the open. open yields a value that is false on success, so held is true only when the
    // open worked.
    explicit LockHolder(const QString& path)
    {
        held = !file.open(native(path), blockfile::OpenFile::Mode::ReadWrite, Baza::BlockEnd, blockfile::TryOnce);
    }
    // Writes one byte at BlockOffset + slot through the held handle, so the change lands while the
    // lock is still in place. Returns true when the write reported no error. For example, slot 5
    // and value 9 is the change lockedFileKeepsTheWindowAnswering later expects Save to ask about.
    bool writeSlot(int slot, std::uint8_t value)
    {
        const std::uint8_t byte[1] = {value};
        return !file.write(std::uint64_t(BlockOffset + slot), byte);
    }
    // Closing this handle is what lets a retrying save get through. The test calls it from a timer
    // while Save is waiting.
    void release() { file.close(); }

    blockfile::OpenFile file;
    // Stays false when the open failed, and tests verify it before relying on the lock.
    bool held = false;
};

} // namespace

// What another program did to the file after it was loaded.
enum class Change { TableByte, Replaced, TimeOnly, OtherByte };
// Registers Change with the meta-type system so it can be a QTest data column through
// addColumn<Change> and QFETCH.
Q_DECLARE_METATYPE(Change)

class tst_frmMainSave : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs each slot with its _data partner by name and runs the slot once per row the
    // partner adds.
    void saveWritesTheBlock_data();
    void saveWritesTheBlock();
    void clickInsidePointerEventSavesAfterIt_data();
    void clickInsidePointerEventSavesAfterIt();
    void saveAfterLoadNewExe();
    void saveAfterWrongVersion();
    void saveBeforeAnyLoadWritesNothing();
    void failingSaveKeepsEverything_data();
    void failingSaveKeepsEverything();
    void readOnlyFileSaveFails();
    void gameRunningSaveFails();
    void changedOnDiskAsksFirst_data();
    void changedOnDiskAsksFirst();
    void anotherVersionPutInPlaceIsNotSaved_data();
    void anotherVersionPutInPlaceIsNotSaved();
    void fileReplacedWhileAskingIsNotSaved();
    void lockedFileKeepsTheWindowAnswering_data();
    void lockedFileKeepsTheWindowAnswering();
    void changeWhileAskingIsAskedAbout_data();
    void changeWhileAskingIsAskedAbout();
    void hostileNamesStayOnTheirLine_data();
    void hostileNamesStayOnTheirLine();
    void originalSettingsAfterLoad();
    void originalSettingsBeforeAnyLoad();
    void endWritesNothing_data();
    void endWritesNothing();
    void creditsDisableTheMainWindow();
    void closingWhileCreditsOpenEndsTheProgram();
};

void tst_frmMainSave::saveWritesTheBlock_data()
{
    // Both rows must reach the same save path and give the same file and message.
    QTest::addColumn<bool>("byButton");
    QTest::newRow("menu item Save") << false;
    QTest::newRow("button Save") << true;
}

void tst_frmMainSave::saveWritesTheBlock()
{
    QFETCH(bool, byButton);
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString path = fx.gameExe();
    const QByteArray before = contents(path);
    // Slot 4 is stepped once and slot 17 twice. The expected table below sets them to 5 and 2.
    window->UpDown(4)->stepBy(1);
    window->UpDown(17)->stepBy(1);
    window->UpDown(17)->stepBy(1);

    if (byButton)
        emit window->Zapisz()->Click();
    else
        trigger(*window, "Cmd_Zapisz");

    // QTRY_COMPARE spins the event loop until the box arrives, because Save opens its box from the
    // event loop rather than inline.
    QTRY_COMPARE(fx.messages.informations, QStringList{Saved});
    const Baza::Bytes edited = withSlot(withSlot(factoryBytes(), 4, 5), 17, 2);
    // The whole file is compared, so any byte outside the table that changes fails the test. No
    // question is expected because nothing touched the file after loading.
    QCOMPARE(contents(path), withBlock(before, edited));
    QVERIFY(fx.messages.questions.isEmpty());
}

// The Save button's hover entry handles the presses and releases already
// waiting before it reports the move, so its Click, and with it Save's modal
// box, can come from inside a pointer event. Save waits for the event loop:
// the button's own events keep their order, the box opens once the pointer
// event is over, and it opens every time.
void tst_frmMainSave::clickInsidePointerEventSavesAfterIt_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("message");
    QTest::newRow("loaded file") << true << Saved;
    QTest::newRow("nothing loaded") << false << QStringLiteral("No executable is loaded");
}

void tst_frmMainSave::clickInsidePointerEventSavesAfterIt()
{
    QFETCH(bool, loaded);
    QFETCH(QString, message);
    MainWindowFixture fx;
    // Without a load, Save still opens a box, with the no-executable text, so the deferred box is
    // checked on both paths.
    auto window = loaded ? fx.loadedWindow() : fx.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QByteArray before = loaded ? contents(fx.gameExe()) : QByteArray();
    if (loaded)
        window->UpDown(4)->stepBy(1);
    Button_XP* button = window->Zapisz();
    QStringList events;
    connect(button, &Button_XP::MouseUp, this, [&] { events << QStringLiteral("MouseUp"); });
    connect(button, &Button_XP::Click, this, [&] { events << QStringLiteral("Click"); });
    fx.messages.onInformation = [&] { events << QStringLiteral("box"); };

    // Press and release are posted, so they wait in the queue. The move is sent synchronously, and
    // the button handles the queued press and release first, which raises Click from inside the
    // move event.
    const QPointF inside(10, 10);
    const QPointF global = button->mapToGlobal(inside);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(button,
                                    new QMouseEvent(type, inside, global, Qt::LeftButton, held, Qt::NoModifier));
    }
    QMouseEvent move(QEvent::MouseMove, inside, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &move);

    // Right after sendEvent returns, Click and MouseUp have fired but no box has opened yet, so
    // Save did not open it inside the pointer event.
    QCOMPARE(events, (QStringList{"Click", "MouseUp"}));
    // The box follows MouseUp only once the event loop has run.
    QTRY_COMPARE(events, (QStringList{"Click", "MouseUp", "box"}));
    QCOMPARE(fx.messages.informations.size(), 1);
    // startsWith allows more text after the expected prefix, and on failure the actual message is
    // printed.
    QVERIFY2(fx.messages.informations.front().startsWith(message), qPrintable(fx.messages.informations.front()));
    if (loaded)
        QCOMPARE(contents(fx.gameExe()), withBlock(before, withSlot(factoryBytes(), 4, 5)));
}

void tst_frmMainSave::saveAfterLoadNewExe()
{
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString path = fx.gameExe();
    const QByteArray before = contents(path);
    window->UpDown(0)->stepBy(1);
    // cmd_LoadNewExe fired between the edit and Save leaves both the loaded path and the edit in
    // place. Save still writes slot 0 as 1.
    trigger(*window, "cmd_LoadNewExe");
    trigger(*window, "Cmd_Zapisz");
    QCOMPARE(contents(path), withBlock(before, withSlot(factoryBytes(), 0, 1)));
    QCOMPARE(fx.messages.informations, QStringList{Saved});
}

// The record read from the other version goes back unchanged.
void tst_frmMainSave::saveAfterWrongVersion()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    // This table differs from the factory one in slots 2 and 19. Dropping the file brings up the
    // version window, and clicking its cmd_Accept loads it.
    const Baza::Bytes block = withSlot(withSlot(factoryBytes(), 2, 7), 19, 11);
    const QString path = fx.makeExe(QStringLiteral("other.exe"), block);
    const QByteArray before = contents(path);
    fx.dropFiles(*window, {path});
    QTest::mouseClick(window->versionWindow()->cmd_Accept(), Qt::LeftButton);
    // Clears the messages from loading so that the list holds only Save's.
    fx.messages.informations.clear();
    trigger(*window, "Cmd_Zapisz");
    // The file stays byte for byte the same, and the in-memory record equals the table as it was
    // read.
    QCOMPARE(contents(path), before);
    QCOMPARE(window->baza().bytes(), block);
    QCOMPARE(fx.messages.informations, QStringList{Saved});
    QVERIFY(fx.messages.questions.isEmpty());
}

void tst_frmMainSave::saveBeforeAnyLoadWritesNothing()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    trigger(*window, "Cmd_Zapisz");
    QCOMPARE(fx.messages.informations.size(), 1);
    QVERIFY(fx.messages.informations.front().contains(QStringLiteral("No executable is loaded")));
    // The path box names no existing file, which shows nothing was created at that path.
    QVERIFY(!QFileInfo::exists(window->Lokalizacja()->text()));
}

void tst_frmMainSave::failingSaveKeepsEverything_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("deleted since the load") << QStringLiteral("delete");
    QTest::newRow("now shorter than the table") << QStringLiteral("shorten");
    QTest::newRow("replaced by a folder") << QStringLiteral("folder");
}

void tst_frmMainSave::failingSaveKeepsEverything()
{
    QFETCH(QString, damage);
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString path = fx.gameExe();
    window->UpDown(6)->stepBy(1);
    // Snapshots the record and every list row after the edit, so the failed save can be shown to
    // leave them unchanged.
    const Baza::Bytes record = window->baza().bytes();
    const QStringList rows = [&] {
        QStringList r;
        for (int i = 0; i < window->List1()->model()->rowCount(); ++i)
            r.append(window->List1()->model()->index(i, 0).data().toString());
        return r;
    }();

    // Every row starts by removing the file. "shorten" then recreates game.exe through makeExe
    // with a 4096 argument, and the expected message calls that file too short for the table.
    // "folder" puts a directory at the path.
    QVERIFY(QFile::remove(path));
    if (damage == QLatin1String("shorten"))
        fx.makeExe(QStringLiteral("game.exe"), factoryBytes(), 4096);
    else if (damage == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    // Captured after the damage, so the check below proves Save wrote nothing.
    const QByteArray onDisk = contents(path);
    // Yes is preset, so the refusal cannot come from a No to a question.
    fx.messages.answer = true;
    trigger(*window, "Cmd_Zapisz");

    QVERIFY(fx.messages.informations.isEmpty());
    QCOMPARE(fx.messages.warnings.size(), 1);
    const QString message = fx.messages.warnings.front();
    // Each kind of damage maps to one reason line after "Could not save <path>:".
    const QString expected = damage == QLatin1String("delete") ? QStringLiteral("no such file")
                             : damage == QLatin1String("shorten")
                                 ? QStringLiteral("the file is too short to hold the table")
                                 : QStringLiteral("it is a folder, not a file");
    QCOMPARE(message, QStringLiteral("Could not save ") + path + QStringLiteral(":\n") + expected);
    QVERIFY(!message.contains(Saved));
    QCOMPARE(contents(path), onDisk);
    QCOMPARE(QFileInfo::exists(path), damage != QLatin1String("delete"));
    QCOMPARE(window->baza().bytes(), record);
    // Slot 6 stepped once shows 7, so the edit survives in the text box as well as in the record.
    QCOMPARE(window->txt(6)->text(), QStringLiteral("7"));
    QCOMPARE(window->List1()->model()->index(6, 0).data().toString(), rows.at(6));
    QCOMPARE(window->Lokalizacja()->text(), path);
}

void tst_frmMainSave::readOnlyFileSaveFails()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const QString path = fx.makeExe(QStringLiteral("game.exe"), factoryBytes());
    const QByteArray before = contents(path);
    QVERIFY(makeReadOnly(fx.dir.path(), path));
    fx.dropFiles(*window, {path});
    window->UpDown(8)->stepBy(1);
    const Baza::Bytes record = window->baza().bytes();

    // Runs the save through runUnprivileged and turns each failed check into its own return code,
    // because QVERIFY cannot be used in a lambda that returns int. Code 1 means the wrong number
    // of messages, 2 the wrong text, and 3 a changed record.
    const int rc = runUnprivileged([&] {
        trigger(*window, "Cmd_Zapisz");
        if (fx.messages.warnings.size() != 1 || !fx.messages.informations.isEmpty())
            return 1;
        const QString message = fx.messages.warnings.front();
        if (!message.contains(path) || !message.contains(QStringLiteral("the file is read-only")))
            return 2;
        return window->baza().bytes() == record ? 0 : 3;
    });
    QCOMPARE(rc, 0);
    QCOMPARE(contents(path), before);
}

// On Windows the running game keeps its executable open without write
// sharing: Save says so and keeps the edit, and works once the game is gone.
void tst_frmMainSave::gameRunningSaveFails()
{
#ifndef Q_OS_WIN
    // The sharing-mode lock only exists on Windows, so other platforms skip this test.
    QSKIP("Sharing modes are Windows'");
#endif
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString path = fx.gameExe();
    const QByteArray before = contents(path);
    window->UpDown(8)->stepBy(1);
    const Baza::Bytes record = window->baza().bytes();
    {
        // Holds the file with read-only sharing, as a running game does. The scope releases it
        // before the second save.
        const HeldByAnotherProgram game(path, HeldByAnotherProgram::Sharing::ReadOnly);
        QVERIFY(game.isOpen());
        trigger(*window, "Cmd_Zapisz");
        QCOMPARE(fx.messages.warnings, QStringList{QStringLiteral("Could not save ") + path
                                                   + QStringLiteral(":\nthe file is in use by another program")});
        QCOMPARE(contents(path), before);
        QCOMPARE(window->baza().bytes(), record);
    }
    // Once the holder is gone, the same edit saves and lands in the table.
    trigger(*window, "Cmd_Zapisz");
    QCOMPARE(fx.messages.informations.last(), Saved);
    QCOMPARE(contents(path), withBlock(before, record));
}

void tst_frmMainSave::changedOnDiskAsksFirst_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("asked");
    // "answer" is the reply to the changed-on-disk question, and "asked" says whether one must
    // appear. Replaced and TableByte must ask; TimeOnly and OtherByte must not.
    QTest::newRow("No keeps the other tool's bytes") << false << Change::TableByte << true;
    QTest::newRow("Yes overwrites them") << true << Change::TableByte << true;
    QTest::newRow("No keeps a copy moved over the file") << false << Change::Replaced << true;
    QTest::newRow("Yes writes into the copy moved over the file") << true << Change::Replaced << true;
    // What the user saw is still there: saved without a question.
    QTest::newRow("only the time changed (touch)") << false << Change::TimeOnly << false;
    QTest::newRow("a byte outside the table changed") << false << Change::OtherByte << false;
}

void tst_frmMainSave::changedOnDiskAsksFirst()
{
    QFETCH(bool, answer);
    QFETCH(Change, change);
    QFETCH(bool, asked);
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString path = fx.gameExe();
    window->UpDown(1)->stepBy(1);
    const auto native = [](const QString& p) { return std::filesystem::path(p.toStdU16String()); };
    switch (change) {
    case Change::Replaced: {
        // Same bytes, same time: only which file it is tells them apart.
        const QString copy = fx.makeExe(QStringLiteral("copy.exe"), factoryBytes());
        // Giving the copy the original's modification time before the rename leaves file identity
        // as the only difference. A check of time or contents alone would not see the swap.
        std::filesystem::last_write_time(native(copy), std::filesystem::last_write_time(native(path)));
        std::filesystem::rename(native(copy), native(path));
        break;
    }
    // Writes one byte inside the table region, so the table on disk no longer matches the one that
    // was loaded.
    case Change::TableByte: QVERIFY(patchFile(path, qint64(Baza::BlockPosition) - 1 + 8, "\x03")); break;
    case Change::TimeOnly:
        // Moves the modification time forward an hour and leaves the bytes untouched.
        std::filesystem::last_write_time(native(path),
                                         std::filesystem::last_write_time(native(path)) + std::chrono::hours(1));
        break;
    // Patches a byte in the executable's raw data outside the table.
    case Change::OtherByte: QVERIFY(patchFile(path, pe::RawDataAt + 16, "\x05")); break;
    }
    const QByteArray changed = contents(path);
    fx.messages.answer = answer;
    trigger(*window, "Cmd_Zapisz");

    QCOMPARE(fx.messages.questions.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY(fx.messages.questions.front().contains(path));
    // After Yes, or when no question was needed, the record is spliced into the file as it is now,
    // so the other program's bytes outside the table survive. After No the file stays exactly as
    // changed.
    if (answer || !asked) {
        QCOMPARE(contents(path), withBlock(changed, withSlot(factoryBytes(), 1, 2)));
        QCOMPARE(fx.messages.informations, QStringList{Saved});
    } else {
        QCOMPARE(contents(path), changed);
        QVERIFY(fx.messages.informations.isEmpty());
    }
}

void tst_frmMainSave::anotherVersionPutInPlaceIsNotSaved_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("a game update moved over the file") << true;
    QTest::newRow("another version written into the file") << false;
}

// The file now holds a table Torvane would not open: Save says so, names the
// file, writes nothing and keeps the edits, without asking first.
void tst_frmMainSave::anotherVersionPutInPlaceIsNotSaved()
{
    QFETCH(bool, replaced);
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString path = fx.gameExe();
    window->UpDown(2)->stepBy(1);
    const Baza::Bytes record = window->baza().bytes();
    // Slot 4 is set to 0xFF. The message checked below reports this table as another version of
    // the game.
    const Baza::Bytes update = withSlot(factoryBytes(), 4, 0xFF);
    if (replaced) {
        const QString copy = fx.makeExe(QStringLiteral("update.exe"), update);
        std::filesystem::rename(copy.toStdU16String(), path.toStdU16String());
    } else {
        QVERIFY(!writeGameFile(path, update).isEmpty());
    }
    const QByteArray onDisk = contents(path);
    // Yes is preset, so the missing question cannot come from a declined answer.
    fx.messages.answer = true;

    trigger(*window, "Cmd_Zapisz");

    QVERIFY(fx.messages.questions.isEmpty());
    QVERIFY(fx.messages.informations.isEmpty());
    QCOMPARE(fx.messages.warnings,
             QStringList{QStringLiteral("Could not save ") + path
                         + QStringLiteral(":\nit now holds the table of another version of the game")});
    QCOMPARE(contents(path), onDisk);
    QCOMPARE(window->baza().bytes(), record);
    QCOMPARE(window->txt(2)->text(), QStringLiteral("3"));
}

// The user agreed to overwrite the file that was asked about; another file
// moved to the path while the question was open is not that file.
void tst_frmMainSave::fileReplacedWhileAskingIsNotSaved()
{
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString path = fx.gameExe();
    window->UpDown(2)->stepBy(1);
    // Changing slot 8 on disk makes the next Save ask.
    QVERIFY(!writeGameFile(path, withSlot(factoryBytes(), 8, 1)).isEmpty());
    // While the question is open, the callback moves a fresh factory copy over the path. The Yes
    // then refers to a file that is no longer there.
    fx.messages.onQuestion = [&] {
        const QString copy = fx.makeExe(QStringLiteral("copy.exe"), factoryBytes());
        std::filesystem::rename(copy.toStdU16String(), path.toStdU16String());
    };
    fx.messages.answer = true;

    trigger(*window, "Cmd_Zapisz");

    QCOMPARE(fx.messages.questions.size(), 1);
    QCOMPARE(fx.messages.warnings, QStringList{QStringLiteral("Could not save ") + path
                                               + QStringLiteral(":\nanother file has taken its place")});
    // The file must equal a freshly made factory executable, so the replacement was left exactly
    // as it was created.
    QCOMPARE(contents(path), contents(fx.makeExe(QStringLiteral("fresh.exe"), factoryBytes())));
}

// clang-format off
void tst_frmMainSave::lockedFileKeepsTheWindowAnswering_data()
{
    QTest::addColumn<bool>("release");     // the holder lets go while the window tries
    QTest::addColumn<bool>("holderWrites"); // ... after writing slot 5 through its handle
    QTest::addColumn<bool>("answer");      // to the changed-on-disk question
    QTest::newRow("held on: told, nothing written") << false << false << false;
    QTest::newRow("let go unchanged: saved") << true << false << false;
    QTest::newRow("let go changed, No: the holder's change kept") << true << true << false;
    QTest::newRow("let go changed, Yes: written over the change shown") << true << true << true;
}
// clang-format on

// Save never waits on the window's thread: while another program keeps the
// file locked the window paints and answers, and tries again from the event
// loop; a change the holder made is asked about, never written over unseen.
void tst_frmMainSave::lockedFileKeepsTheWindowAnswering()
{
    QFETCH(bool, release);
    QFETCH(bool, holderWrites);
    QFETCH(bool, answer);
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString path = fx.gameExe();
    window->UpDown(1)->stepBy(1);
    const Baza::Bytes record = window->baza().bytes();
    const QByteArray before = contents(path);

    // The lock is held on the heap so the timer lambda can release it later, while the unique_ptr
    // keeps it alive until the test ends.
    auto holder = std::make_unique<LockHolder>(path);
    QVERIFY(holder->held);
    if (holderWrites)
        QVERIFY(holder->writeSlot(5, 9));
    // The file as the holder left it is the base for the expected result when the holder wrote.
    const QByteArray held = contents(path);
    fx.messages.answer = answer;

    trigger(*window, "Cmd_Zapisz");
    // Save returns before any message appears, so the waiting and retrying must happen later from
    // the event loop.
    QVERIFY2(fx.messages.warnings.isEmpty() && fx.messages.informations.isEmpty(), "returns at once");
    int ticks = 0;
    // A 50 ms timer counts ticks. A count above zero proves the event loop turned while Save
    // waited.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(50);
    if (release)
        QTimer::singleShot(300, [&] { holder->release(); });
    // Waits up to 10 s for any kind of message. Which kind arrived is checked per row below.
    QTRY_VERIFY_WITH_TIMEOUT(!fx.messages.warnings.isEmpty() || !fx.messages.informations.isEmpty()
                                 || !fx.messages.questions.isEmpty(),
                             10000);
    QVERIFY2(ticks > 0, "the event loop ran while the window waited for the lock");

    if (!release) {
        QCOMPARE(fx.messages.warnings, QStringList{QStringLiteral("Could not save ") + path
                                                   + QStringLiteral(":\nanother program keeps the file locked")});
        QCOMPARE(contents(path), before);
    } else if (!holderWrites) {
        QCOMPARE(fx.messages.informations, QStringList{Saved});
        QCOMPARE(contents(path), withBlock(before, record));
    } else {
        QCOMPARE(fx.messages.questions.size(), 1);
        // Yes writes the record into the table of the holder's changed file. No leaves the
        // holder's write in place.
        QCOMPARE(contents(path), answer ? withBlock(held, record) : held);
        QCOMPARE(fx.messages.informations, answer ? QStringList{Saved} : QStringList());
    }
    // The in-memory record is unchanged in every row.
    QCOMPARE(window->baza().bytes(), record);
}

// clang-format off
void tst_frmMainSave::changeWhileAskingIsAskedAbout_data()
{
    QTest::addColumn<bool>("secondAnswer");
    QTest::newRow("Yes twice: written over the change asked about last") << true;
    QTest::newRow("Yes, then No: the second writer's change kept") << false;
}
// clang-format on

// Yes overwrites the table the question was about, and only that: another
// writer's change made while the question was open is asked about again.
void tst_frmMainSave::changeWhileAskingIsAskedAbout()
{
    QFETCH(bool, secondAnswer);
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString path = fx.gameExe();
    window->UpDown(2)->stepBy(1);
    const Baza::Bytes record = window->baza().bytes();
    // The first outside change (slot 8) makes Save ask once.
    QVERIFY(!writeGameFile(path, withSlot(factoryBytes(), 8, 1)).isEmpty());
    QByteArray secondChange;
    fx.messages.answer = true;
    // The callback sees a question count of 1 on the first question and writes 7 at BlockOffset +
    // 5 through its own QFile, changing the file again while the question is open. On the second
    // question it sets the answer to the row's value.
    fx.messages.onQuestion = [&] {
        if (fx.messages.questions.size() == 2)
            fx.messages.answer = secondAnswer;
        if (fx.messages.questions.size() != 1)
            return;
        QFile other(path);
        if (other.open(QIODevice::ReadWrite) && other.seek(BlockOffset + 5))
            other.write("\x07", 1);
        other.close();
        secondChange = contents(path);
    };

    trigger(*window, "Cmd_Zapisz");

    // Two questions are expected: the first Yes does not cover the second writer's change.
    QCOMPARE(fx.messages.questions.size(), 2);
    // secondChange is the file after both outside writes. Yes splices the record into it, and No
    // leaves it as it is.
    QCOMPARE(contents(path), secondAnswer ? withBlock(secondChange, record) : secondChange);
    QCOMPARE(fx.messages.informations, secondAnswer ? QStringList{Saved} : QStringList());
    QVERIFY(fx.messages.warnings.isEmpty());
}

// clang-format off
void tst_frmMainSave::hostileNamesStayOnTheirLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
#ifndef Q_OS_WIN
    QTest::newRow("line breaks") << QStringLiteral("x\nSave Successfully\n.exe") << QStringLiteral("x\\x0ASave Successfully\\x0A.exe");
    QTest::newRow("escape sequence") << QStringLiteral("t\x1b[2Jx.exe") << QStringLiteral("t\\x1B[2Jx.exe");
#endif
    QTest::newRow("right-to-left override") << QStringLiteral("game\u202Eexe.txt") << QStringLiteral("game\\u202Eexe.txt");
    QTest::newRow("C1 control") << QStringLiteral("game\u009B.exe") << QStringLiteral("game\\x9B.exe");
}
// clang-format on

// A file name cannot add a line to a message or turn its text around: in the
// path box, the changed-on-disk question, a failed save and a failed open it
// shows its control characters as escapes.
void tst_frmMainSave::hostileNamesStayOnTheirLine()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const QString path = fx.makeExe(name, factoryBytes());
    QVERIFY(!path.isEmpty());
    // The expected text is the native folder path and separator followed by the escaped name. Only
    // the name carries control characters.
    const QString folder = QDir::toNativeSeparators(fx.dir.path()) + QDir::separator();
    fx.dropFiles(*window, {path});
    QVERIFY(window->baza().Loaded());
    QCOMPARE(window->Lokalizacja()->text(), folder + shown);

    // Changing slot 3 on disk makes the next Save ask, which puts the name into the question text.
    QVERIFY(!writeGameFile(path, withSlot(factoryBytes(), 3, 9)).isEmpty());
    trigger(*window, "Cmd_Zapisz");
    QCOMPARE(fx.messages.questions.size(), 1);
    // The question must begin with the escaped path followed by a blank line.
    QVERIFY2(fx.messages.questions.front().startsWith(folder + shown + QStringLiteral("\n\n")),
             qPrintable(fx.messages.questions.front()));

    // With the file removed, the next Save fails and names the file in its warning.
    QVERIFY(QFile::remove(path));
    trigger(*window, "Cmd_Zapisz");
    QCOMPARE(fx.messages.warnings,
             QStringList{QStringLiteral("Could not save ") + folder + shown + QStringLiteral(":\nno such file")});

    // The fixture's file dialog returns the removed path, so cmdOpenExe fails and reports the name
    // through an information box.
    fx.fileDialog.answer = path;
    window->findChild<QAction*>(QStringLiteral("cmdOpenExe"))->trigger();
    QCOMPARE(fx.messages.informations,
             QStringList{QStringLiteral("Could not open ") + folder + shown + QStringLiteral(":\nno such file")});
}

void tst_frmMainSave::originalSettingsAfterLoad()
{
    MainWindowFixture fx;
    // A table of twenty fives, so restoring the factory values visibly changes the controls.
    const Baza::Bytes block{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    auto window = fx.loadedWindow(block);
    const QString path = fx.gameExe();
    const QByteArray before = contents(path);
    window->UpDown(3)->stepBy(1);
    // The caption and preview size are captured to show that Cmd_Orginal leaves them alone.
    const QString caption = window->Label18()->text();
    const QSize preview = window->Image1()->pixmap().size();

    emit window->Cmd_Orginal()->Click();

    // Cmd_Orginal resets the record to the factory table without touching the file. Only the Save
    // at the end writes it.
    QCOMPARE(window->baza().bytes(), factoryBytes());
    QCOMPARE(window->List1()->model()->index(9, 0).data().toString(), QStringLiteral("10:\tTolmLeague\t - 0"));
    QCOMPARE(window->List1()->model()->index(10, 0).data().toString(), QStringLiteral("11:\tD2\t\t - 10"));
    for (const LeagueSlot& slot : LeagueSlots) {
        QCOMPARE(window->txt(slot.index)->text(), QString::number(slot.factoryValue));
        QCOMPARE(window->UpDown(slot.index)->value(), int(slot.factoryValue));
    }
    QCOMPARE(window->Label18()->text(), caption);
    QCOMPARE(window->Image1()->pixmap().size(), preview);
    // Filling() must be false once the reset has finished.
    QVERIFY(!window->Filling());
    QCOMPARE(contents(path), before);
    trigger(*window, "Cmd_Zapisz");
    QCOMPARE(contents(path), withBlock(before, factoryBytes()));
}

void tst_frmMainSave::originalSettingsBeforeAnyLoad()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    emit window->Cmd_Orginal()->Click();
    QCOMPARE(window->baza().bytes(), factoryBytes());
    // Slot 12 shows 9 in both its text box and its spin box, even with nothing loaded.
    QCOMPARE(window->txt(12)->text(), QStringLiteral("9"));
    QCOMPARE(window->UpDown(12)->value(), 9);
    // No list rows and Loaded() false: the reset fills the controls only.
    QCOMPARE(window->List1()->model()->rowCount(), 0);
    QVERIFY(!window->baza().Loaded());
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
    trigger(*window, "Cmd_Zapisz");
    // Save must not report success when no file is loaded.
    QVERIFY(!fx.messages.informations.contains(Saved));
}

void tst_frmMainSave::endWritesNothing_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::addColumn<bool>("chooserOpen");
    QTest::newRow("menu item End") << false << false;
    QTest::newRow("close box") << true << false;
    QTest::newRow("menu item End, chooser open") << false << true;
}

void tst_frmMainSave::endWritesNothing()
{
    QFETCH(bool, byCloseBox);
    QFETCH(bool, chooserOpen);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    const QString path = fx.makeExe(QStringLiteral("game.exe"), factoryBytes());
    const QByteArray before = contents(path);
    fx.dropFiles(*window, {path});
    window->UpDown(5)->stepBy(-1);
    // Dropping other.exe, whose table differs, leaves the chooser open when End runs.
    if (chooserOpen)
        fx.dropFiles(*window, {fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 3, 12))});
    if (byCloseBox) {
        // A close event sent directly stands in for the window's close box.
        QCloseEvent close;
        QCoreApplication::sendEvent(window.get(), &close);
    } else {
        trigger(*window, "cmdEnd");
    }
    // The fixture's end hook runs exactly once, with no question asked, and the slot 5 edit is
    // never written.
    QCOMPARE(fx.endCalls, 1);
    QVERIFY(fx.messages.questions.isEmpty());
    QCOMPARE(contents(path), before);
}

void tst_frmMainSave::creditsDisableTheMainWindow()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    // Two rounds show that credits can be opened again after the first window has been closed and
    // deleted.
    for (int round = 0; round < 2; ++round) {
        trigger(*window, "cmdCredits");
        QPointer<QWidget> credits = window->creditsWindow();
        QVERIFY(credits);
        QVERIFY(credits->isVisible());
        // Owned by the main window, and the only window that takes input.
        QCOMPARE(credits->parentWidget(), window.get());
        QVERIFY(credits->isWindow());
        // The credits window is transient for the main window's native window, so the window
        // system keeps it above its owner.
        QCOMPARE(credits->windowHandle()->transientParent(), window->windowHandle());
        QVERIFY(!window->isEnabled());
        QVERIFY(credits->isEnabled());
        QVERIFY(credits->close());
        QVERIFY(window->isEnabled());
        // The QPointer becomes null once the closed credits window has been deleted, which happens
        // through the event loop.
        QTRY_VERIFY(!credits);
    }
    // Closing the credits window must not end the program.
    QCOMPARE(fx.endCalls, 0);
}

// The disabled main window still ends the program from its close box,
// without a question and without saving.
void tst_frmMainSave::closingWhileCreditsOpenEndsTheProgram()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    const QString path = fx.makeExe(QStringLiteral("game.exe"), factoryBytes());
    const QByteArray before = contents(path);
    fx.dropFiles(*window, {path});
    window->UpDown(2)->stepBy(1);
    trigger(*window, "cmdCredits");
    QVERIFY(!window->isEnabled());

    // close() succeeds even though the credits window has disabled the main window.
    QVERIFY(window->close());

    QCOMPARE(fx.endCalls, 1);
    QVERIFY(fx.messages.questions.isEmpty());
    QVERIFY(fx.messages.informations.isEmpty());
    QCOMPARE(contents(path), before);
}

QTEST_MAIN(tst_frmMainSave)
#include "tst_frmmainsave.moc"
