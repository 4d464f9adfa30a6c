#pragma once

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "nativeExtensions/contentLoader/ContentLoader.h"

#include <map>

namespace dozu {

/// Takes the files that are opened with the app through the importer into the stores, and offers them for play.
class FileImports {
public:
    /// The stores exist and have not begun to load.
    explicit FileImports(DozudazodUruzez& controller);

private:
    void puzzleImport(const QStringList& arguments);
    void awaitLanguage(const APuzzleObject& puzzle, const QString& defaultLanguage);
    void puzzelLangDeterminedAfterImport(const QString& event);

    DozudazodUruzez& m_controller;
    std::optional<ContentLoader> m_contentLoader;
    Subscription m_loading;
    Subscription m_invocations;
    std::map<QString, Subscription> m_awaitedEvents;
};

} // namespace dozu
