#pragma once

#include <QAccessibleWidget>

class SpinButton;

// How a SpinButton looks to screen readers and test tools: a spin box that
// reports its value and range and steps by 1 through its increase and
// decrease actions, stopping at the ends of the range like the arrows do.
class SpinButtonAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinButtonAccessible(SpinButton* spin);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QVariant currentValue() const override;
    // A value outside the range is refused, as SpinButton::setValue does.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    SpinButton* spin() const;
};

// Registers SpinButtonAccessible with Qt, once; later calls do nothing. Runs by
// itself when the application object is created (spinbutton.cpp).
void installSpinButtonAccessibility();
