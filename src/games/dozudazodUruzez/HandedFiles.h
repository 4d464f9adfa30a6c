#pragma once

#include "platform/device/KeyValueStore.h"

#include <vector>

namespace dozu {

/// The files handed to the app that are neither imported nor refused yet, in the order in which they came. Each is
/// written to the key-value store "handedfiles" before it is read, so that whatever ends the app, the next start
/// finds it and finishes it.
class HandedFiles {
public:
    struct File {
        /// The id that its puzzle gets, by which a finished import is known again.
        double id = 0;
        QString address;
    };

    HandedFiles();

    std::vector<File> all() const;
    void add(const File& file);
    void forget(double id);

private:
    KeyValueStore m_store;
};

} // namespace dozu
