/*
 * Tests the main window through MainWindowFixture, which builds the window, writes game files
 * holding a given block of slot values, drops files or other mime data onto the window and records
 * informational messages and calls to end the program. Before a load a cover picture hides the
 * editor and nothing under it takes focus; dropping one readable file fills the list, the
 * read-only fields and the spin buttons from its block and hides the cover. A block the window
 * does not take as its version still fills the rows but hides the window and opens a separate
 * version chooser. Stepping a spin button writes the record in baza first, then redraws the row,
 * the field, the edit caption and the preview picture; while Filling is set only the row follows.
 */
#include "fonts.h"
#include "frmmainfixture.h"
#include "frmversion.h"
#include "spinbutton.h"
#include "textrecorder.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QRadioButton>
#include <QTest>

namespace {

// Reads each row's display text from the list's model in row order; before any load the model has
// no rows and the list is empty.
QStringList listRows(const frmMain& window)
{
    QStringList rows;
    for (int i = 0; i < window.List1()->model()->rowCount(); ++i)
        rows.append(window.List1()->model()->index(i, 0).data().toString());
    return rows;
}

// Field texts in slot order, one for each slot from 0 to SlotCount - 1.
QStringList fieldTexts(const frmMain& window)
{
    QStringList texts;
    for (int i = 0; i < SlotCount; ++i)
        texts.append(window.txt(i)->text());
    return texts;
}

// Builds each row with listLine, the function that formats a row from its slot index and value, so
// the tests compare against that formatting instead of repeating its text.
QStringList expectedRows(const Baza::Bytes& block)
{
    QStringList rows;
    for (int i = 0; i < SlotCount; ++i)
        rows.append(QString::fromStdString(listLine(i, block.at(std::size_t(i)))));
    return rows;
}

QList<int> spinValues(const frmMain& window)
{
    QList<int> values;
    for (int i = 0; i < SlotCount; ++i)
        values.append(window.UpDown(i)->value());
    return values;
}

// Paints one item into a TextRecorder, which keeps each text drawn with its position. The painter
// lives in an inner scope so painting has ended before the texts are read.
QList<TextRecorder::Text> textsDrawn(const QAbstractItemDelegate& delegate, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    TextRecorder recorder;
    {
        QPainter painter(&recorder);
        delegate.paint(&painter, option, index);
    }
    return recorder.texts();
}

} // namespace

class tst_frmMain : public QObject {
    Q_OBJECT
private slots:
    void startsCoveredAndLean();
    void startShowsTheStoredPath_data();
    void startShowsTheStoredPath();
    void controlsStandInPlace_data();
    void controlsStandInPlace();
    void slotRowsStandInPlace_data();
    void slotRowsStandInPlace();
    void legendAndEditCaptionLook();
    void menusHaveTheirCaptions();
    void listValuesStandInOneColumn_data();
    void listValuesStandInOneColumn();
    void goodBlockLoads();
    void focusOrderAfterLoad();
    void wrongVersionOpensTheChooser();
    void wrongVersionTellsBeforeHiding();
    void oneFileOnly_data();
    void oneFileOnly();
    void unreadableDropKeepsTheLoadedBlock();
    void spinUpOnSlot4();
    void spinBeforeAnyLoadShowsTheSlot();
    void secondSpinBeforeAnyLoadKeepsTheFirst();
    void spinWritesTheRecordBeforeDrawing();
    void fieldTextIsNeverReadBack();
    void spinAfterWrongVersionRewritesOnlyItsRow();
    void originalSettingsAfterWrongVersionListsThem();
    void loadNewExeOnlyCoversTheWindow();
    void missingPreviewIsNamed();
    void editCaptions_data();
    void editCaptions();
    void spinAtTenChangesNothing();
    void refillRewritesRowsWithoutShowSlot();
    void typingIntoFieldsChangesNothing_data();
    void typingIntoFieldsChangesNothing();
    void fieldKeyFilter_data();
    void fieldKeyFilter();
    void chooserAcceptBringsTheWindowBack_data();
    void chooserAcceptBringsTheWindowBack();
    void chooserKeepsItsChoice();
    void closingTheChooserEndsTheProgram();
};

// The stored path is shown as every file name is: its control and direction
// characters escaped.
void tst_frmMain::startShowsTheStoredPath_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a Windows path") << QStringLiteral("C:\\Games\\game.exe") << QStringLiteral("C:\\Games\\game.exe");
    // The escape, the bell and the right-to-left override are each shown as a backslash escape, so
    // a crafted file name cannot move the cursor or reverse the shown text.
    QTest::newRow("an escape sequence and a direction override")
        << QStringLiteral("C:\\Games\\\x1b]0;t\x07\u202Eexe.game")
        << QStringLiteral("C:\\Games\\\\x1B]0;t\\x07\\u202Eexe.game");
}

void tst_frmMain::startShowsTheStoredPath()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    MainWindowFixture fx;
    // Stored before the window is made, because the window reads the path when it starts.
    openUserSettings(LokalizacjaOrganization, LokalizacjaApplication)
        ->setValue(QStringLiteral("Options/Lokalizacja"), stored);
    auto window = fx.makeWindow();
    QCOMPARE(window->Lokalizacja()->text(), shown);
}

