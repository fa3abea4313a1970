#include "classicframe.h"

#include <QGroupBox>

void setClassicFrameStyle(QGroupBox* frame)
{
    // Selecting by object name keeps the rule off the frame's children.
    const QString name = frame->objectName();
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: 2px groove palette(midlight); margin-top: 6px; }"
                                        "QGroupBox#%1::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }")
                             .arg(name));
}
