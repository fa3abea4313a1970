#pragma once

class QWidget;

// Answers the hover timer's question "which window is under the pointer
// now?". The default asks Qt for the widget at the cursor position; tests put
// a fake in its place with setInstance(), which returns the one it replaces;
// setInstance(nullptr) restores the default.
class PointerProbe
{
public:
    virtual ~PointerProbe() = default;

    // The widget of this program under the pointer, or nullptr when the
    // pointer is over no window of ours. A widget that lies over another one
    // is the one returned, whatever is beneath it, even while a mouse button
    // is held and the mouse is grabbed elsewhere.
    virtual QWidget* widgetUnderPointer() const = 0;

    // True when the pointer is over the control itself. Child widgets of the
    // control count as the control: they are parts drawn inside its window
    // (the control has no child windows of its own), while any other widget,
    // including a sibling lying over the control, counts as elsewhere.
    bool isOver(const QWidget* control) const;

    static PointerProbe& instance();
    static PointerProbe* setInstance(PointerProbe* probe);
};
