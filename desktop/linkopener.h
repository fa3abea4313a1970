#pragma once

#include <QUrl>

// How the program hands an address to the desktop. The windows and the button
// go through the process-wide instance so that tests can swap in a recorder
// instead of launching a browser or a mail client.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Hands the address to whatever the desktop registers for it (a mail
    // client for mailto:, a browser for http:). Returns false when no handler
    // took it.
    virtual bool openWithShell(const QUrl& address);

    // Follows a hyperlink. Kept apart from openWithShell because callers
    // distinguish the two, even though both end up at the desktop by default.
    virtual bool navigate(const QUrl& address);

    // Never null: falls back to a default instance that uses QDesktopServices.
    // Tests put a recorder in its place with a ScopedService<LinkOpener>.
    static LinkOpener& instance();

private:
    template <typename Service>
    friend class ScopedService;
    // Installs `opener` (not owned; null: the default) and returns the one it
    // replaces.
    static LinkOpener* setInstance(LinkOpener* opener);
};
