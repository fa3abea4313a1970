/*
 * Presents SpinButton to assistive technology as a spin box with a value interface.
 * installSpinButtonAccessibility registers the factory once, at application start. The factory
 * builds an interface for each object whose class name is "SpinButton". Reads go straight to the
 * widget, and writes go through setValue, so Change fires just as for the user.
 */
#include "spinbutton_accessible.h"

#include "spinbutton.h"

#include <algorithm>

SpinButtonAccessible::SpinButtonAccessible(SpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox)
{
}

SpinButton* SpinButtonAccessible::spin() const
{
    return static_cast<SpinButton*>(widget());
}

void* SpinButtonAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString SpinButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return QString::number(spin()->value());
    return QAccessibleWidget::text(t);
}

QStringList SpinButtonAccessible::actionNames() const
{
    // The increase and decrease actions come before the widget's own actions.
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void SpinButtonAccessible::doAction(const QString& actionName)
{
    int step = 0;
    if (actionName == increaseAction())
        step = 1;
    else if (actionName == decreaseAction())
        step = -1;
    if (step == 0) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // A disabled control ignores these actions, as it ignores the mouse.
    if (!spin()->isEnabled())
        return;
    SpinButton* s = spin();
    // The value moves by 1 whatever step() is, matching minimumStepSize. At an end of the range
    // the clamp leaves the value unchanged, so Change does not fire.
    s->setValue(std::clamp(s->value() + step, s->minimum(), s->maximum()));
}

QVariant SpinButtonAccessible::currentValue() const
{
    return spin()->value();
}

void SpinButtonAccessible::setCurrentValue(const QVariant& value)
{
    bool ok = false;
    const int wanted = value.toInt(&ok);
    // A value that is not a number is ignored, and setValue refuses one outside the range.
    if (ok && spin()->isEnabled())
        spin()->setValue(wanted);
}

QVariant SpinButtonAccessible::maximumValue() const
{
    return spin()->maximum();
}

QVariant SpinButtonAccessible::minimumValue() const
{
    return spin()->minimum();
}

QVariant SpinButtonAccessible::minimumStepSize() const
{
    return 1;
}

namespace {

QAccessibleInterface* spinButtonFactory(const QString& className, QObject* object)
{
    // Any other class gets nullptr, which leaves that object to Qt's other factories.
    if (className == QLatin1String("SpinButton") && object && object->isWidgetType())
        return new SpinButtonAccessible(static_cast<SpinButton*>(object));
    return nullptr;
}

} // namespace

void installSpinButtonAccessibility()
{
    // The guard registers the factory only once, however many times this is called.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(spinButtonFactory);
}
