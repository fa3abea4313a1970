#include "syscolors.h"

#include <QGuiApplication>

#include <array>

namespace {

struct SysColorRow {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Windows system colour index to the palette role that plays its part on
// this desktop. The 3D roles follow the usual Windows reading of QPalette:
// Light is the bevel's highlight, Midlight the light inner edge, Dark the
// button shadow and Shadow the dark outer edge.
constexpr std::array<SysColorRow, 30> SysColorTable{{
    {COLOR_SCROLLBAR, QPalette::Active, QPalette::Midlight},           // scroll bar track, lighter than a face
    {COLOR_BACKGROUND, QPalette::Active, QPalette::Dark},              // desktop: no role, a dark neutral
    {COLOR_ACTIVECAPTION, QPalette::Active, QPalette::Highlight},      // title bar of the active window
    {COLOR_INACTIVECAPTION, QPalette::Inactive, QPalette::Mid},        // title bar of inactive windows
    {COLOR_MENU, QPalette::Active, QPalette::Window},                  // menu background
    {COLOR_WINDOW, QPalette::Active, QPalette::Base},                  // background of text and list boxes
    {COLOR_WINDOWFRAME, QPalette::Active, QPalette::Shadow},           // thin window frame
    {COLOR_MENUTEXT, QPalette::Active, QPalette::WindowText},          // menu text
    {COLOR_WINDOWTEXT, QPalette::Active, QPalette::Text},              // text in text and list boxes
    {COLOR_CAPTIONTEXT, QPalette::Active, QPalette::HighlightedText},  // title text on the active caption
    {COLOR_ACTIVEBORDER, QPalette::Active, QPalette::Button},          // sizing border, active window
    {COLOR_INACTIVEBORDER, QPalette::Inactive, QPalette::Button},      // sizing border, inactive window
    {COLOR_APPWORKSPACE, QPalette::Active, QPalette::Mid},             // MDI workspace behind documents
    {COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},          // selected items
    {COLOR_HIGHLIGHTTEXT, QPalette::Active, QPalette::HighlightedText},// text of selected items
    {COLOR_BTNFACE, QPalette::Active, QPalette::Button},               // face of push buttons and dialogs
    {COLOR_BTNSHADOW, QPalette::Active, QPalette::Dark},               // bevel shadow, the edge facing away from the light
    {COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},              // disabled text
    {COLOR_BTNTEXT, QPalette::Active, QPalette::ButtonText},           // text on push buttons
    {COLOR_INACTIVECAPTIONTEXT, QPalette::Inactive, QPalette::WindowText}, // title text, inactive window
    {COLOR_3DHIGHLIGHT, QPalette::Active, QPalette::Light},            // bevel highlight, the edge facing the light
    {COLOR_3DDKSHADOW, QPalette::Active, QPalette::Shadow},            // darkest outer bevel edge
    {COLOR_3DLIGHT, QPalette::Active, QPalette::Midlight},             // inner light bevel edge
    {COLOR_INFOTEXT, QPalette::Active, QPalette::ToolTipText},         // tooltip text
    {COLOR_INFOBK, QPalette::Active, QPalette::ToolTipBase},           // tooltip background
    {COLOR_HOTLIGHT, QPalette::Active, QPalette::Link},                // hot-tracked item, hyperlinks
    {COLOR_GRADIENTACTIVECAPTION, QPalette::Active, QPalette::Highlight},  // far end of the active caption gradient
    {COLOR_GRADIENTINACTIVECAPTION, QPalette::Inactive, QPalette::Mid},   // far end of the inactive one
    {COLOR_MENUHILIGHT, QPalette::Active, QPalette::Highlight},        // selected item of a flat menu
    {COLOR_MENUBAR, QPalette::Active, QPalette::Window},               // flat menu bar
}};

} // namespace

ColorRef sysColor(int index, const QPalette& palette)
{
    for (const SysColorRow& row : SysColorTable) {
        if (row.index == index)
            return raster::fromQRgb(palette.color(row.group, row.role).rgb());
    }
    return raster::Black;
}

ColorRef sysColor(int index)
{
    return sysColor(index, QGuiApplication::palette());
}
