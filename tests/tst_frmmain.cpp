#include "frmmainfixture.h"
#include "frmversion.h"
#include "spinbutton.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

namespace {

QStringList listRows(const frmMain& window)
{
    QStringList rows;
    for (int i = 0; i < window.List1()->count(); ++i)
        rows.append(window.List1()->item(i)->text());
    return rows;
}

QStringList fieldTexts(const frmMain& window)
{
    QStringList texts;
    for (int i = 0; i < SlotCount; ++i)
        texts.append(window.txt(i)->text());
    return texts;
}

QStringList expectedRows(const Baza::Bytes& block)
{
    QStringList rows;
    for (int i = 0; i < SlotCount; ++i)
        rows.append(QString::fromStdString(listLine(i, block.at(std::size_t(i)))));
    return rows;
}

Baza::Bytes withSlot(Baza::Bytes block, int slot, std::uint8_t value)
{
    block.at(std::size_t(slot)) = value;
    return block;
}

} // namespace

class tst_frmMain : public QObject {
    Q_OBJECT
private slots:
    void startsCoveredAndLean();
    void menusHaveTheirCaptions();
    void listShowsTabsAsColumns();
    void goodBlockLoads();
    void focusOrderAfterLoad();
    void wrongVersionOpensTheChooser();
    void oneFileOnly_data();
    void oneFileOnly();
    void unreadableDropKeepsTheLoadedBlock();
    void spinUpOnSlot4();
    void editCaptions_data();
    void editCaptions();
    void spinAtTenChangesNothing();
    void refillRewritesRowsWithoutShowSlot();
    void typingIntoFieldsChangesNothing_data();
    void typingIntoFieldsChangesNothing();
    void chooserAcceptBringsTheWindowBack_data();
    void chooserAcceptBringsTheWindowBack();
    void chooserKeepsItsChoice();
    void closingTheChooserEndsTheProgram();
};

void tst_frmMain::startsCoveredAndLean()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    QVERIFY(!window->Picture1()->isHidden());
    QVERIFY(window->Picture1()->geometry().contains(window->centralWidget()->rect()));
    QCOMPARE(window->centralWidget()->size(), QSize(990, 382));
    QCOMPARE(window->List1()->count(), 0);
    QCOMPARE(fieldTexts(*window), QStringList(SlotCount, QString()));
    QCOMPARE(window->UpDown(7)->value(), 0);
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
    QCOMPARE(window->Lokalizacja()->text(), QStringLiteral("Lokalizacja..."));
    QVERIFY(!window->Lokalizacja()->isEnabled());
    // Only Europe's preview is read at start.
    QCOMPARE(window->previewPictures().loadCount(), 1);
    QCOMPARE(window->Image1()->pixmap().size(), previewSize(0));
    // Nothing under the drop target takes the keyboard focus.
    for (QWidget* editor : {static_cast<QWidget*>(window->List1()), static_cast<QWidget*>(window->UpDown(2)),
                            static_cast<QWidget*>(window->txt(2)), static_cast<QWidget*>(window->Cmd_Orginal())})
        QCOMPARE(editor->focusPolicy(), Qt::NoFocus);
}

void tst_frmMain::menusHaveTheirCaptions()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const QList<QPair<QString, QString>> items{{"cmd_LoadNewExe", "Load New Exe?"},
                                               {"Cmd_Zapisz", "Save"},
                                               {"cmdEnd", "End"},
                                               {"cmdCredits", "Credits"}};
    for (const auto& [name, caption] : items) {
        auto* action = window->findChild<QAction*>(name);
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->text(), caption);
        QVERIFY(action->isEnabled() && action->shortcut().isEmpty());
    }
    const QList<QAction*> top = window->menuBar()->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0]->text(), QStringLiteral("Menu"));
    QCOMPARE(top[1]->text(), QStringLiteral("About"));
}

