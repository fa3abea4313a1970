#include "soundplayer.h"
#include "soundplayer_backend.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <canberra.h>
#include <dlfcn.h>

namespace {

// ALSA reports through a handler of this C type (alsa/error.h).
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...)
{
}

// Without a sound server the library plays through ALSA, which reads its
// configuration at the first sound (several milliseconds): it is read here,
// ahead of the click. ALSA's complaints about a machine without a sound card
// would otherwise go to the terminal at every click.
void prepareAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    if (auto setHandler = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&ignoreAlsaError);
    if (auto update = reinterpret_cast<int (*)()>(dlsym(alsa, "snd_config_update")))
        update();
}

// The desktop's event sound library, libcanberra, plays the click through the
// sound server (or ALSA) on threads of its own. It is opened with dlopen on
// first need and not linked: a program that is never clicked loads no sound
// library at all, and start-up stays as light as a window without sound.
// Without the library every sound is silence.
class CanberraSoundPlayer final : public SoundPlayer {
public:
    ~CanberraSoundPlayer() override
    {
        if (context_)
            api_.destroy(context_);
    }

    void prepare() override
    {
        if (state_ != State::Unloaded || preparing_ || !QCoreApplication::instance())
            return;
        preparing_ = true;
        // After the event that asked for it is drawn: loading and connecting
        // to the sound server takes a few milliseconds.
        QTimer::singleShot(0, QCoreApplication::instance(), [this] { load(); });
    }

    void play(const QString& path) override
    {
        const QString file = resolvePath(path);
        if (file.isEmpty() || !load())
            return;
        // A click that follows a click restarts the sound instead of
        // stacking a second one over it.
        api_.cancel(context_, SoundId);
        // The path is only read; no default sound is played when it fails.
        api_.play(context_, SoundId, CA_PROP_MEDIA_FILENAME, QFile::encodeName(file).constData(),
                  static_cast<const char*>(nullptr));
    }

private:
    enum class State { Unloaded, Ready, Failed };
    static constexpr uint32_t SoundId = 1;

    struct Api {
        decltype(&ca_context_create) create = nullptr;
        decltype(&ca_context_destroy) destroy = nullptr;
        decltype(&ca_context_change_props) changeProps = nullptr;
        decltype(&ca_context_open) open = nullptr;
        decltype(&ca_context_play) play = nullptr;
        decltype(&ca_context_cancel) cancel = nullptr;
    };

    template <typename Function>
    static bool resolve(void* library, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }

    bool load()
    {
        if (state_ == State::Unloaded)
            state_ = open() ? State::Ready : State::Failed;
        return state_ == State::Ready;
    }

    bool open()
    {
        // Kept loaded for the rest of the run: its threads may still be
        // playing when the player goes away.
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        Api api;
        if (!resolve(library, "ca_context_create", api.create) || !resolve(library, "ca_context_destroy", api.destroy)
            || !resolve(library, "ca_context_change_props", api.changeProps)
            || !resolve(library, "ca_context_open", api.open) || !resolve(library, "ca_context_play", api.play)
            || !resolve(library, "ca_context_cancel", api.cancel))
            return false;
        ca_context* context = nullptr;
        if (api.create(&context) != CA_SUCCESS)
            return false;
        api.changeProps(context, CA_PROP_APPLICATION_NAME, "Torvane", static_cast<const char*>(nullptr));
        prepareAlsa();
        // Connects to the sound server now rather than at the first click; a
        // failure here is retried by play() itself and ends in silence.
        api.open(context);
        api_ = api;
        context_ = context;
        return true;
    }

    Api api_;
    ca_context* context_ = nullptr;
    State state_ = State::Unloaded;
    bool preparing_ = false;
};

} // namespace

SoundPlayer& defaultSoundPlayer()
{
    static CanberraSoundPlayer player;
    return player;
}