void tst_frmMain::startsCoveredAndLean()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    QVERIFY(!window->Picture1()->isHidden());
    // The cover picture spans the whole client area, so none of the editor shows before a load.
    QVERIFY(window->Picture1()->geometry().contains(window->centralWidget()->rect()));
    QCOMPARE(window->centralWidget()->size(), QSize(990, 382));
    QCOMPARE(window->List1()->model()->rowCount(), 0);
    QCOMPARE(fieldTexts(*window), QStringList(SlotCount, QString()));
    QCOMPARE(window->UpDown(7)->value(), 0);
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
    QCOMPARE(window->Lokalizacja()->text(), QStringLiteral("Lokalizacja..."));
    QVERIFY(!window->Lokalizacja()->isEnabled());
    // No preview is read while the drop target hides it; Europe's is read
    // once a file uncovers the editor.
    QCOMPARE(window->previewPictures().loadCount(), 0);
    // Nothing under the drop target takes the keyboard focus.
    for (QWidget* editor : {static_cast<QWidget*>(window->List1()), static_cast<QWidget*>(window->UpDown(2)),
                            static_cast<QWidget*>(window->txt(2)), static_cast<QWidget*>(window->Cmd_Orginal())})
        QCOMPARE(editor->focusPolicy(), Qt::NoFocus);

    // Dropping one factory file uncovers the editor and reads exactly one preview: the picture for
    // slot 0's value.
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    QCOMPARE(window->previewPictures().loadCount(), 1);
    QCOMPARE(window->Image1()->pixmap().size(), previewSize(0));
}

// clang-format off
void tst_frmMain::controlsStandInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("sizedByContent");
    // An empty parent name stands for the central widget; rows marked as sized by content carry a
    // zero size and only their position is checked.
    QTest::newRow("List1") << "List1" << "" << twipsRect(120, 120, 2655, 3960) << false;
    QTest::newRow("Frame2") << "Frame2" << "" << twipsRect(8040, 240, 1935, 3015) << false;
    QTest::newRow("Label15 in Frame2") << "Label15" << "Frame2" << twipsRect(120, 240, 0, 0) << true;
    QTest::newRow("Frame1") << "Frame1" << "" << twipsRect(120, 4200, 6255, 1095) << false;
    QTest::newRow("Lokalizacja in Frame1") << "Lokalizacja" << "Frame1" << twipsRect(120, 240, 6015, 255) << false;
    QTest::newRow("Zapisz in Frame1") << "Zapisz" << "Frame1" << twipsRect(2280, 600, 1575, 375) << false;
    QTest::newRow("Cmd_Orginal") << "Cmd_Orginal" << "" << twipsRect(5640, 3600, 1695, 375) << false;
    QTest::newRow("Label18") << "Label18" << "" << twipsRect(10080, 5280, 0, 0) << true;
    QTest::newRow("Image1, at its picture's size") << "Image1" << "" << twipsRect(10080, 120, 0, 0) << true;
    QTest::newRow("Picture1") << "Picture1" << "" << twipsRect(0, 0, 14895, 5775) << false;
}
// clang-format on

// Positions in twips of the client area, or of the frame for a control in one.
void tst_frmMain::controlsStandInPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(bool, sizedByContent);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(),
             parentName.isEmpty() ? window->centralWidget() : window->findChild<QWidget*>(parentName));
    if (sizedByContent)
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
    // The control's origin, mapped into the central widget, must lie inside it, so a control
    // inside a frame is still on screen.
    QVERIFY(window->centralWidget()->rect().contains(control->mapTo(window->centralWidget(), QPoint())));
}

// clang-format off
void tst_frmMain::slotRowsStandInPlace_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("labelLeft");
    QTest::addColumn<int>("fieldLeft");
    QTest::addColumn<int>("spinLeft");
    QTest::addColumn<int>("top");
    // Rows stand 360 twips apart from a top of 120: slot 4 is at 120 + 4 * 360 = 1560 and slot 10
    // at 3720. The second column starts again at 120 with slot 11, so slot 13 is at 840.
    QTest::newRow("slot 0") << 0 << "Label1" << "Europe" << 3000 << 4080 << 4920 << 120;
    QTest::newRow("slot 4") << 4 << "Label5" << "Primer League" << 3000 << 4080 << 4920 << 1560;
    QTest::newRow("slot 10") << 10 << "Label11" << "D2" << 3000 << 4080 << 4920 << 3720;
    QTest::newRow("slot 11, second column") << 11 << "Label12" << "Other Europe" << 5280 << 6840 << 7680 << 120;
    QTest::newRow("slot 13, space before ?") << 13 << "Label14" << "Copa Libertadores ?" << 5280 << 6840 << 7680 << 840;
    QTest::newRow("slot 14") << 14 << "Label17" << "UserData" << 5280 << 6840 << 7680 << 1200;
    // Slot 16's label starts 30 twips further right than its column's other labels and is the only
    // one centred.
    QTest::newRow("slot 16, its label at 5310") << 16 << "Label20" << "Unnamed" << 5310 << 6840 << 7680 << 1920;
    QTest::newRow("slot 18") << 18 << "Label22" << "Copa Libertadores" << 5280 << 6840 << 7680 << 2640;
    QTest::newRow("slot 19") << 19 << "Label23" << "Unnamed" << 5280 << 6840 << 7680 << 3000;
}
// clang-format on

