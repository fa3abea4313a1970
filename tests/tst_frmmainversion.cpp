#include "frmmainfixture.h"
#include "frmversion.h"
#include "gameversion.h"
#include "placecases.h"
#include "spinbutton.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

// The main window and the version chooser together: the version whose table
// fits is found and chosen for the user, Accept opens the file as that
// version, and its position stays in force.

namespace {

const QString Choose = QStringLiteral("\tCHOOSE THE CORRECT VERSION");
const Baza::Bytes Foreign = withSlot(factoryBytes(), 0, 0xCC);

const GameVersion& version(int index)
{
    return GameVersions.at(std::size_t(index));
}

// A version's caption as the window's texts give it: its space a no-break
// one, so that it never breaks across lines.
QString caption(int index)
{
    return QString::fromUtf8(version(index).caption.data(), qsizetype(version(index).caption.size()))
        .replace(u' ', QChar::Nbsp);
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

void trigger(frmMain& window, const char* action)
{
    window.findChild<QAction*>(QLatin1String(action))->trigger();
}

// The place in force becomes `position` as it does in use: a file of that
// version is dropped and, when the window asks, its version accepted.
bool putInForce(MainWindowFixture& fx, frmMain& window, std::uint64_t position)
{
    const QString prior = QDir::toNativeSeparators(
        writeGameFile(fx.dir.filePath(QStringLiteral("prior.exe")), factoryBytes(), GameFileSize, position));
    fx.dropFiles(window, {prior});
    if (window.versionWindow() && window.versionWindow()->isVisible())
        QTest::mouseClick(window.versionWindow()->cmd_Accept(), Qt::LeftButton);
    fx.messages.informations.clear();
    return window.baza().TableOffset() + 1 == position && window.Lokalizacja()->text() == prior;
}

int checkedOption(frmVersion* chooser)
{
    for (int number = 1; number <= GameVersionCount; ++number)
        if (chooser->Option(number)->isChecked())
            return number;
    return 0;
}

} // namespace

class tst_frmMainVersion : public QObject {
    Q_OBJECT
private slots:
    void theVersionInForceIsShown();
    void foundVersionIsChosenAndAcceptOpensIt_data();
    void foundVersionIsChosenAndAcceptOpensIt();
    void severalVersionsFoundNoneIsChosen();
    void versionWithoutPositionIsNotGuessed();
    void everyKnownPlaceSettlesTheWindowsLoad_data();
    void everyKnownPlaceSettlesTheWindowsLoad();
    void acceptEndsWhereTheChoiceSays_data();
    void acceptEndsWhereTheChoiceSays();
    void notTheGameIsRefusedLikeAnUnreadableFile_data();
    void notTheGameIsRefusedLikeAnUnreadableFile();
};

// While a file is open the window names the version whose table it shows,
// to the eye and to the accessibility tree.
void tst_frmMainVersion::theVersionInForceIsShown()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    QVERIFY(!window->versionLabel()->isVisibleTo(window.get()));
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    QLabel* label = window->versionLabel();
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Game version: 1.0.2 or 1.0.3\u00a0(NonDvd)"));
    QCOMPARE(accessibleName(label), label->text());
    QVERIFY(window->centralWidget()->rect().contains(label->geometry()));
}

void tst_frmMainVersion::foundVersionIsChosenAndAcceptOpensIt_data()
{
    QTest::addColumn<int>("index");
    for (const GameVersion& v : GameVersions)
        if (v.knowsTable() && v.tablePosition != Baza::BlockPosition)
            QTest::newRow(v.name.data()) << v.index;
}

