/*
 * Tests what assistive tools see of Button_XP and SpinButton through QAccessible. For the button
 * that is its role, its name taken from the caption, its press action and its focus and disabled
 * states; for the spin button, its role, value, range and increase and decrease actions. The press
 * test puts in a SoundPlayer that only records paths, so the click sound can be checked without
 * playing one. Each _data function supplies rows that the test of the same name fetches column by
 * column.
 */
#include "button_xp.h"
#include "button_xp_accessible.h"
#include "scopedservice.h"
#include "soundplayer.h"
#include "spinbutton.h"
#include "spinbutton_accessible.h"

#include <QAccessible>
#include <QtTest>

#include <memory>

namespace {

// Notes each sound path asked for instead of playing it; pressActionClicksLikeTheSpaceBar installs
// it for its own scope through ScopedService.
struct SilentPlayer final : SoundPlayer {
    QStringList played;
    void play(const QString& path) override { played << path; }
};

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void buttonIsAPushButtonNamedByItsCaption_data();
    void buttonIsAPushButtonNamedByItsCaption();
    void pressActionClicksLikeTheSpaceBar();
    void buttonReportsFocusedAndDisabled();
    void spinButtonReportsValueAndRange();
    void spinButtonStepsByOne_data();
    void spinButtonStepsByOne();
};

void tst_Accessibility::initTestCase()
{
    // Registration runs when the application object is made; a second call
    // must be harmless.
    installButtonXpAccessibility();
    installSpinButtonAccessibility();
}

// clang-format off
void tst_Accessibility::buttonIsAPushButtonNamedByItsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");

    // The name is the caption with access-key markers removed and doubled ampersands collapsed;
    // spaces stay as they stand.
    QTest::newRow("plain") << "Save" << "Save";
    QTest::newRow("trailing space kept") << "Original Settings " << "Original Settings ";
    QTest::newRow("access key marker") << "&Save" << "Save";
    QTest::newRow("literal ampersand") << "Salt && Pepper" << "Salt & Pepper";
    // Worked case: A, then && which becomes one literal &, then B, then &C whose marker is
    // dropped, giving A&BC.
    QTest::newRow("literal then marker") << "A&&B&C" << "A&BC";
    // A marker with no character after it is dropped too, leaving Save.
    QTest::newRow("closing marker") << "Save&" << "Save";
}
// clang-format on

void tst_Accessibility::buttonIsAPushButtonNamedByItsCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);

    Button_XP button;
    button.InitProperties();
    button.setCaption(caption);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void tst_Accessibility::pressActionClicksLikeTheSpaceBar()
{
    SilentPlayer player;
    const ScopedService<SoundPlayer> sound(player);
    Button_XP button;
    button.InitProperties();
    QSignalSpy clicks(&button, &Button_XP::Click);
    QSignalSpy ups(&button, &Button_XP::MouseUp);
    QSignalSpy keyUps(&button, &Button_XP::KeyUp);

    QAccessible::queryAccessibleInterface(&button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // The caller gets its answer first; a Click handler may open a modal window.
    QCOMPARE(clicks.count(), 0);
    // Delivering the queued press is what produces the Click, the click sound and the MouseUp
    // checked below.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(clicks.count(), 1);
    QCOMPARE(player.played, QStringList{button.SoundClick()});
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups.first(), (QVariantList{short(1), short(0), 0.0f, 0.0f}));
    QCOMPARE(keyUps.count(), 0); // no key was involved
    // Once the press has run, the button is back in its unpressed state.
    QVERIFY(!button.isPressedFlag());

    // A press requested while the button is disabled gives no further click.
    button.setEnabled(false);
    QAccessible::queryAccessibleInterface(&button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(clicks.count(), 1);

    // Disabled between the request and the press: still no click.
    button.setEnabled(true);
    QAccessible::queryAccessibleInterface(&button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    button.setEnabled(false);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(clicks.count(), 1);
}

void tst_Accessibility::buttonReportsFocusedAndDisabled()
{
    QWidget window;
    auto* button = new Button_XP(&window);
    button->InitProperties();
    window.show();
    window.activateWindow();
    // Waits for activation because keyboard focus only lands in the active window; QTRY_VERIFY
    // then polls while the focus change arrives.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());

    // The interface is fetched once; the state checks after setEnabled read it again, so the same
    // pointer shows the change.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface->state().focusable);
    QVERIFY(iface->state().focused);
    QVERIFY(!iface->state().disabled);

    button->setEnabled(false);
    QVERIFY(iface->state().disabled);
    // A disabled widget cannot hold focus, so losing the focused state follows from disabling it.
    QVERIFY(!iface->state().focused);
}

void tst_Accessibility::spinButtonReportsValueAndRange()
{
    SpinButton spin;
    spin.setRange(0, 10);
    spin.setValue(4);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&spin);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 4);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 10);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("4"));

    value->setCurrentValue(11); // refused, as the control refuses it
    QCOMPARE(spin.value(), 4);
    // A value inside 0..10 is taken and shows in the control at once.
    value->setCurrentValue(7);
    QCOMPARE(spin.value(), 7);
}

// clang-format off
void tst_Accessibility::spinButtonStepsByOne_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("increase") << 4 << QAccessibleActionInterface::increaseAction() << 5 << 1;
    QTest::newRow("decrease") << 4 << QAccessibleActionInterface::decreaseAction() << 3 << 1;
    // At either bound the action leaves the value as it is and emits no Change, hence 0 changes.
    QTest::newRow("increase at maximum stays") << 10 << QAccessibleActionInterface::increaseAction() << 10 << 0;
    QTest::newRow("decrease at minimum stays") << 0 << QAccessibleActionInterface::decreaseAction() << 0 << 0;
}
// clang-format on

void tst_Accessibility::spinButtonStepsByOne()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, expected);
    QFETCH(int, changes);

    SpinButton spin;
    spin.setRange(0, 10);
    spin.setStep(3); // the actions step by 1 whatever the arrows' step
    spin.setValue(start);
    // The spy starts after setValue, so only a change made by the action is counted.
    QSignalSpy changed(&spin, &SpinButton::Change);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&spin);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(action));
    // Example: starting at 4 with a step of 3 set, increaseAction gives 5, not 7.
    iface->actionInterface()->doAction(action);
    QCOMPARE(spin.value(), expected);
    QCOMPARE(changed.count(), changes);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