void tst_frmMain::slotRowsStandInPlace()
{
    QFETCH(int, slot);
    QFETCH(QString, labelName);
    QFETCH(QString, caption);
    QFETCH(int, labelLeft);
    QFETCH(int, fieldLeft);
    QFETCH(int, spinLeft);
    QFETCH(int, top);
    MainWindowFixture fx;
    auto window = fx.makeWindow();

    auto* label = window->centralWidget()->findChild<QLabel*>(labelName, Qt::FindDirectChildrenOnly);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    // Labels are sized to their text, so only their position comes from twips, not their size.
    QCOMPARE(label->pos(), QPoint(twips(labelLeft), twips(top)));
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), int(slot == 16 ? Qt::AlignHCenter : Qt::AlignLeft));

    QLineEdit* field = window->txt(slot);
    QCOMPARE(field->geometry(), twipsRect(fieldLeft, top, 735, 195));
    QCOMPARE(int(field->alignment()), int(Qt::AlignCenter));
    // Fields are read-only; their values change only through the spin buttons.
    QVERIFY(field->isReadOnly());

    SpinButton* spin = window->UpDown(slot);
    QCOMPARE(spin->geometry(), twipsRect(spinLeft, top, 255, 255));
    // Every spin button runs from 0 to 10 in steps of one, the range of the map legend.
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 10);
    QCOMPARE(spin->step(), 1);
}

void tst_frmMain::legendAndEditCaptionLook()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Torvane v " TORVANE_VERSION));
    QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(), QStringLiteral("MAP TEXTURE"));
    QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Save"));

    auto* legend = window->findChild<QLabel*>(QStringLiteral("Label15"));
    QVERIFY(legend);
    // The legend keeps its CRLF line breaks and the space after its last word exactly as stored.
    QCOMPARE(legend->text(), QStringLiteral("0 = Europe\r\n1 = Africa\r\n2 = America\r\n3 = Asia\r\n4 = England\r\n"
                                            "5 = France\r\n6 = Italy\r\n7 = Holland\r\n8 = Spain\r\n"
                                            "9 = Libertadores\r\n10 = World "));
    QCOMPARE(legend->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
    QCOMPARE(legend->font().family(), classicFace(QStringLiteral("Arial")));
    QCOMPARE(legend->font().pointSizeF(), 9.75);
    QVERIFY(legend->font().bold());
    // Its size is checked only after a drop has uncovered the editor.
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    QCOMPARE(legend->size(), legend->sizeHint());

    QLabel* caption = window->Label18();
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QCOMPARE(caption->font().family(), classicFace(QStringLiteral("MS Sans Serif")));
    QCOMPARE(caption->font().pointSizeF(), 9.75);
    QVERIFY(caption->font().bold() && caption->font().underline());
    // A step on slot 12 sets the caption to that slot's name after a fixed prefix that holds two
    // spaces.
    window->UpDown(12)->stepBy(1);
    QCOMPARE(caption->text(), QStringLiteral("Edit Structure  - Other Latin American"));
    QCOMPARE(caption->size(), caption->sizeHint());
}

void tst_frmMain::menusHaveTheirCaptions()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const QList<QPair<QString, QString>> items{{"cmd_LoadNewExe", "Load New Exe?"},
                                               {"Cmd_Zapisz", "Save"},
                                               {"cmdEnd", "End"},
                                               {"cmdCredits", "Credits"}};
    // Each item is checked by object name and must be enabled and have no keyboard shortcut.
    for (const auto& [name, caption] : items) {
        auto* action = window->findChild<QAction*>(name);
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->text(), caption);
        QVERIFY(action->isEnabled() && action->shortcut().isEmpty());
    }
    const QList<QAction*> top = window->menuBar()->actions();
    // Only two top-level menus.
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0]->text(), QStringLiteral("Menu"));
    QCOMPARE(top[1]->text(), QStringLiteral("About"));
}

void tst_frmMain::listValuesStandInOneColumn_data()
{
    QTest::addColumn<QString>("family");
    // An empty family keeps the list in the window's own font; the second row sets a named family
    // at 8 points, whose metrics differ.
    QTest::newRow("the window's font") << QString();
    QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans");
}

