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
    {ColorScrollBar, QPalette::Active, QPalette::Midlight},            // scroll bar track, lighter than a face
    {ColorBackground, QPalette::Active, QPalette::Dark},               // desktop: no role, a dark neutral
    {ColorActiveCaption, QPalette::Active, QPalette::Highlight},       // title bar of the active window
    {ColorInactiveCaption, QPalette::Inactive, QPalette::Mid},         // title bar of inactive windows
    {ColorMenu, QPalette::Active, QPalette::Window},                   // menu background
    {ColorWindow, QPalette::Active, QPalette::Base},                   // background of text and list boxes
    {ColorWindowFrame, QPalette::Active, QPalette::Shadow},            // thin window frame
    {ColorMenuText, QPalette::Active, QPalette::WindowText},           // menu text
    {ColorWindowText, QPalette::Active, QPalette::Text},               // text in text and list boxes
    {ColorCaptionText, QPalette::Active, QPalette::HighlightedText},   // title text on the active caption
    {ColorActiveBorder, QPalette::Active, QPalette::Button},           // sizing border, active window
    {ColorInactiveBorder, QPalette::Inactive, QPalette::Button},       // sizing border, inactive window
    {ColorAppWorkspace, QPalette::Active, QPalette::Mid},              // MDI workspace behind documents
    {ColorHighlight, QPalette::Active, QPalette::Highlight},           // selected items
    {ColorHighlightText, QPalette::Active, QPalette::HighlightedText}, // text of selected items
    {ColorBtnFace, QPalette::Active, QPalette::Button},                // face of push buttons and dialogs
    {ColorBtnShadow, QPalette::Active, QPalette::Dark},     // bevel shadow, the edge facing away from the light
    {ColorGrayText, QPalette::Disabled, QPalette::Text},    // disabled text
    {ColorBtnText, QPalette::Active, QPalette::ButtonText}, // text on push buttons
    {ColorInactiveCaptionText, QPalette::Inactive, QPalette::WindowText}, // title text, inactive window
    {Color3DHighlight, QPalette::Active, QPalette::Light},                // bevel highlight, the edge facing the light
    {Color3DDkShadow, QPalette::Active, QPalette::Shadow},                // darkest outer bevel edge
    {Color3DLight, QPalette::Active, QPalette::Midlight},                 // inner light bevel edge
    {ColorInfoText, QPalette::Active, QPalette::ToolTipText},             // tooltip text
    {ColorInfoBk, QPalette::Active, QPalette::ToolTipBase},               // tooltip background
    {ColorHotLight, QPalette::Active, QPalette::Link},                    // hot-tracked item, hyperlinks
    {ColorGradientActiveCaption, QPalette::Active, QPalette::Highlight},  // far end of the active caption gradient
    {ColorGradientInactiveCaption, QPalette::Inactive, QPalette::Mid},    // far end of the inactive one
    {ColorMenuHilight, QPalette::Active, QPalette::Highlight},            // selected item of a flat menu
    {ColorMenuBar, QPalette::Active, QPalette::Window},                   // flat menu bar
}};

} // namespace

Colour sysColor(int index, const QPalette& palette)
{
    for (const SysColorRow& row : SysColorTable) {
        if (row.index == index)
            return Colour::fromQRgb(palette.color(row.group, row.role).rgb());
    }
    return raster::Black;
}

Colour sysColor(int index)
{
    return sysColor(index, QGuiApplication::palette());
}

Colour Colour::resolved(const QPalette& palette) const
{
    return isSystem() ? sysColor(systemIndex(), palette) : *this;
}
