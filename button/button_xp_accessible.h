#pragma once

#include <QAccessibleWidget>

class Button_XP;

// How Button_XP looks to screen readers and test tools: a push button named
// by its caption, with a press action that clicks it as the space bar does.
class ButtonXpAccessible : public QAccessibleWidget {
public:
    explicit ButtonXpAccessible(Button_XP* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    Button_XP* button() const;
};

// The caption as it reads on the face: each "&" that marks an access key is
// dropped and "&&" stands for one "&".
QString captionWithoutAccessMarkers(const QString& caption);

// Registers ButtonXpAccessible with Qt, once; later calls do nothing. Runs by
// itself when the application object is created (button_xp.cpp).
void installButtonXpAccessibility();
