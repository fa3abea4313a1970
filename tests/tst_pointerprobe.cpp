#include "pointerprobe.h"

#include <QCursor>
#include <QWidget>
#include <QtTest>

class tst_PointerProbe : public QObject
{
    Q_OBJECT

private slots:
    void isOverCountsOnlyTheControlAndItsParts_data();
    void isOverCountsOnlyTheControlAndItsParts();
    void defaultProbeFindsTheWidgetAtTheCursor();
};

namespace {

class FixedProbe final : public PointerProbe
{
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

void tst_PointerProbe::defaultProbeFindsTheWidgetAtTheCursor()
{
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    QWidget control(&window);
    control.setGeometry(10, 10, 50, 30);
    QWidget cover(&window);
    cover.setGeometry(120, 10, 50, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCursor::setPos(control.mapToGlobal(QPoint(5, 5)));
    if (QCursor::pos() != control.mapToGlobal(QPoint(5, 5)))
        QSKIP("this platform does not let the test move the pointer");
    QVERIFY(PointerProbe::instance().isOver(&control));

    // A widget raised over the control hides it from the pointer.
    cover.move(control.pos());
    cover.raise();
    QVERIFY(!PointerProbe::instance().isOver(&control));

    QCursor::setPos(window.mapToGlobal(QPoint(150, 80)));
    QVERIFY(!PointerProbe::instance().isOver(&control));
}

QTEST_MAIN(tst_PointerProbe)
#include "tst_pointerprobe.moc"