// A file of another version with a known position: the message names it,
// the chooser has it chosen, Accept opens the same file at its position,
// Save writes there, and the next file of that version opens at once.
void tst_frmMainVersion::foundVersionIsChosenAndAcceptOpensIt()
{
    QFETCH(int, index);
    const std::uint64_t position = version(index).tablePosition;
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    const QString path = QDir::toNativeSeparators(
        writeGameFile(fx.dir.filePath(QStringLiteral("other.exe")), factoryBytes(), GameFileSize, position));
    const QByteArray before = contents(path);
    fx.dropFiles(*window, {path});

    QCOMPARE(fx.messages.informations.size(), 1);
    QVERIFY(fx.messages.informations.front().startsWith(path + Choose + QStringLiteral("\n\n")));
    QVERIFY(fx.messages.informations.front().contains(QStringLiteral("version ") + caption(index) + u' '));
    frmVersion* chooser = window->versionWindow();
    QVERIFY(chooser && chooser->isVisible());
    QVERIFY(chooser->Option(index + 1)->isChecked());
    QCOMPARE(chooser->txt()->text(), QString::number(position));

    QTest::mouseClick(chooser->cmd_Accept(), Qt::LeftButton);
    QVERIFY(!chooser->isVisible());
    QVERIFY(window->isVisible());
    QVERIFY(window->Picture1()->isHidden());
    QVERIFY(!window->Filling());
    QCOMPARE(window->txt(4)->text(), QStringLiteral("4"));
    QCOMPARE(window->versionLabel()->text(), QStringLiteral("Game version: ") + caption(index));
    QCOMPARE(fx.messages.informations.size(), 1);

    window->UpDown(0)->stepBy(3);
    fx.messages.informations.clear();
    trigger(*window, "Cmd_Zapisz");
    QCOMPARE(fx.messages.informations, QStringList{QStringLiteral("Save Successfully")});
    QCOMPARE(contents(path), withBlock(before, withSlot(factoryBytes(), 0, 3), position));

    const QString next = QDir::toNativeSeparators(writeGameFile(
        fx.dir.filePath(QStringLiteral("next.exe")), withSlot(factoryBytes(), 5, 9), GameFileSize, position));
    fx.dropFiles(*window, {next});
    QCOMPARE(window->Lokalizacja()->text(), next);
    QVERIFY(window->Picture1()->isHidden());
    QCOMPARE(window->txt(5)->text(), QStringLiteral("9"));
    QCOMPARE(fx.messages.informations.size(), 1);
}

// Tables that fit at two versions' places: both are named, neither chosen,
// even when an option was chosen before.
void tst_frmMainVersion::severalVersionsFoundNoneIsChosen()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("first.exe"), Foreign)});
    QTest::mouseClick(window->versionWindow()->Option(5), Qt::LeftButton);
    window->versionWindow()->hide();
    window->show();
    fx.messages.informations.clear();

    const QString path = fx.makeExe(QStringLiteral("other.exe"), Foreign);
    for (const int index : {4, 5})
        QVERIFY(patchFile(path, qint64(version(index).tablePosition) - 1, tableBytes(factoryBytes())));
    fx.dropFiles(*window, {path});
    QCOMPARE(fx.messages.informations.size(), 1);
    const QString message = fx.messages.informations.front();
    QVERIFY2(message.startsWith(path + Choose + QStringLiteral("\n\n")), qPrintable(message));
    QVERIFY2(message.contains(caption(4) + QStringLiteral(", ") + caption(5)), qPrintable(message));
    for (int number = 1; number <= GameVersionCount; ++number)
        QVERIFY2(!window->versionWindow()->Option(number)->isChecked(), qPrintable(QString::number(number)));
    QCOMPARE(window->baza().TableOffset(), DefaultTableOffset);
}

// Accept with a version whose position is unknown says so and changes
// nothing: no reload, the position in force stays, Save writes the block
// that was read back where it was read.
void tst_frmMainVersion::versionWithoutPositionIsNotGuessed()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    const QString path = fx.makeExe(QStringLiteral("other.exe"), Foreign);
    const QByteArray before = contents(path);
    fx.dropFiles(*window, {path});
    QTest::mouseClick(window->versionWindow()->Option(2), Qt::LeftButton);
    fx.messages.informations.clear();
    QTest::mouseClick(window->versionWindow()->cmd_Accept(), Qt::LeftButton);

    QCOMPARE(fx.messages.informations,
             QStringList{QStringLiteral("Torvane does not know where version 1.0.1 keeps its map texture table, "
                                        "so it cannot open files of that version.")});
    QVERIFY(window->isVisible());
    QVERIFY(!window->Picture1()->isHidden());
    QVERIFY(window->Filling());
    QCOMPARE(window->baza().TableOffset(), DefaultTableOffset);
    trigger(*window, "Cmd_Zapisz");
    QCOMPARE(contents(path), before);
}

void tst_frmMainVersion::everyKnownPlaceSettlesTheWindowsLoad_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < placecase::cases().size(); ++row)
        QTest::newRow(placecase::cases()[row].tag) << row;
}

