#pragma once

#include "propertybag.h"

// The stored settings of the program's three buttons, as their windows keep
// them: each window loads its button with Button_XP::ReadProperties.
enum class StoredButton {
    Zapisz,      // main window: "Save"
    Cmd_Orginal, // main window: "Original Settings "
    cmd_Accept,  // version chooser: "Accept"
};

PropertyBag storedButtonSettings(StoredButton button);
