#include "pointerprobe.h"

#include <QWidget>
#include <QtTest>

class tst_PointerProbe : public QObject {
    Q_OBJECT

private slots:
    void isOverCountsOnlyTheControlAndItsParts_data();
    void isOverCountsOnlyTheControlAndItsParts();
    void defaultProbeAnswersFromEnterAndLeave_data();
    void defaultProbeAnswersFromEnterAndLeave();
    void defaultProbeFollowsTheMoveWhileAButtonIsHeld();
    void defaultProbeSeesThePointerLeaveForAnotherWindow();
    void defaultProbeAsksWhereThePointerIsOnceTheWindowIsInactive();
};

namespace {

class FixedProbe final : public PointerProbe {
public:
    explicit FixedProbe(QWidget* under) : under_(under) {}
    QWidget* widgetUnderPointer() const override { return under_; }

private:
    QWidget* under_;
};

} // namespace

void tst_PointerProbe::isOverCountsOnlyTheControlAndItsParts_data()
{
    QTest::addColumn<QString>("under");
    QTest::addColumn<bool>("over");
    QTest::newRow("the control") << QStringLiteral("control") << true;
    QTest::newRow("a part inside the control") << QStringLiteral("part") << true;
    QTest::newRow("a sibling lying over it") << QStringLiteral("sibling") << false;
    QTest::newRow("the window around it") << QStringLiteral("window") << false;
    QTest::newRow("no window of ours") << QString() << false;
}

void tst_PointerProbe::isOverCountsOnlyTheControlAndItsParts()
{
    QFETCH(QString, under);
    QFETCH(bool, over);

    QWidget window;
    QWidget control(&window);
    QWidget part(&control);
    QWidget sibling(&window);
    const QHash<QString, QWidget*> widgets{{QStringLiteral("control"), &control},
                                           {QStringLiteral("part"), &part},
                                           {QStringLiteral("sibling"), &sibling},
                                           {QStringLiteral("window"), &window}};

    const FixedProbe probe(widgets.value(under));
    QCOMPARE(probe.isOver(&control), over);
}

namespace {

// A window with a control, a part inside it and a sibling that lies over the
// control's right half.
struct ProbeWindow {
    QWidget window;
    QWidget control{&window};
    QWidget part{&control};
    QWidget cover{&window};

    ProbeWindow()
    {
        window.resize(200, 100);
        control.setGeometry(10, 10, 60, 30);
        part.setGeometry(0, 0, 10, 10);
        cover.setGeometry(40, 10, 30, 30);
        window.show();
    }
    // Through the window system's event queue only: the platform's cursor
    // position stays where it was.
    void moveTo(QPoint pos) { QTest::mouseMove(window.windowHandle(), pos); }
    // From the window around the control first: Qt remembers the last pointer
    // position across windows, and a move to where an earlier test left the
    // pointer would bring no entry.
    void enterAt(QPoint pos)
    {
        moveTo(QPoint(150, 70));
        moveTo(pos);
    }
};

} // namespace

void tst_PointerProbe::defaultProbeAnswersFromEnterAndLeave_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("over");
    QTest::newRow("the control") << QPoint(25, 25) << true;
    QTest::newRow("a part inside the control") << QPoint(15, 15) << true;
    QTest::newRow("a sibling lying over it") << QPoint(55, 25) << false;
    QTest::newRow("the window around it") << QPoint(150, 70) << false;
}

void tst_PointerProbe::defaultProbeAnswersFromEnterAndLeave()
{
    QFETCH(QPoint, pointer);
    QFETCH(bool, over);

    ProbeWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.moveTo(QPoint(150, 70));
    QVERIFY(!PointerProbe::instance().isOver(&w.control));
    w.moveTo(pointer);
    QCOMPARE(PointerProbe::instance().isOver(&w.control), over);
}

// While a button is held the press keeps the mouse, and Qt sends no leave
// until the release; the probe follows the moves instead.
void tst_PointerProbe::defaultProbeFollowsTheMoveWhileAButtonIsHeld()
{
    ProbeWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.enterAt(QPoint(25, 25));
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(25, 25));
    QVERIFY(PointerProbe::instance().isOver(&w.control));
    w.moveTo(QPoint(150, 70));
    QVERIFY(!PointerProbe::instance().isOver(&w.control));
    w.moveTo(QPoint(55, 25));
    QVERIFY(!PointerProbe::instance().isOver(&w.control));
    w.moveTo(QPoint(20, 30));
    QVERIFY(PointerProbe::instance().isOver(&w.control));
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 30));
    QVERIFY(PointerProbe::instance().isOver(&w.control));
}

// The window system tells the window that the pointer went to a window of
// another program lying over it; the last known position is still over the
// control, and only the leave tells otherwise.
void tst_PointerProbe::defaultProbeSeesThePointerLeaveForAnotherWindow()
{
    ProbeWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.enterAt(QPoint(25, 25));
    QVERIFY(PointerProbe::instance().isOver(&w.control));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.window.windowHandle(), &leave);
    QVERIFY(!PointerProbe::instance().isOver(&w.control));
}

// A window that another one has taken the activation from may never hear
// of the pointer leaving it: the probe asks where the pointer really is.
void tst_PointerProbe::defaultProbeAsksWhereThePointerIsOnceTheWindowIsInactive()
{
    ProbeWindow w;
    w.window.move(0, 0);
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.enterAt(QPoint(25, 25));
    QVERIFY(PointerProbe::instance().isOver(&w.control));

    QWidget other;
    other.setGeometry(300, 0, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCursor::setPos(w.window.mapToGlobal(QPoint(150, 70)));
    QVERIFY(!PointerProbe::instance().isOver(&w.control));
    QCursor::setPos(w.control.mapToGlobal(QPoint(5, 20)));
    QVERIFY(PointerProbe::instance().isOver(&w.control));
}

QTEST_MAIN(tst_PointerProbe)
#include "tst_pointerprobe.moc"