// Each slot's value, after the one or two tabs of its row, starts at one x
// for all 20 rows, past the end of the longest name, and the widest row fits
// the list: no value is hidden behind a horizontal scroll. The rows keep
// their text. Run at other display scales too (see CMakeLists.txt), where
// fonts measure differently.
void tst_frmMain::listValuesStandInOneColumn()
{
    QFETCH(QString, family);
    Baza::Bytes tens{};
    // Ten is the only two-digit value a slot can hold, so every row is as wide as it can be.
    tens.fill(10); // the widest values
    MainWindowFixture fx;
    auto window = fx.loadedWindow(tens);
    QListView* list = window->List1();
    if (!family.isEmpty()) {
        QFont font(family);
        font.setPointSizeF(8);
        list->setFont(font);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(listRows(*window), expectedRows(tens));
    // The scroll range is updated after layout, so it is polled; a maximum of 0 means the widest
    // row fits without scrolling.
    QTRY_COMPARE(list->horizontalScrollBar()->maximum(), 0);

    const QFontMetrics metrics(list->font());
    int valueX = -1;
    int namesEnd = 0;
    for (int i = 0; i < SlotCount; ++i) {
        QStyleOptionViewItem option;
        // Builds the style option as the view would for this row: the viewport's state, the list's
        // font and the row's visual rectangle.
        option.initFrom(list->viewport());
        option.widget = list;
        option.font = list->font();
        option.rect = list->visualRect(list->model()->index(i, 0));
        const QList<TextRecorder::Text> texts = textsDrawn(*list->itemDelegate(), option, list->model()->index(i, 0));
        QCOMPARE(texts.size(), 3); // number, name, value
        const QString row = QString::number(i);
        QCOMPARE(texts[2].text, QStringLiteral(" - 10"));
        // The first row's value position becomes the reference every later row must match.
        if (valueX < 0)
            valueX = texts[2].x;
        QCOMPARE(texts[2].x, valueX);
        // The right end of the widest name over all rows, measured in the list's font.
        namesEnd = std::max(namesEnd, texts[1].x + metrics.horizontalAdvance(texts[1].text));
        QVERIFY2(texts[1].x > texts[0].x + metrics.horizontalAdvance(texts[0].text), qPrintable(row));
        QVERIFY2(valueX + metrics.horizontalAdvance(texts[2].text) <= list->viewport()->width(), qPrintable(row));
    }
    // The shared value column starts past that end, so no value overlaps a name.
    QVERIFY2(valueX > namesEnd, qPrintable(QStringLiteral("%1 %2").arg(valueX).arg(namesEnd)));
}

void tst_frmMain::goodBlockLoads()
{
    MainWindowFixture fx;
    // Twenty values, one for each slot, all between 0 and 10 so the whole block is taken.
    const Baza::Bytes block{3, 1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 0, 9, 10, 10, 10, 10, 0, 9, 1};
    auto window = fx.loadedWindow(block);
    const QString path = fx.gameExe();

    QVERIFY(window->Picture1()->isHidden());
    QCOMPARE(listRows(*window), expectedRows(block));
    for (int i = 0; i < SlotCount; ++i) {
        QCOMPARE(window->txt(i)->text(), QString::number(block.at(std::size_t(i))));
        QCOMPARE(window->UpDown(i)->value(), int(block.at(std::size_t(i))));
    }
    QCOMPARE(window->Lokalizacja()->text(), path);
    // Filling is cleared once the fill completes; the caption stays at its placeholder until a
    // spin button is stepped.
    QVERIFY(!window->Filling());
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
    QVERIFY(fx.messages.informations.isEmpty());
    // Once the cover is gone the spin buttons take focus by both tab and click.
    QCOMPARE(window->UpDown(2)->focusPolicy(), Qt::StrongFocus);
}

// Tab walks the controls in the described order, from the list round to it
// again; the drop target, hidden after a load, is passed over.
void tst_frmMain::focusOrderAfterLoad()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    window->List1()->setFocus();

    // After the list come the first column's spin buttons from 13 down to 0, then its fields in
    // the same order, then the original-settings button, slot 14's field and spin button, the
    // fields and then the spin buttons of slots 15 to 19, and Save, before the list again.
    const QStringList expected = QStringLiteral(
                                     "List1 "
                                     "UpDown13 UpDown12 UpDown11 UpDown10 UpDown9 UpDown8 UpDown7 "
                                     "UpDown6 UpDown5 UpDown4 UpDown3 UpDown2 UpDown1 UpDown0 "
                                     "txt13 txt12 txt11 txt10 txt9 txt8 txt7 txt6 txt5 txt4 txt3 txt2 txt1 txt0 "
                                     "Cmd_Orginal txt14 UpDown14 "
                                     "txt15 txt16 txt17 txt18 txt19 UpDown15 UpDown16 UpDown17 UpDown18 UpDown19 "
                                     "Zapisz List1")
                                     .split(QLatin1Char(' '));
    QStringList visited{QApplication::focusWidget()->objectName()};
    // One step per expected entry; a widget left out of the order shows as a different name at
    // that point.
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void tst_frmMain::wrongVersionOpensTheChooser()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    // Slot 19 holds 11, above the spin buttons' maximum of 10, so the window does not take the
    // block as its version.
    const QString path = fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 19, 11));
    fx.dropFiles(*window, {path});

    QCOMPARE(window->List1()->model()->rowCount(), SlotCount);
    // The rows are still filled, the last one showing the foreign value 11.
    QVERIFY(window->List1()->model()->index(19, 0).data().toString().endsWith(QStringLiteral(" - 11")));
    // The message is the file's path, a tab and the request to choose the version.
    QCOMPARE(fx.messages.informations, QStringList{path + QStringLiteral("\tCHOOSE THE CORRECT VERSION")});
    QVERIFY(!window->Picture1()->isHidden());
    QVERIFY(!window->isVisible());
    QVERIFY(window->versionWindow() && window->versionWindow()->isVisible());
    // The chooser has no parent, so it stays visible while the main window is hidden.
    QVERIFY(!window->versionWindow()->parent());
    // Filling stays set and the record counts as loaded, though the fill stopped short.
    QVERIFY(window->Filling());
    QVERIFY(window->baza().Loaded());
}

// The message comes first, while the window still shows; then the drop
// target, the chooser (not modal) and the hiding.
void tst_frmMain::wrongVersionTellsBeforeHiding()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    // Both flags start at the opposite of what the test expects, so the checks fail if the
    // callback never runs.
    bool visibleAtMessage = false;
    bool chooserAtMessage = true;
    fx.messages.onInformation = [&] {
        visibleAtMessage = window->isVisible();
        chooserAtMessage = window->versionWindow() && window->versionWindow()->isVisible();
    };
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 7, 255))});

    QCOMPARE(fx.messages.informations.size(), 1);
    QVERIFY(visibleAtMessage);
    QVERIFY(!chooserAtMessage);
    QCOMPARE(window->versionWindow()->windowModality(), Qt::NonModal);
    QVERIFY(!window->isVisible());
}

