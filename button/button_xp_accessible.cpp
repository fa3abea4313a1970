#include "button_xp_accessible.h"

#include "button_xp.h"

#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>

ButtonXpAccessible::ButtonXpAccessible(Button_XP* button) : QAccessibleWidget(button, QAccessible::Button)
{
}

Button_XP* ButtonXpAccessible::button() const
{
    return static_cast<Button_XP*>(widget());
}

QString ButtonXpAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return captionWithoutAccessMarkers(button()->Caption());
    case QAccessible::Accelerator:
        if (button()->accessKey().isNull())
            return {};
        return QKeySequence(
                   QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(button()->accessKey().toUpper().unicode())))
            .toString(QKeySequence::NativeText);
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State ButtonXpAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = button()->isPressedFlag();
    return s;
}

QStringList ButtonXpAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ButtonXpAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The press runs from the event loop, as the space bar's would: a Click
    // handler may open a modal window, and the assistive tool that asked must
    // get its answer before that, not once the window is closed. A disabled
    // button takes no keys, so it cannot be pressed this way either.
    const QPointer<Button_XP> target(button());
    QMetaObject::invokeMethod(
        target,
        [target] {
            if (target && target->isEnabled())
                target->pressAsSpaceBar();
        },
        Qt::QueuedConnection);
}

QStringList ButtonXpAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QString captionWithoutAccessMarkers(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&x" shows x and "&&" shows "&": either way the character after the
        // marker is kept; a closing "&" shows nothing.
        if (caption.at(i) == QLatin1Char('&') && ++i == caption.size())
            break;
        shown += caption.at(i);
    }
    return shown;
}

namespace {

QAccessibleInterface* buttonXpFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("Button_XP") && object && object->isWidgetType())
        return new ButtonXpAccessible(static_cast<Button_XP*>(object));
    return nullptr;
}

} // namespace

void installButtonXpAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(buttonXpFactory);
}
