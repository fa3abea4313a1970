/*
 * Makes the attempt now and repeats it on a single-shot timer while it reports a lock and the
 * patience lasts; each start and cancel counts runs_ up, so an old timer can tell it was replaced.
 */
#include "lockretry.h"

#include <QTimer>

void LockRetry::start(std::function<void()> attempt)
{
    ++runs_;
    waiting_ = false;
    giveUp_ = std::chrono::steady_clock::now() + patience_;
    attempt_ = std::move(attempt);
    // A copy runs: the attempt may start another run, which replaces attempt_.
    const std::function<void()> now = attempt_;
    now();
}

bool LockRetry::tryAgainLater()
{
    if (std::chrono::steady_clock::now() >= giveUp_)
        return false;
    waiting_ = true;
    // A start or cancel in between changes runs_, so this try is dropped.
    QTimer::singleShot(Interval, context_, [this, run = runs_] {
        if (run != runs_ || !waiting_)
            return;
        waiting_ = false;
        const std::function<void()> again = attempt_;
        again();
    });
    return true;
}

void LockRetry::cancel()
{
    ++runs_;
    waiting_ = false;
    attempt_ = nullptr;
}