// clang-format off
void tst_frmMain::oneFileOnly_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loadFirst");
    // Two files are refused whether or not a file was loaded before.
    QTest::newRow("two files") << QStringList{"a.exe", "b.exe"} << QString() << false;
    QTest::newRow("two files after a load") << QStringList{"a.exe", "b.exe"} << QString() << true;
    QTest::newRow("no file") << QStringList{} << QString() << false;
    // A text payload naming an existing file is refused too; only one file given as a URL is
    // taken.
    QTest::newRow("text payload") << QStringList{} << QStringLiteral("a.exe") << true;
}
// clang-format on

void tst_frmMain::oneFileOnly()
{
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    QFETCH(bool, loadFirst);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const QString a = fx.makeExe(QStringLiteral("a.exe"), factoryBytes());
    // b.exe differs from the factory block in slot 0, so taking it by mistake would change the
    // rows.
    fx.makeExe(QStringLiteral("b.exe"), withSlot(factoryBytes(), 0, 5));
    if (loadFirst) {
        fx.dropFiles(*window, {a});
        // Load New Exe brings the cover back after the first load, so the drop lands on the drop
        // target again.
        window->findChild<QAction*>(QStringLiteral("cmd_LoadNewExe"))->trigger();
    }
    const QStringList rowsBefore = listRows(*window);
    const QString pathBefore = window->Lokalizacja()->text();

    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls.append(QUrl::fromLocalFile(fx.dir.filePath(file)));
    // URLs are set only when the row has files, so the no-file row carries no URL list at all.
    if (!files.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(fx.dir.filePath(text));
    fx.drop(*window, data);

    // Each refusal shows the same message, with its trailing space, and leaves rows, path and
    // cover as they were.
    QCOMPARE(fx.messages.informations, QStringList{QStringLiteral("Emphasize 1 File ")});
    QCOMPARE(listRows(*window), rowsBefore);
    QCOMPARE(window->Lokalizacja()->text(), pathBefore);
    QVERIFY(!window->Picture1()->isHidden());
}

void tst_frmMain::unreadableDropKeepsTheLoadedBlock()
{
    MainWindowFixture fx;
    const Baza::Bytes block = withSlot(factoryBytes(), 3, 7);
    auto window = fx.loadedWindow(block);
    const QString path = fx.gameExe();
    window->findChild<QAction*>(QStringLiteral("cmd_LoadNewExe"))->trigger();
    QVERIFY(!window->Picture1()->isHidden());

    const QString shortFile = fx.makeExe(QStringLiteral("short.exe"), {}, 1000);
    // Three drops the window cannot read: the short file, a path with no file and a directory.
    // None may replace the loaded block or show a message.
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
    // A click near the top of slot 4's spin button steps it up one, from the factory value 4 to 5.
    QTest::mouseClick(window->UpDown(4), Qt::LeftButton, {}, QPoint(8, 3));

    // Rows are numbered from one, so slot 4 is row 5; the row writes the name without the space
    // the caption keeps.
    QCOMPARE(window->List1()->model()->index(4, 0).data().toString(), QStringLiteral("5:\tPrimerLeague\t - 5"));
    QCOMPARE(window->Label18()->text(), QStringLiteral("Edit Structure  - Primer League"));
    QCOMPARE(window->txt(4)->text(), QStringLiteral("5"));
    QCOMPARE(window->baza().PrimerLeague(), 5);
    QCOMPARE(window->baza().bytes(), withSlot(factoryBytes(), 4, 5));
    QCOMPARE(window->Image1()->pixmap().size(), previewSize(5));
    // The preview label takes the size of its picture.
    QCOMPARE(window->Image1()->size(), previewSize(5));
    QCOMPARE(listRows(*window), expectedRows(withSlot(factoryBytes(), 4, 5)));
}

// Reached only through the program before a load (the keyboard cannot reach
// the spin buttons under the drop target): empty fields give the other slots
// their factory values.
void tst_frmMain::spinBeforeAnyLoadShowsTheSlot()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    // Before any load the spin button starts at 0, so one step gives 1; the list stays empty and
    // the record is not marked loaded.
    window->UpDown(2)->stepBy(1);

    QCOMPARE(window->List1()->model()->rowCount(), 0);
    QCOMPARE(window->Label18()->text(), QStringLiteral("Edit Structure  - America"));
    QCOMPARE(window->txt(2)->text(), QStringLiteral("1"));
    QCOMPARE(window->baza().bytes(), withSlot(factoryBytes(), 2, 1));
    QVERIFY(!window->baza().Loaded());
    QCOMPARE(window->Image1()->pixmap().size(), previewSize(1));
}

// The blank fields stand for factory values only until the first edit: a
// second edit keeps the first.
void tst_frmMain::secondSpinBeforeAnyLoadKeepsTheFirst()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->UpDown(2)->stepBy(1);
    window->UpDown(5)->stepBy(1);

    QCOMPARE(window->baza().bytes(), withSlot(withSlot(factoryBytes(), 2, 1), 5, 1));
    QCOMPARE(window->txt(2)->text(), QStringLiteral("1"));
    QCOMPARE(window->txt(5)->text(), QStringLiteral("1"));
    QCOMPARE(window->txt(3)->text(), QString());
    // The caption follows the last slot edited, slot 5.
    QCOMPARE(window->Label18()->text(), QStringLiteral("Edit Structure  - Ligue 1"));
}

