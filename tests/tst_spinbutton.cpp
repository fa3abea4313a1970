#include "spinbutton.h"

#include <QSignalSpy>
#include <QTest>

class tst_SpinButton : public QObject {
    Q_OBJECT
private slots:
    void startsAtZeroWithClassicSize();
    void setValue_data();
    void setValue();
    void arrowsStopAtTheEnds_data();
    void arrowsStopAtTheEnds();
    void mouseOnEitherArrow_data();
    void mouseOnEitherArrow();
    void keysStepWhileFocused();
    void heldArrowRepeatsUpToTheEnd();
    void focusShowsInTheArrows();
};

void tst_SpinButton::startsAtZeroWithClassicSize()
{
    SpinButton spin;
    QCOMPARE(spin.value(), 0);
    QCOMPARE(spin.minimum(), 0);
    QCOMPARE(spin.maximum(), 10);
    QCOMPARE(spin.size(), QSize(17, 17));
}

void tst_SpinButton::setValue_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("changes");
    QTest::newRow("inside the range") << 0 << 7 << true << 7 << 1;
    QTest::newRow("the maximum") << 3 << 10 << true << 10 << 1;
    QTest::newRow("equal to the current value") << 4 << 4 << true << 4 << 0;
    QTest::newRow("above the maximum") << 5 << 11 << false << 5 << 0;
    QTest::newRow("far above") << 5 << 255 << false << 5 << 0;
    QTest::newRow("below the minimum") << 2 << -1 << false << 2 << 0;
}

void tst_SpinButton::setValue()
{
    QFETCH(int, start);
    QFETCH(int, wanted);
    QFETCH(bool, accepted);
    QFETCH(int, after);
    QFETCH(int, changes);
    SpinButton spin;
    spin.setValue(start);
    QSignalSpy spy(&spin, &SpinButton::Change);
    QCOMPARE(spin.setValue(wanted), accepted);
    QCOMPARE(spin.value(), after);
    QCOMPARE(spy.count(), changes);
}

void tst_SpinButton::arrowsStopAtTheEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("after");
    QTest::newRow("up from the middle") << 4 << 1 << 5;
    QTest::newRow("down from the middle") << 4 << -1 << 3;
    QTest::newRow("up at the maximum") << 10 << 1 << 10;
    QTest::newRow("down at the minimum") << 0 << -1 << 0;
}

void tst_SpinButton::arrowsStopAtTheEnds()
{
    QFETCH(int, start);
    QFETCH(int, direction);
    QFETCH(int, after);
    SpinButton spin;
    spin.setValue(start);
    QSignalSpy spy(&spin, &SpinButton::Change);
    spin.stepBy(direction);
    QCOMPARE(spin.value(), after);
    QCOMPARE(spy.count(), after == start ? 0 : 1);
}

void tst_SpinButton::mouseOnEitherArrow_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("after");
    QTest::newRow("upper arrow") << QPoint(8, 3) << 6;
    QTest::newRow("lower arrow") << QPoint(8, 13) << 4;
}

void tst_SpinButton::mouseOnEitherArrow()
{
    QFETCH(QPoint, point);
    QFETCH(int, after);
    SpinButton spin;
    spin.setValue(5);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    QSignalSpy spy(&spin, &SpinButton::Change);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, point);
    QCOMPARE(spin.value(), after);
    QCOMPARE(spy.count(), 1);
}

void tst_SpinButton::keysStepWhileFocused()
{
    SpinButton spin;
    spin.setValue(5);
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Up);
    QCOMPARE(spin.value(), 7);
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(spin.value(), 6);
}

// Held down, the arrow keeps stepping and stops at the end of the range
// without wrapping; releasing it ends the repeat.
void tst_SpinButton::heldArrowRepeatsUpToTheEnd()
{
    SpinButton spin;
    spin.setValue(5);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    QSignalSpy spy(&spin, &SpinButton::Change);
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(8, 3));
    QCOMPARE(spin.value(), 6);
    QTRY_COMPARE(spin.value(), 10);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(8, 3));
    QCOMPARE(spy.count(), 5);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, 13));
    QCOMPARE(spin.value(), 9);
}

// The tip of the up arrow (centre column, row 3) takes the highlight colour
// while the control has the keyboard focus.
void tst_SpinButton::focusShowsInTheArrows()
{
    QWidget window;
    auto* spin = new SpinButton(&window);
    auto* other = new SpinButton(&window);
    other->move(20, 0);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QPoint tip(8, 3);
    const auto tipColour = [&] { return QColor(spin->grab().toImage().pixel(tip)); };

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(tipColour(), spin->palette().color(QPalette::ButtonText));
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    QCOMPARE(tipColour(), spin->palette().color(QPalette::Highlight));
}

QTEST_MAIN(tst_SpinButton)
#include "tst_spinbutton.moc"
