/*
 * Tests the version chooser on its own: its fixed tool-window look, the eight radio options and
 * their two-column layout, the hidden text field that records a chosen position, the tab order,
 * and what Accept does. Each test builds a fresh frmVersion with an owner widget or none and a
 * lambda as second argument. Clicks go through QTest, so the options' exclusive grouping and the
 * Accepted signal behave as they do in use. On Accept the chooser shows its owner, hides itself
 * and only then emits Accepted with the zero-based version index, or none when no option is
 * checked.
 */
#include "button_xp.h"
#include "fonts.h"
#include "frmversion.h"
#include "twips.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

class tst_frmVersion : public QObject {
    Q_OBJECT
private slots:
    void windowLooksAsDesigned();
    void optionsNameTheVersions_data();
    void optionsNameTheVersions();
    void optionsStandInTwoColumns();
    void hiddenFieldAndAccept();
    void tabOrderRunsFromAcceptThroughTheOptions();
    void optionsFormOneGroup();
    void acceptShowsTheMainWindowBeforeHiding();
    void acceptTellsTheChosenVersionOnceHidden_data();
    void acceptTellsTheChosenVersionOnceHidden();
    void choiceMadeForTheUser();
};

void tst_frmVersion::windowLooksAsDesigned()
{
    frmVersion chooser(nullptr, [] {});
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Change Version Exe..."));
    QCOMPARE(chooser.size(), QSize(190, 146));
    QCOMPARE(chooser.minimumSize(), chooser.maximumSize());
    // Masking with Qt::WindowType_Mask compares only the window type, so the minimize and maximize
    // hints are checked separately on the next line.
    QCOMPARE(chooser.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(chooser.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!chooser.parent());
    QCOMPARE(chooser.font().family(), classicFace(QStringLiteral("Arial")));
    QCOMPARE(chooser.font().pointSizeF(), 9.75);
    QVERIFY(!chooser.font().bold());
}

void tst_frmVersion::optionsNameTheVersions_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    // Options are numbered from one, the four plain versions first and then their NonDvd forms in
    // the same order.
    QTest::newRow("Option1") << 1 << "1.0.0";
    QTest::newRow("Option2") << 2 << "1.0.1";
    QTest::newRow("Option3") << 3 << "1.0.2";
    QTest::newRow("Option4") << 4 << "1.0.3";
    QTest::newRow("Option5") << 5 << "1.0.0 (NonDvd)";
    QTest::newRow("Option6") << 6 << "1.0.1 (NonDvd)";
    QTest::newRow("Option7") << 7 << "1.0.2 (NonDvd)";
    QTest::newRow("Option8") << 8 << "1.0.3 (NonDvd)";
}

void tst_frmVersion::optionsNameTheVersions()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    frmVersion chooser(nullptr, [] {});
    QRadioButton* option = chooser.Option(number);
    QCOMPARE(option->objectName(), QStringLiteral("Option%1").arg(number));
    QCOMPARE(option->text(), caption);
    QCOMPARE(option->font(), chooser.font());
    // No option starts checked, so a fresh chooser holds no choice.
    QVERIFY(!option->isChecked());
}

// Two columns of four, each version beside its NonDvd form, one row under
// the other at even steps; an option may be widened so that this style's
// indicator leaves its caption whole, but never onto another option or past
// the window's edge, and never so far that its caption is cut.
void tst_frmVersion::optionsStandInTwoColumns()
{
    frmVersion chooser(nullptr, [] {});
    const auto at = [&](int number) { return chooser.Option(number)->geometry(); };
    // The step is measured between the first two rows and every later row must sit at a multiple
    // of it; requiring it to be at least one option's height keeps rows from overlapping.
    const int step = at(2).top() - at(1).top();
    QVERIFY(step >= at(1).height());
    for (int row = 0; row < 4; ++row) {
        // Row r pairs Option 1+r in the left column with Option 5+r in the right.
        const QRect left = at(1 + row), right = at(5 + row);
        QCOMPARE(left.top(), at(1).top() + row * step);
        QCOMPARE(right.top(), left.top());
        QCOMPARE(left.left(), at(1).left());
        QCOMPARE(right.left(), at(5).left());
        QCOMPARE(left.height(), at(1).height());
        QCOMPARE(right.height(), at(1).height());
    }
    for (int a = 1; a <= 8; ++a) {
        QRadioButton* option = chooser.Option(a);
        QVERIFY2(chooser.rect().contains(at(a)), qPrintable(option->objectName()));
        // The width must reach the size hint unless the window's right edge comes first; for an
        // option at x 100 in a 190-wide window, a width of 90 passes even if its hint is wider.
        QVERIFY2(option->width() >= std::min(option->sizeHint().width(), chooser.width() - option->x()),
                 qPrintable(option->objectName()));
        // Each pair is checked once with a below b, which gives 28 pairs for eight options.
        for (int b = a + 1; b <= 8; ++b)
            QVERIFY2(!at(a).intersects(at(b)), qPrintable(QStringLiteral("Option%1 and Option%2").arg(a).arg(b)));
    }
}

void tst_frmVersion::hiddenFieldAndAccept()
{
    frmVersion chooser(nullptr, [] {});
    chooser.show();
    // The window is shown and exposed first, so that visibility and focus are checked on a window
    // that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // The field and Accept share the same top-left twip point, so the hidden field lies under the
    // button.
    QCOMPARE(chooser.txt()->geometry(), twipsRect(120, 1680, 1095, 330));
    QVERIFY(!chooser.txt()->isVisible());
    QVERIFY(chooser.txt()->text().isEmpty());
    QCOMPARE(int(chooser.txt()->alignment()), int(Qt::AlignCenter));
    QCOMPARE(chooser.cmd_Accept()->geometry(), twipsRect(120, 1680, 2655, 375));
    QVERIFY(chooser.rect().contains(chooser.cmd_Accept()->geometry()));
    QCOMPARE(chooser.focusWidget(), chooser.cmd_Accept());
}