// The row and the field are drawn from the record, so the record already
// holds the new value when either of them changes.
void tst_frmMain::spinWritesTheRecordBeforeDrawing()
{
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    QStringList recordWhenDrawn;
    // Each handler reads slot 4 of the record at the moment its signal fires, so the log shows
    // what the record held as each part was redrawn.
    QObject::connect(window->List1()->model(), &QAbstractItemModel::dataChanged,
                     [&] { recordWhenDrawn.append(QStringLiteral("row %1").arg(window->baza().slot(4))); });
    QObject::connect(window->txt(4), &QLineEdit::textChanged,
                     [&] { recordWhenDrawn.append(QStringLiteral("field %1").arg(window->baza().slot(4))); });
    window->UpDown(4)->stepBy(1);

    // The row changes before the field, and both see the new value 5.
    QCOMPARE(recordWhenDrawn, (QStringList{QStringLiteral("row 5"), QStringLiteral("field 5")}));
    QCOMPARE(window->txt(4)->text(), QStringLiteral("5"));
}

// Whatever a field shows, the record and the preview follow the spin buttons.
void tst_frmMain::fieldTextIsNeverReadBack()
{
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    // Text put into the fields, a number or not, leaves the record unchanged.
    window->txt(3)->setText(QStringLiteral("7"));
    window->txt(5)->setText(QStringLiteral("not a number"));
    QCOMPARE(window->baza().bytes(), factoryBytes());

    // The step starts from the spin button's own value 4, not from any field's text.
    window->UpDown(4)->stepBy(1);
    QCOMPARE(window->baza().bytes(), withSlot(factoryBytes(), 4, 5));
    QCOMPARE(window->Image1()->pixmap().size(), previewSize(5));
    // Field 3 keeps the text put into it, since only the stepped slot is redrawn.
    QCOMPARE(window->txt(3)->text(), QStringLiteral("7"));
}

// Filling stays set after a failed fill: a spin button still rewrites its row,
// while the record, the caption, the field and the preview stay as they were.
void tst_frmMain::spinAfterWrongVersionRewritesOnlyItsRow()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    const Baza::Bytes block = withSlot({}, 19, 11);
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("other.exe"), block)});
    // The preview count after the failed fill; the step below must not add to it.
    const int loads = window->previewPictures().loadCount();
    window->UpDown(0)->stepBy(1);

    // Only the row shows the new value 1; the record keeps the dropped block and field 0 still
    // shows 0.
    QCOMPARE(window->List1()->model()->index(0, 0).data().toString(), QString::fromStdString(listLine(0, 1)));
    QCOMPARE(window->baza().bytes(), block);
    QCOMPARE(window->txt(0)->text(), QStringLiteral("0"));
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
    QCOMPARE(window->previewPictures().loadCount(), loads);
    QVERIFY(window->Filling());
}

// The fill of another version's table stops at its first foreign slot, so
// the spin buttons after it never moved; "Original Settings " still lists
// the factory value in every row, also where a spin button already held it.
void tst_frmMain::originalSettingsAfterWrongVersionListsThem()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    // Before any drop, spin button 9 already shows the factory value for slot 9.
    QCOMPARE(window->UpDown(9)->value(), int(factoryBytes().at(9)));
    // Slot 0 holds 11, so the fill stops at once and spin button 9 is never moved to the 5 stored
    // in the file.
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("other.exe"), withSlot(withSlot(factoryBytes(), 0, 11), 9, 5))});
    QVERIFY(window->Filling());

    // Emits the button's click signal directly, as a press on the original-settings button would.
    emit window->Cmd_Orginal()->Click();

    // Every slot goes back to its factory value, rows included, and Filling is cleared.
    QCOMPARE(window->baza().bytes(), factoryBytes());
    QCOMPARE(listRows(*window), expectedRows(factoryBytes()));
    QCOMPARE(spinValues(*window).at(9), int(factoryBytes().at(9)));
    QVERIFY(!window->Filling());
}

void tst_frmMain::loadNewExeOnlyCoversTheWindow()
{
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString path = fx.gameExe();
    // One edit on slot 6 beforehand, so the saved state differs from the factory one and its
    // caption is set.
    window->UpDown(6)->stepBy(1);
    const Baza::Bytes record = window->baza().bytes();
    const QStringList rows = listRows(*window);
    const QStringList fields = fieldTexts(*window);
    const QList<int> spins = spinValues(*window);
    const QSize preview = window->Image1()->pixmap().size();

    // Load New Exe only shows the cover again; the record, rows, fields, spin buttons, path,
    // caption and preview stay as they were.
    window->findChild<QAction*>(QStringLiteral("cmd_LoadNewExe"))->trigger();

    QVERIFY(!window->Picture1()->isHidden());
    QCOMPARE(window->baza().bytes(), record);
    QCOMPARE(listRows(*window), rows);
    QCOMPARE(fieldTexts(*window), fields);
    QCOMPARE(spinValues(*window), spins);
    QCOMPARE(window->Lokalizacja()->text(), path);
    QCOMPARE(window->Label18()->text(), QStringLiteral("Edit Structure  - Serie A"));
    QCOMPARE(window->Image1()->pixmap().size(), preview);
    QVERIFY(!window->Filling());
    QVERIFY(fx.messages.informations.isEmpty());
}

