#include "classicframe.h"

ClassicFrame::ClassicFrame(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    // Selected by type, so the look stays with the frame whatever its name,
    // and the rule does not reach the controls inside it.
    setStyleSheet(QStringLiteral("ClassicFrame { border: 2px groove palette(midlight); margin-top: 6px; }"
                                 "ClassicFrame::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
}
