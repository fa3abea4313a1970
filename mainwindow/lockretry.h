#pragma once

#include <QObject>

#include <chrono>
#include <functional>

// Tries an operation on a file that another program may keep locked: once at
// once, then again from the event loop every 100 ms while the lock holds and
// the patience lasts, so that the window keeps answering meanwhile. Starting
// anew, or cancelling, drops a try still waiting.
class LockRetry {
public:
    static constexpr std::chrono::milliseconds Interval{100};

    // context: the timer's receiver; a try does not outlive it.
    LockRetry(QObject* context, std::chrono::milliseconds patience) : context_(context), patience_(patience) {}

    // Makes the attempt now; the patience counts from here.
    void start(std::function<void()> attempt);
    // Called by the attempt when it found the file locked: the attempt is
    // made again later, and the answer is true, unless the patience is spent.
    bool tryAgainLater();
    void cancel();
    // A try is waiting for the lock to come free.
    bool waiting() const { return waiting_; }
    // Counted up by every start and cancel: an attempt that waited for the
    // user compares it to learn whether it is still the current one.
    int runs() const { return runs_; }

private:
    QObject* context_;
    std::chrono::milliseconds patience_;
    std::chrono::steady_clock::time_point giveUp_{};
    std::function<void()> attempt_;
    int runs_ = 0;
    bool waiting_ = false;
};