// A program folder without its pictures: the preview names the file it
// lacks, and shows the next picture that is there.
void tst_frmMain::missingPreviewIsNamed()
{
    MainWindowFixture fx;
    // Removes Europe's and France's pictures from the fixture's program folder before the window
    // is made.
    QVERIFY(QFile::remove(fx.dir.filePath(QStringLiteral("Maps/Europe.jpg"))));
    QVERIFY(QFile::remove(fx.dir.filePath(QStringLiteral("Maps/France.jpg"))));
    auto window = fx.makeWindow();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    // Zero-width spaces are removed before searching the label's text for the path.
    const auto shown = [&] { return window->Image1()->text().remove(QChar(0x200B)); };
    QVERIFY(window->Image1()->pixmap().isNull());
    QVERIFY2(shown().contains(QDir::toNativeSeparators(fx.dir.filePath(QStringLiteral("Maps/Europe.jpg")))),
             qPrintable(shown()));
    // Without a picture the label is wider than 200 pixels, giving room for the missing file's
    // name.
    QVERIFY(window->Image1()->width() > 200);

    window->UpDown(4)->stepBy(1); // England to France, which is missing
    QVERIFY2(shown().contains(QStringLiteral("France.jpg")), qPrintable(shown()));
    window->UpDown(4)->stepBy(1); // Italy is there
    QCOMPARE(window->Image1()->pixmap().size(), previewSize(6));
    QVERIFY(window->Image1()->text().isEmpty());
}

// clang-format off
void tst_frmMain::editCaptions_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    // Slots 13 and 18 share one caption; slot 13's caption has no trailing question mark, unlike
    // its label.
    QTest::newRow("slot 13") << 13 << QStringLiteral("Edit Structure  - Copa Libertadores");
    QTest::newRow("slot 18") << 18 << QStringLiteral("Edit Structure  - Copa Libertadores");
    QTest::newRow("slot 15") << 15 << QStringLiteral("Edit Structure  - Unnamed");
    QTest::newRow("slot 16") << 16 << QStringLiteral("Edit Structure  - Unnamed");
    QTest::newRow("slot 19") << 19 << QStringLiteral("Edit Structure  - Unnamed");
}
// clang-format on

// Stepping down is possible in every slot of the factory table but slot 0.
void tst_frmMain::editCaptions()
{
    QFETCH(int, slot);
    QFETCH(QString, caption);
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    // The caption, the record and the preview all follow a single step down, which ends at before
    // - 1.
    const int before = window->UpDown(slot)->value();
    window->UpDown(slot)->stepBy(-1);
    QCOMPARE(window->Label18()->text(), caption);
    QCOMPARE(int(window->baza().slot(slot)), before - 1);
    QCOMPARE(window->Image1()->pixmap().size(), previewSize(before - 1));
}

void tst_frmMain::spinAtTenChangesNothing()
{
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QStringList rows = listRows(*window);
    const int loads = window->previewPictures().loadCount();
    // Slot 13's factory value is already the maximum 10, so Up leaves the value where it is and
    // changes nothing else.
    QTest::keyClick(window->UpDown(13), Qt::Key_Up);

    QCOMPARE(window->UpDown(13)->value(), 10);
    QCOMPARE(listRows(*window), rows);
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
    QCOMPARE(window->baza().bytes(), factoryBytes());
    // No preview is read for a step that does not happen.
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
    // Differs from the first file in slots 0 and 9, so rows rewritten from the second block show
    // in both places.
    const Baza::Bytes second = withSlot(withSlot(factoryBytes(), 0, 9), 9, 4);
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("b.exe"), second)});

    QCOMPARE(listRows(*window), expectedRows(second));
    QCOMPARE(window->UpDown(0)->value(), 9);
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
    // Only the first load read a preview; the refill reads none.
    QCOMPARE(window->previewPictures().loadCount(), 1);
    QCOMPARE(window->baza().bytes(), second);
    QVERIFY(!window->Filling());
}

// clang-format off
void tst_frmMain::typingIntoFieldsChangesNothing_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    // 7 into field 3 is a key the field's filter removes, while 3 is let through; either way the
    // field is read-only and nothing changes.
    QTest::newRow("7 into field 3, filtered out") << 3 << QStringLiteral("7");
    QTest::newRow("3 into field 3, let through") << 3 << QStringLiteral("3");
    QTest::newRow("letter into field 0") << 0 << QStringLiteral("x");
}
// clang-format on

void tst_frmMain::typingIntoFieldsChangesNothing()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    MainWindowFixture fx;
    auto window = fx.loadedWindow();
    const QString before = window->txt(field)->text();
    QTest::keyClicks(window->txt(field), typed);
    // Backspace after the typed key must not delete anything either.
    QTest::keyClick(window->txt(field), Qt::Key_Backspace);
    QCOMPARE(window->txt(field)->text(), before);
    QCOMPARE(window->baza().bytes(), factoryBytes());
    QCOMPARE(window->Label18()->text(), QStringLiteral("..."));
}