// The window's load settles as the record does: a file opens only at the
// place in force when it alone holds a table (or no place does, and the
// wrong-version path follows); otherwise the message names where tables
// stand, the chooser has the one place's first version chosen or none, and
// the record, the path shown and the place in force stay. Nothing is written.
void tst_frmMainVersion::everyKnownPlaceSettlesTheWindowsLoad()
{
    QFETCH(int, row);
    const placecase::Case& c = placecase::cases()[row];
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    QVERIFY(putInForce(fx, *window, c.inForce));
    const QString prior = window->Lokalizacja()->text();
    const QString path = QDir::toNativeSeparators(
        placecase::writeCaseFile(fx.dir.filePath(QStringLiteral("game.exe")), c));
    const QByteArray before = contents(path);
    fx.dropFiles(*window, {path});

    const bool foreign = c.fitting.isEmpty();
    QCOMPARE(window->Lokalizacja()->text(), c.opensAt != 0 ? path : prior);
    QCOMPARE(window->baza().TableOffset() + 1, c.opensAt != 0 ? c.opensAt : c.inForce);
    const bool asked = c.opensAt == 0 || foreign;
    QCOMPARE(fx.messages.informations.size(), asked ? 1 : 0);
    if (asked) {
        const QString message = fx.messages.informations.front();
        QVERIFY2(message.startsWith(path + Choose), qPrintable(message));
        QCOMPARE(message.contains(QStringLiteral("\n\n")), !foreign);
        frmVersion* chooser = window->versionWindow();
        QVERIFY(chooser && chooser->isVisible());
        QVERIFY(!window->isVisible());
        if (c.fitting.size() == 1) {
            QCOMPARE(checkedOption(chooser), gameVersionsAt(c.fitting.front()).front() + 1);
            // The versions of a shared place are named as one.
            const QString named = c.fitting.front() == placecase::NonDvd102
                                      ? QStringLiteral("version 1.0.2 or 1.0.3\u00a0(NonDvd) in this file")
                                      : QStringLiteral("version ") + caption(gameVersionsAt(c.fitting.front()).front())
                                            + QStringLiteral(" in this file");
            QVERIFY2(message.contains(named), qPrintable(message));
        } else if (c.fitting.size() > 1)
            QCOMPARE(checkedOption(chooser), 0);
    } else {
        QVERIFY(window->Picture1()->isHidden());
    }
    QCOMPARE(contents(path), before);
}

// clang-format off
void tst_frmMainVersion::acceptEndsWhereTheChoiceSays_data()
{
    // Where the file holds tables: 0 nowhere (dropped with 1.0.1 (NonDvd) accepted and
    // in force before), 1 at the 1.0.0 place, 2 there and at the default place.
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("option");    // chosen before Accept; 0: none
    QTest::addColumn<qint64>("opensAt"); // 0: back at the drop target
    QTest::addColumn<QString>("told");  // said after Accept; empty: nothing
    const QString noTable = QStringLiteral("There is no map texture table Torvane can edit where version %1 keeps it "
                                           "in this file.");
    const qint64 at100 = qint64(placecase::NonDvd100);
    QTest::newRow("no place, the version accepted before") << 0 << 6 << qint64(0) << noTable.arg(caption(5));
    QTest::newRow("no place, none chosen") << 0 << 0 << qint64(0) << QString();
    QTest::newRow("one place, its version") << 1 << 5 << at100 << QString();
    QTest::newRow("one place, a version whose place holds none") << 1 << 6 << qint64(0) << noTable.arg(caption(5));
    QTest::newRow("one place, none chosen") << 1 << 0 << qint64(0) << QString();
    QTest::newRow("several places, one of them") << 2 << 5 << at100 << QString();
    QTest::newRow("several places, the other one") << 2 << 7 << qint64(placecase::NonDvd102) << QString();
    QTest::newRow("several places, another version") << 2 << 6 << qint64(0) << noTable.arg(caption(5));
    QTest::newRow("several places, none chosen") << 2 << 0 << qint64(0) << QString();
}
// clang-format on

