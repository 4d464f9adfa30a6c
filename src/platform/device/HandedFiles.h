#pragma once

#include "platform/device/KeyValueStore.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace dozu {

/// The files handed to the app that it has not finished with, in the order in which they came. Each is written to the
/// key-value store "handedfiles" as it comes, before anything else is done with it, so that whatever ends the app,
/// the next start is handed it again.
class HandedFiles {
public:
    struct File {
        /// Its own among the handed files, and what the app makes of it may take it: minus the time at which it came,
        /// in milliseconds, and one further down for each that came in the same millisecond.
        double id = 0;
        QString address;
        /// How many starts of the app began to read it and ended before it was read.
        int tries = 0;
    };

    HandedFiles();

    std::vector<File> all() const;
    /// Nothing when the launch named `launch` has handed this file over already, to an app that ended before it could
    /// answer: the file is recorded once. A file of no named launch is recorded each time it comes.
    std::optional<File> add(const QString& address, const QString& launch = {});
    /// As `add` for each of `addresses` in turn, in one change of the record, so that many files handed over at once
    /// are written once rather than once each. Gives those that it recorded.
    std::vector<File> addAll(const QStringList& addresses, const QString& launch = {});
    void setTries(double id, int tries);
    void forget(double id);

    /// Once every change of the record made so far is on the disk; not while the disk refuses one of them. Meanwhile
    /// `onRefused` hears of each try that the disk refused.
    Subscription afterRecording(std::function<void()> onRecorded, std::function<void()> onRefused = {}) const
    {
        return m_store.afterWritingItsChanges(std::move(onRecorded), std::move(onRefused));
    }
    /// Once every change of the record made so far is on the disk or was refused by it, and tells which.
    Subscription afterTryingToRecord(std::function<void(bool isRecorded)> onTried) const
    {
        return m_store.afterTryingToWriteItsChanges(std::move(onTried));
    }

private:
    KeyValueStore m_store;
    double m_lastId = 0;
};

} // namespace dozu
