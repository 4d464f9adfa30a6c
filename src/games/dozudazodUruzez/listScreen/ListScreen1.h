#pragma once

#include "games/dozudazodUruzez/listScreen/ListScreenMode.h"
#include "platform/display/Sprite.h"

namespace dozu {

class DozudazodUruzez;
class PuzzleProvider;

/// The main screen.
class ListScreen1 : public Sprite {
public:
    explicit ListScreen1(DozudazodUruzez&) {}

    static ListScreenMode myStatus() { return ListScreenMode::Puzzles; }
    static std::shared_ptr<PuzzleProvider> shownProviderProfile() { return nullptr; }

    void setStatus(ListScreenMode, std::shared_ptr<PuzzleProvider> = {}) {}
    static ListScreenMode statusPre() { return {}; }
    static void setShownProviderProfile(std::shared_ptr<PuzzleProvider>) {}
    void setupProfile() {}
    void reinitCollabse() {}
    bool bulkDelete() const { return false; }
    void setBulkDelete(bool) {}
    void scrollIPAD(auto) {}
    void scrollNormal(auto) {}
    void scrollIPADProviders(auto) {}
    void scrollNormalProvider(auto) {}
    void resort(bool = false, bool = false) {}
    void resortProviders(bool = false, bool = false) {}
    void reinit(bool) {}
    void reinitInfo(bool = false) {}
    void reinitInfoWithoutInvalidate() {}
    void refresh() {}
    void showDownloadProgress(int, int) {}
};

} // namespace dozu