// Accept opens the same file only at a place that holds a table; every other
// answer ends at the drop target, with no second wrong-version message and
// no chooser. A choice among several places holds for that file: dropped
// again it opens there at once, while a copy of it is asked about afresh.
void tst_frmMainVersion::acceptEndsWhereTheChoiceSays()
{
    QFETCH(int, tables);
    QFETCH(int, option);
    QFETCH(qint64, opensAt);
    QFETCH(QString, told);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    const bool padded = tables == 2;
    const qint64 inForce = qint64(tables == 0 ? placecase::NonDvd101 : placecase::NonDvd102);
    if (tables == 0)
        QVERIFY(putInForce(fx, *window, placecase::NonDvd101));
    const QList<std::uint64_t> tablesAt = tables == 0 ? QList<std::uint64_t>{} : QList{placecase::NonDvd100};
    const placecase::Case c{"", tablesAt, padded, placecase::NonDvd102, 0, {}};
    const QString path = QDir::toNativeSeparators(
        placecase::writeCaseFile(fx.dir.filePath(QStringLiteral("game.exe")), c));
    const QByteArray before = contents(path);
    fx.dropFiles(*window, {path});
    frmVersion* chooser = window->versionWindow();
    QVERIFY(chooser && chooser->isVisible());
    // A file that fits nowhere finds the chooser as the user left it.
    if (tables == 0)
        QCOMPARE(checkedOption(chooser), 6);
    if (option > 0)
        QTest::mouseClick(chooser->Option(option), Qt::LeftButton);
    else
        chooser->clearChoice();
    fx.messages.informations.clear();
    QTest::mouseClick(chooser->cmd_Accept(), Qt::LeftButton);

    QVERIFY(!chooser->isVisible());
    QVERIFY(window->isVisible());
    QCOMPARE(fx.messages.informations, told.isEmpty() ? QStringList() : QStringList{told});
    QCOMPARE(window->Picture1()->isHidden(), opensAt != 0);
    // A file that fits nowhere was read at the place in force, as another
    // version's table; that place stays in force.
    QCOMPARE(window->baza().Loaded(), opensAt != 0 || tables == 0);
    QCOMPARE(qint64(window->baza().TableOffset()) + 1, opensAt != 0 ? opensAt : inForce);
    QCOMPARE(contents(path), before);
    if (opensAt == 0 || !padded)
        return;
    window->UpDown(0)->stepBy(1);
    trigger(*window, "Cmd_Zapisz");
    const QByteArray saved = contents(path);
    QCOMPARE(window->baza().Europe(), 1);
    QCOMPARE(saved, withBlock(before, window->baza().bytes(), std::uint64_t(opensAt)));
    fx.dropFiles(*window, {path});
    QVERIFY(!chooser->isVisible());
    QCOMPARE(qint64(window->baza().TableOffset()) + 1, opensAt);
    const QString copy = QDir::toNativeSeparators(
        placecase::writeCaseFile(fx.dir.filePath(QStringLiteral("copy.exe")), c));
    fx.dropFiles(*window, {copy});
    QVERIFY(chooser->isVisible());
    QCOMPARE(checkedOption(chooser), 0);
}

void tst_frmMainVersion::notTheGameIsRefusedLikeAnUnreadableFile_data()
{
    QTest::addColumn<qint64>("sectionEnd"); // the section's raw data end here; 0: no headers at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("zeros") << qint64(0) << QStringLiteral("not a Windows executable");
    QTest::newRow("table past the section")
        << BlockOffset << QStringLiteral("the table's place lies outside the program's sections");
    QTest::newRow("section past the end of the file")
        << GameFileSize + 1 << QStringLiteral("the Windows executable is cut short");
}

// A drop stays silent and the drop target stays; the file dialog's choice
// gets the reason. Nothing is written either way.
void tst_frmMainVersion::notTheGameIsRefusedLikeAnUnreadableFile()
{
    QFETCH(qint64, sectionEnd);
    QFETCH(QString, reason);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    const QString path = fx.makeExe(QStringLiteral("lib.exe"), factoryBytes());
    QVERIFY(sectionEnd == 0 ? patchFile(path, 0, QByteArray(0x400, 0))
                            : patchFile(path, pe::RawDataSizeAt, le32(quint32(sectionEnd - pe::RawDataAt))));
    const QByteArray before = contents(path);

    fx.dropFiles(*window, {path});
    QVERIFY(fx.messages.informations.isEmpty());
    QVERIFY(!window->baza().Loaded());
    QVERIFY(!window->Picture1()->isHidden());
    QVERIFY(!window->versionLabel()->isVisibleTo(window.get()));

    fx.fileDialog.answer = path;
    trigger(*window, "cmdOpenExe");
    QCOMPARE(fx.messages.informations, QStringList{QStringLiteral("Could not open %1:\n%2").arg(path, reason)});
    QVERIFY(!window->baza().Loaded());
    trigger(*window, "Cmd_Zapisz");
    QCOMPARE(contents(path), before);
}

QTEST_MAIN(tst_frmMainVersion)
#include "tst_frmmainversion.moc"