// The " - " column of a one-tab long name and a two-tab short name line up.
void tst_frmMain::listShowsTabsAsColumns()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    const QFontMetrics metrics(window->List1()->font());
    const int tab = metrics.averageCharWidth() * 8;
    const auto width = [&](const QString& part) { return metrics.horizontalAdvance(part); };
    const QList<int> europe = TabStopDelegate::partOffsets(window->List1()->item(0)->text(), width, tab);
    const QList<int> primer = TabStopDelegate::partOffsets(window->List1()->item(4)->text(), width, tab);
    QCOMPARE(europe.size(), 4);
    QCOMPARE(primer.size(), 3);
    QCOMPARE(europe[1], primer[1]);
    QCOMPARE(europe[3], primer[2]);
}

void tst_frmMain::goodBlockLoads()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const Baza::Bytes block{3, 1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 0, 9, 10, 10, 10, 10, 0, 9, 1};
    const QString path = fx.makeExe(QStringLiteral("game.exe"), block);
    fx.dropFiles(*window, {path});

    QVERIFY(window->Picture1()->isHidden());
    QCOMPARE(listRows(*window), expectedRows(block));
    for (int i = 0; i < SlotCount; ++i) {
        QCOMPARE(window->txt(i)->text(), QString::number(block.at(std::size_t(i))));
        QCOMPARE(window->UpDown(i)->value(), int(block.at(std::size_t(i))));
    }
    QCOMPARE(window->Lokalizacja()->text(), path);
    QVERIFY(!window->Filling());
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
    QVERIFY(fx.messages.informations.isEmpty());
    QCOMPARE(window->UpDown(2)->focusPolicy(), Qt::StrongFocus);
}

void tst_frmMain::focusOrderAfterLoad()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    QList<QWidget*> expected{window->List1()};
    for (int i = 13; i >= 0; --i)
        expected.append(window->UpDown(i));
    for (int i = 13; i >= 0; --i)
        expected.append(window->txt(i));
    expected << window->Cmd_Orginal() << window->txt(14) << window->UpDown(14);
    for (int i = 15; i < SlotCount; ++i)
        expected.append(window->txt(i));
    for (int i = 15; i < SlotCount; ++i)
        expected.append(window->UpDown(i));
    expected << window->Picture1() << window->Zapisz();

    QList<QWidget*> chain;
    for (QWidget* w = window->List1(); chain.size() < expected.size(); w = w->nextInFocusChain()) {
        if (expected.contains(w))
            chain.append(w);
    }
    QCOMPARE(chain, expected);
}

void tst_frmMain::wrongVersionOpensTheChooser()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    const QString path = fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 19, 11));
    fx.dropFiles(*window, {path});

    QCOMPARE(window->List1()->count(), SlotCount);
    QVERIFY(window->List1()->item(19)->text().endsWith(QStringLiteral(" - 11")));
    QCOMPARE(fx.messages.informations, QStringList{path + QStringLiteral("\tCHOOSE THE CORRECT VERSION")});
    QVERIFY(!window->Picture1()->isHidden());
    QVERIFY(!window->isVisible());
    QVERIFY(window->versionWindow() && window->versionWindow()->isVisible());
    QVERIFY(!window->versionWindow()->parent());
    QVERIFY(window->Filling());
    QVERIFY(window->baza().Loaded());
}

void tst_frmMain::oneFileOnly_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loadFirst");
    QTest::newRow("two files") << QStringList{"a.exe", "b.exe"} << QString() << false;
    QTest::newRow("two files after a load") << QStringList{"a.exe", "b.exe"} << QString() << true;
    QTest::newRow("no file") << QStringList{} << QString() << false;
    QTest::newRow("text payload") << QStringList{} << QStringLiteral("a.exe") << true;
}

