#pragma once

class QWidget;

// Answers the hover timer's question "is the pointer still over this
// control?". The default answers from the enter, leave and move events that
// the program already receives, so asking costs no round trip to the window
// system; only for a control of a window that is not the active one, whose
// leave may never come, it asks the window system where the pointer is.
// Tests put a fake in its place with a ScopedService<PointerProbe>.
class PointerProbe {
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
    // including a sibling lying over the control, counts as elsewhere. This
    // base version asks widgetUnderPointer().
    virtual bool isOver(const QWidget* control) const;

    static PointerProbe& instance();

private:
    template <typename Service>
    friend class ScopedService;
    // Installs `probe` (not owned; null: the default) and returns the one it
    // replaces.
    static PointerProbe* setInstance(PointerProbe* probe);
};
