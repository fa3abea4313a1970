#pragma once

#include "propertybag.h"

class Button_XP;
class QRect;
class QWidget;

// The stored settings of the program's three buttons, as their windows keep
// them: each window loads its button with Button_XP::ReadProperties.
enum class StoredButton {
    Zapisz,      // main window: "Save"
    Cmd_Orginal, // main window: "Original Settings "
    cmd_Accept,  // version chooser: "Accept"
};

PropertyBag storedButtonSettings(StoredButton button);

// A button of `parent` named `name` at `geometry`, loaded from the stored
// settings of `button`: its caption and font come from there.
Button_XP* createStoredButton(QWidget* parent, StoredButton button, const char* name, const QRect& geometry);