void tst_frmMain::oneFileOnly()
{
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    QFETCH(bool, loadFirst);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const QString a = fx.makeExe(QStringLiteral("a.exe"), factoryBytes());
    fx.makeExe(QStringLiteral("b.exe"), withSlot(factoryBytes(), 0, 5));
    if (loadFirst) {
        fx.dropFiles(*window, {a});
        window->findChild<QAction*>(QStringLiteral("cmd_LoadNewExe"))->trigger();
    }
    const QStringList rowsBefore = listRows(*window);
    const QString pathBefore = window->Lokalizacja()->text();

    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls.append(QUrl::fromLocalFile(fx.dir.filePath(file)));
    if (!files.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(fx.dir.filePath(text));
    fx.drop(*window, data);

    QCOMPARE(fx.messages.informations, QStringList{QStringLiteral("Emphasize 1 File ")});
    QCOMPARE(listRows(*window), rowsBefore);
    QCOMPARE(window->Lokalizacja()->text(), pathBefore);
    QVERIFY(!window->Picture1()->isHidden());
}

void tst_frmMain::unreadableDropKeepsTheLoadedBlock()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const Baza::Bytes block = withSlot(factoryBytes(), 3, 7);
    const QString path = fx.makeExe(QStringLiteral("game.exe"), block);
    fx.dropFiles(*window, {path});
    window->findChild<QAction*>(QStringLiteral("cmd_LoadNewExe"))->trigger();
    QVERIFY(!window->Picture1()->isHidden());

    const QString shortFile = fx.makeExe(QStringLiteral("short.exe"), {}, 1000);
    for (const QString& bad : {shortFile, fx.dir.filePath(QStringLiteral("missing.exe")), fx.dir.path()})
        fx.dropFiles(*window, {bad});

    QCOMPARE(window->baza().bytes(), block);
    QCOMPARE(listRows(*window), expectedRows(block));
    QCOMPARE(window->txt(3)->text(), QStringLiteral("7"));
    QCOMPARE(window->Lokalizacja()->text(), path);
    QVERIFY(!window->Picture1()->isHidden());
    QVERIFY(fx.messages.informations.isEmpty());
}

void tst_frmMain::spinUpOnSlot4()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    QTest::mouseClick(window->UpDown(4), Qt::LeftButton, {}, QPoint(8, 3));

    QCOMPARE(window->List1()->item(4)->text(), QStringLiteral("5:\tPrimerLeague\t - 5"));
    QCOMPARE(window->Label18()->text(), QStringLiteral("Edit Structure  - Primer League"));
    QCOMPARE(window->txt(4)->text(), QStringLiteral("5"));
    QCOMPARE(window->baza().PrimerLeague(), 5);
    QCOMPARE(window->baza().bytes(), withSlot(factoryBytes(), 4, 5));
    QCOMPARE(window->Image1()->pixmap().size(), previewSize(5));
    QCOMPARE(window->Image1()->size(), previewSize(5));
    QCOMPARE(listRows(*window), expectedRows(withSlot(factoryBytes(), 4, 5)));
}

void tst_frmMain::editCaptions_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::newRow("slot 13") << 13 << QStringLiteral("Edit Structure  - Copa Libertadores");
    QTest::newRow("slot 18") << 18 << QStringLiteral("Edit Structure  - Copa Libertadores");
    QTest::newRow("slot 15") << 15 << QStringLiteral("Edit Structure  - Unnamed");
    QTest::newRow("slot 16") << 16 << QStringLiteral("Edit Structure  - Unnamed");
    QTest::newRow("slot 19") << 19 << QStringLiteral("Edit Structure  - Unnamed");
}

// Stepping down is possible in every slot of the factory table but slot 0.
void tst_frmMain::editCaptions()
{
    QFETCH(int, slot);
    QFETCH(QString, caption);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    const int before = window->UpDown(slot)->value();
    window->UpDown(slot)->stepBy(-1);
    QCOMPARE(window->Label18()->text(), caption);
    QCOMPARE(int(window->baza().slot(slot)), before - 1);
    QCOMPARE(window->Image1()->pixmap().size(), previewSize(before - 1));
}

void tst_frmMain::spinAtTenChangesNothing()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    const QStringList rows = listRows(*window);
    const int loads = window->previewPictures().loadCount();
    QTest::keyClick(window->UpDown(13), Qt::Key_Up);

    QCOMPARE(window->UpDown(13)->value(), 10);
    QCOMPARE(listRows(*window), rows);
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
    QCOMPARE(window->baza().bytes(), factoryBytes());
    QCOMPARE(window->previewPictures().loadCount(), loads);
}

