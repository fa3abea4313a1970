#include "storedbuttons.h"

#include "button_xp.h"
#include "stdfont.h"

#include <QCoreApplication>

namespace {

FontAttributes storedFont(const char* name, double size)
{
    FontAttributes font;
    font.Name = QString::fromLatin1(name);
    font.Size = size;
    font.Weight = 400;
    font.Charset = 238; // Central European
    return font;
}

PropertyBag settings(const char* caption, const FontAttributes& font)
{
    // Written as the windows store them: lower-case keys, only what differs
    // from the defaults. An invalid default never matches, so all are kept.
    PropertyBag bag;
    // The caption in the user's language: the windows are built after the
    // translators are installed, and a caption is never written back.
    bag.WriteProperty(QStringLiteral("caption"), QCoreApplication::translate("StoredButtons", caption), QVariant());
    bag.WriteProperty(QStringLiteral("buttonstyle"), 3, QVariant());
    bag.WriteProperty(QStringLiteral("originalpicsizew"), 0, QVariant());
    bag.WriteProperty(QStringLiteral("originalpicsizeh"), 0, QVariant());
    bag.WriteProperty(QStringLiteral("font"), QVariant::fromValue(font), QVariant());
    bag.WriteProperty(QStringLiteral("mousepointer"), QVariant::fromValue(qint16(99)), QVariant());
    return bag;
}

} // namespace

PropertyBag storedButtonSettings(StoredButton button)
{
    switch (button) {
    case StoredButton::Zapisz:
        return settings(QT_TRANSLATE_NOOP("StoredButtons", "Save"), storedFont("MS Sans Serif", 8.25));
    case StoredButton::Cmd_Orginal:
        return settings(QT_TRANSLATE_NOOP("StoredButtons", "Original Settings "), storedFont("MS Sans Serif", 8.25));
    case StoredButton::cmd_Accept:
        return settings(QT_TRANSLATE_NOOP("StoredButtons", "Accept"), storedFont("Arial", 9.75));
    }
    return {};
}

Button_XP* createStoredButton(QWidget* parent, StoredButton button, const char* name, const QRect& geometry)
{
    auto* created = new Button_XP(parent);
    created->setObjectName(QLatin1String(name));
    created->setGeometry(geometry);
    created->ReadProperties(storedButtonSettings(button));
    // Reading ends in the layout step and a redraw at this geometry. The
    // resize that Qt holds back for a hidden widget until it is shown would
    // lay out and draw the same face a second time before the first frame.
    if (!created->isVisible())
        created->setAttribute(Qt::WA_PendingResizeEvent, false);
    return created;
}
