#include "frmmainfixture.h"
#include "frmversion.h"
#include "gameversion.h"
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

} // namespace

class tst_frmMainVersion : public QObject {
    Q_OBJECT
private slots:
    void theVersionInForceIsShown();
    void foundVersionIsChosenAndAcceptOpensIt_data();
    void foundVersionIsChosenAndAcceptOpensIt();
    void severalVersionsFoundNoneIsChosen();
    void versionWithoutPositionIsNotGuessed();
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
    QCOMPARE(label->text(), QStringLiteral("Game version: 1.0.2\u00a0(NonDvd), 1.0.3\u00a0(NonDvd)"));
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
    QCOMPARE(window->baza().TablePosition(), Baza::BlockPosition);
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
    QCOMPARE(window->baza().TablePosition(), Baza::BlockPosition);
    trigger(*window, "Cmd_Zapisz");
    QCOMPARE(contents(path), before);
}

void tst_frmMainVersion::notTheGameIsRefusedLikeAnUnreadableFile_data()
{
    QTest::addColumn<qint64>("sectionEnd"); // the section's raw data end here; 0: no headers at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("zeros") << qint64(0) << QStringLiteral("not a Windows executable");
    QTest::newRow("table past the section")
        << BlockOffset << QStringLiteral("the table's place lies outside the program's sections");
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