void tst_frmVersion::tabOrderRunsFromAcceptThroughTheOptions()
{
    frmVersion chooser(nullptr, [] {});
    // The focus chain runs from txt to Accept and then through Option1 to Option8 in number order;
    // the loop advances next together with number.
    QCOMPARE(chooser.txt()->nextInFocusChain(), chooser.cmd_Accept());
    QWidget* next = chooser.cmd_Accept()->nextInFocusChain();
    for (int number = 1; number <= 8; ++number, next = next->nextInFocusChain())
        QCOMPARE(next, chooser.Option(number));
}

void tst_frmVersion::optionsFormOneGroup()
{
    frmVersion chooser(nullptr, [] {});
    chooser.show();
    QTest::mouseClick(chooser.Option(2), Qt::LeftButton);
    // The second click leaves only Option7 checked, which shows that one group spans both columns;
    // txt then holds the position recorded for Option7's version.
    QTest::mouseClick(chooser.Option(7), Qt::LeftButton);
    QVERIFY(chooser.Option(7)->isChecked());
    for (int number : {1, 2, 3, 4, 5, 6, 8})
        QVERIFY2(!chooser.Option(number)->isChecked(), qPrintable(QString::number(number)));
    QCOMPARE(chooser.txt()->text(), QStringLiteral("15613073"));
}

// Accept shows the main window first, so that the program always has a
// window on screen, and only then hides itself.
void tst_frmVersion::acceptShowsTheMainWindowBeforeHiding()
{
    QWidget mainWindow;
    int ends = 0;
    // The lambda counts its calls, and the test expects Accept never to make one.
    frmVersion chooser(&mainWindow, [&] { ++ends; });
    chooser.show();
    bool chooserVisibleWhenShown = false;
    class ShowWatch : public QObject {
    public:
        ShowWatch(QWidget* chooser, bool* seen) : chooser_(chooser), seen_(seen) {}
        // Records whether the chooser was still visible when the main window got its Show event;
        // returning false lets the event through unchanged.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                *seen_ = chooser_->isVisible();
            return false;
        }

    private:
        QWidget* chooser_;
        bool* seen_;
    } watch(&chooser, &chooserVisibleWhenShown);
    // The main window has never been shown, so the only Show event the filter sees is the one
    // Accept causes.
    mainWindow.installEventFilter(&watch);

    QTest::mouseClick(chooser.cmd_Accept(), Qt::LeftButton);

    QVERIFY(mainWindow.isVisible());
    QVERIFY(!chooser.isVisible());
    QVERIFY(chooserVisibleWhenShown);
    QCOMPARE(ends, 0);
}

void tst_frmVersion::acceptTellsTheChosenVersionOnceHidden_data()
{
    QTest::addColumn<int>("option"); // 0: none
    QTest::addColumn<std::optional<int>>("version");
    // The version is zero-based: Option3 gives 2, Option6 gives 5, and no checked option gives an
    // empty optional.
    QTest::newRow("no option") << 0 << std::optional<int>();
    QTest::newRow("Option3") << 3 << std::optional<int>(2);
    QTest::newRow("Option6") << 6 << std::optional<int>(5);
}

void tst_frmVersion::acceptTellsTheChosenVersionOnceHidden()
{
    QFETCH(int, option);
    QFETCH(std::optional<int>, version);
    QWidget mainWindow;
    frmVersion chooser(&mainWindow, [] {});
    chooser.show();
    if (option > 0)
        QTest::mouseClick(chooser.Option(option), Qt::LeftButton);
    QList<std::optional<int>> told;
    bool hiddenWhenTold = false;
    // Each emission is appended, so comparing with a one-element list also proves that exactly one
    // signal came; the flag captures the window states at that moment.
    connect(&chooser, &frmVersion::Accepted, this, [&](std::optional<int> chosen) {
        told.append(chosen);
        hiddenWhenTold = !chooser.isVisible() && mainWindow.isVisible();
    });
    QTest::mouseClick(chooser.cmd_Accept(), Qt::LeftButton);
    QCOMPARE(told, QList<std::optional<int>>{version});
    QVERIFY(hiddenWhenTold);
}

// The main window chooses the version it found, as a click would (txt
// records its position), or clears every choice when it found several.
void tst_frmVersion::choiceMadeForTheUser()
{
    frmVersion chooser(nullptr, [] {});
    // chooseVersion takes the zero-based index, so 5 checks Option6 and writes txt as a click on
    // it would.
    chooser.chooseVersion(5);
    QVERIFY(chooser.Option(6)->isChecked());
    QCOMPARE(chooser.chosenVersion(), std::optional<int>(5));
    QCOMPARE(chooser.txt()->text(), QStringLiteral("15609489"));
    // With every option unchecked, chosenVersion returns nullopt.
    chooser.clearChoice();
    for (int number = 1; number <= 8; ++number)
        QVERIFY(!chooser.Option(number)->isChecked());
    QCOMPARE(chooser.chosenVersion(), std::nullopt);
    // Still one group afterwards.
    chooser.show();
    QTest::mouseClick(chooser.Option(2), Qt::LeftButton);
    QTest::mouseClick(chooser.Option(4), Qt::LeftButton);
    QVERIFY(chooser.Option(4)->isChecked());
    QVERIFY(!chooser.Option(2)->isChecked());
}

QTEST_MAIN(tst_frmVersion)
#include "tst_frmversion.moc"
