/*
 * Relays every clicked() as Click(), the signal the windows connect to.
 */
#include "standinbutton.h"

StandInButton::StandInButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &StandInButton::Click);
}
