#include "platform/host/SuddenExit.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace dozu {
namespace {

/// Made before `main`, so that it outlives whatever runs at exit.
std::function<void()> lastWordsAtExit;

void sayLastWords()
{
    // On another thread the UI thread still runs, and must not be overtaken.
    const auto* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread() && lastWordsAtExit)
        std::exchange(lastWordsAtExit, nullptr)();
}

} // namespace

SuddenExit::SuddenExit(std::function<void()> lastWords)
{
    // Registered as late as possible, since what runs at exit runs in the reverse order: Qt's own state made before
    // this is still there for the callback.
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(sayLastWords); });
    lastWordsAtExit = std::move(lastWords);
}

SuddenExit::~SuddenExit()
{
    lastWordsAtExit = nullptr;
}

} // namespace dozu
