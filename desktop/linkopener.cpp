/*
 * Keeps one process-wide pointer. instance returns it or a function-local default, and setInstance
 * swaps it and returns the old one to put back.
 */
#include "linkopener.h"

#include <QDesktopServices>

namespace {

LinkOpener* installed = nullptr;

LinkOpener& defaultOpener()
{
    static LinkOpener opener;
    return opener;
}

} // namespace

bool LinkOpener::openWithShell(const QUrl& address)
{
    // An invalid address gives false without reaching QDesktopServices.
    return address.isValid() && QDesktopServices::openUrl(address);
}

bool LinkOpener::navigate(const QUrl& address)
{
    return address.isValid() && QDesktopServices::openUrl(address);
}

LinkOpener& LinkOpener::instance()
{
    return installed ? *installed : defaultOpener();
}

LinkOpener* LinkOpener::setInstance(LinkOpener* opener)
{
    LinkOpener* previous = installed;
    installed = opener;
    return previous;
}
