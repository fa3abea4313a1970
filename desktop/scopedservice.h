#pragma once

// The one way tests put a replacement in the place of a process-wide service
// (SoundPlayer, LinkOpener, PointerProbe): the replacement serves while this
// object lives, and the service it replaced is back when the object goes, on
// every way out of a test, a failed check included. Scopes nest; end them in
// the reverse order of their start, as C++ does for locals and members.
//
// Service has a static instance() and a private static
// setInstance(Service*) that installs its argument (null: the default) and
// returns the one it replaces; it names ScopedService<Service> its friend.
// The user settings have a scoped form of the same kind, ScopedIniSettings
// (usersettings.h); the windows take their message box and file dialog
// through their constructors instead.
template <typename Service>
class ScopedService {
public:
    explicit ScopedService(Service& replacement) : previous_(Service::setInstance(&replacement)) {}
    ~ScopedService() { Service::setInstance(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Service* previous_;
};