// A second load rewrites the rows through the spin buttons' change while
// Filling is set: no caption, no preview, and the record holds the file's bytes.
void tst_frmMain::refillRewritesRowsWithoutShowSlot()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("a.exe"), factoryBytes())});
    window->findChild<QAction*>(QStringLiteral("cmd_LoadNewExe"))->trigger();
    const Baza::Bytes second = withSlot(withSlot(factoryBytes(), 0, 9), 9, 4);
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("b.exe"), second)});

    QCOMPARE(listRows(*window), expectedRows(second));
    QCOMPARE(window->UpDown(0)->value(), 9);
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
    QCOMPARE(window->previewPictures().loadCount(), 1);
    QCOMPARE(window->baza().bytes(), second);
    QVERIFY(!window->Filling());
}

void tst_frmMain::typingIntoFieldsChangesNothing_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("7 into field 3, filtered out") << 3 << QStringLiteral("7");
    QTest::newRow("3 into field 3, let through") << 3 << QStringLiteral("3");
    QTest::newRow("letter into field 0") << 0 << QStringLiteral("x");
}

void tst_frmMain::typingIntoFieldsChangesNothing()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    const QString before = window->txt(field)->text();
    QTest::keyClicks(window->txt(field), typed);
    QTest::keyClick(window->txt(field), Qt::Key_Backspace);
    QCOMPARE(window->txt(field)->text(), before);
    QCOMPARE(window->baza().bytes(), factoryBytes());
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
}

void tst_frmMain::chooserAcceptBringsTheWindowBack_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("no option") << 0 << QString();
    QTest::newRow("Option2 records nothing") << 2 << QString();
    QTest::newRow("Option5") << 5 << QStringLiteral("15613089");
    QTest::newRow("Option6") << 6 << QStringLiteral("15609489");
    QTest::newRow("Option7") << 7 << QStringLiteral("15613073");
    QTest::newRow("Option8") << 8 << QStringLiteral("15613073");
}

void tst_frmMain::chooserAcceptBringsTheWindowBack()
{
    QFETCH(int, option);
    QFETCH(QString, recorded);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 19, 11))});
    frmVersion* chooser = window->versionWindow();
    QVERIFY(chooser);
    QCOMPARE(chooser->size(), QSize(190, 146));
    if (option > 0)
        QTest::mouseClick(chooser->Option(option), Qt::LeftButton);
    QCOMPARE(chooser->txt()->text(), recorded);
    QTest::mouseClick(chooser->cmd_Accept(), Qt::LeftButton);

    QVERIFY(window->isVisible());
    QVERIFY(!chooser->isVisible());
    QVERIFY(!window->Picture1()->isHidden());
    QVERIFY(window->Filling());
    QCOMPARE(fx.endCalls, 0);
}

void tst_frmMain::chooserKeepsItsChoice()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    const QString other = fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 19, 11));
    fx.dropFiles(*window, {other});
    frmVersion* chooser = window->versionWindow();
    QTest::mouseClick(chooser->Option(6), Qt::LeftButton);
    QTest::mouseClick(chooser->Option(3), Qt::LeftButton);
    QTest::mouseClick(chooser->cmd_Accept(), Qt::LeftButton);
    fx.dropFiles(*window, {other});

    QCOMPARE(window->versionWindow(), chooser);
    QVERIFY(chooser->isVisible());
    QVERIFY(chooser->Option(3)->isChecked());
    QVERIFY(!chooser->Option(6)->isChecked());
    QCOMPARE(chooser->txt()->text(), QStringLiteral("15609489"));
}

void tst_frmMain::closingTheChooserEndsTheProgram()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 0, 200))});
    QVERIFY(window->versionWindow()->close());
    QCOMPARE(fx.endCalls, 1);
}

QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