// clang-format off
void tst_frmMain::fieldKeyFilter_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("copies");
    QTest::newRow("field 0 lets every key through") << 0 << true;
    QTest::newRow("field 1 discards the copy key") << 1 << false;
    QTest::newRow("field 19 discards the copy key") << 19 << false;
}
// clang-format on

// The filter shows itself on the copy key: read-only fields still copy,
// unless the filter discards the character first.
void tst_frmMain::fieldKeyFilter()
{
    QFETCH(int, field);
    QFETCH(bool, copies);
    MainWindowFixture fx;
    // The loaded block puts 7 in the tested slot, so the field shows 7 for the copy.
    auto window = fx.loadedWindow(withSlot(factoryBytes(), field, 7));
    // A known text beforehand shows whether the copy reached the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    window->txt(field)->selectAll();
    // Ctrl+C after selecting all: field 0 copies its text, while fields 1 and 19 discard the key
    // before the copy.
    QTest::keyClick(window->txt(field), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copies ? QStringLiteral("7") : QStringLiteral("untouched"));
    QCOMPARE(window->txt(field)->text(), QStringLiteral("7"));
}

// clang-format off
void tst_frmMain::chooserAcceptBringsTheWindowBack_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("recorded");
    // Empty where the chooser shows no second message after Accept.
    QTest::addColumn<QString>("told"); // the words after Accept; empty: none
    // The version text is filled into %1 for each recording option.
    const QString noTable = QStringLiteral("There is no map texture table Torvane can edit where version %1 keeps it "
                                           "in this file.");
    // With no option clicked the chooser records nothing and shows no second message.
    QTest::newRow("no option") << 0 << QString() << QString();
    QTest::newRow("Option2 records nothing") << 2 << QString()
        << QStringLiteral("Torvane does not know where version 1.0.1 keeps its map texture table, so it cannot open "
                          "files of that version.");
    // Each option records its text in the chooser's field when clicked; the version in the message
    // joins its name with a no-break space.
    QTest::newRow("Option5") << 5 << QStringLiteral("15613089") << noTable.arg(QStringLiteral("1.0.0\u00a0(NonDvd)"));
    QTest::newRow("Option6") << 6 << QStringLiteral("15609489") << noTable.arg(QStringLiteral("1.0.1\u00a0(NonDvd)"));
    QTest::newRow("Option7") << 7 << QStringLiteral("15613073") << noTable.arg(QStringLiteral("1.0.2\u00a0(NonDvd)"));
    QTest::newRow("Option8") << 8 << QStringLiteral("15613073") << noTable.arg(QStringLiteral("1.0.3\u00a0(NonDvd)"));
}
// clang-format on

// The file holds no table that fits at any version's place: whatever the
// option, Accept brings the main window back to its drop target, reads
// nothing and brings no second chooser; the user is told why in words.
void tst_frmMain::chooserAcceptBringsTheWindowBack()
{
    QFETCH(int, option);
    QFETCH(QString, recorded);
    QFETCH(QString, told);
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 19, 11))});
    frmVersion* chooser = window->versionWindow();
    QVERIFY(chooser);
    // The chooser has a fixed size of 190 by 146 pixels.
    QCOMPARE(chooser->size(), QSize(190, 146));
    if (option > 0)
        QTest::mouseClick(chooser->Option(option), Qt::LeftButton);
    QCOMPARE(chooser->txt()->text(), recorded);
    QTest::mouseClick(chooser->cmd_Accept(), Qt::LeftButton);

    QVERIFY(window->isVisible());
    QVERIFY(!chooser->isVisible());
    // The wrong-version message always comes first; a second message follows only when the row
    // expects one.
    QCOMPARE(fx.messages.informations.size(), told.isEmpty() ? 1 : 2);
    if (!told.isEmpty())
        QCOMPARE(fx.messages.informations.back(), told);
    // The table offset stays at its default, so nothing is read at another version's place.
    QCOMPARE(window->baza().TableOffset(), DefaultTableOffset);
    QVERIFY(!window->Picture1()->isHidden());
    QVERIFY(window->Filling());
    // Accept never ends the program, whatever option was chosen.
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
    // Option 6 records its text, then Option 3 is chosen before Accept.
    QTest::mouseClick(chooser->Option(6), Qt::LeftButton);
    QTest::mouseClick(chooser->Option(3), Qt::LeftButton);
    QTest::mouseClick(chooser->cmd_Accept(), Qt::LeftButton);
    // A second drop of the same file must show the same chooser again, not a new one.
    fx.dropFiles(*window, {other});

    QCOMPARE(window->versionWindow(), chooser);
    QVERIFY(chooser->isVisible());
    QVERIFY(chooser->Option(3)->isChecked());
    QVERIFY(!chooser->Option(6)->isChecked());
    // The field still holds what Option 6 recorded, since choosing Option 3 did not replace it.
    QCOMPARE(chooser->txt()->text(), QStringLiteral("15609489"));
}

void tst_frmMain::closingTheChooserEndsTheProgram()
{
    MainWindowFixture fx;
    auto window = fx.makeWindow();
    window->show();
    // Slot 0 holds 200, so the chooser opens.
    fx.dropFiles(*window, {fx.makeExe(QStringLiteral("other.exe"), withSlot({}, 0, 200))});
    QVERIFY(window->versionWindow()->close());
    // Closing the chooser makes the window end the program, counted by the fixture instead of
    // quitting the test.
    QCOMPARE(fx.endCalls, 1);
}

QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
