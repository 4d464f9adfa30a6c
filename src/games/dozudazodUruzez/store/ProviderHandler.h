#pragma once

#include "games/dozudazodUruzez/store/GroupedList.h"
#include "games/dozudazodUruzez/store/ProviderPictures.h"
#include "games/dozudazodUruzez/store/ProviderSorting.h"
#include "games/dozudazodUruzez/store/RecordStore.h"

namespace dozu {

class Stores;

/// The store of the constructors of all languages, and the model of the constructor list and the profile list.
class ProviderHandler : public GroupedList, public EventDispatcher {
public:
    /// Raised once, when the stored constructors have been read.
    static inline const QString providersLoaded = "providersLoaded";

    explicit ProviderHandler(Stores& stores);

    /// The constructor of all imported puzzles. It is never stored and never listed.
    static const std::shared_ptr<PuzzleProvider>& importedProvider();

    void loadProviders();

    /// Both write the constructor's whole row.
    void addAndInserProvider(const std::shared_ptr<PuzzleProvider>& provider);
    void overrideProvider(const std::shared_ptr<PuzzleProvider>& provider) { addAndInserProvider(provider); }

    /// Null when there is no such constructor.
    std::shared_ptr<PuzzleProvider> getProvider(double id) const { return m_providers.find(id); }
    /// The import provider first, then the others as they came.
    const ProviderList& giveMeProviders() const { return m_providers.all(); }
    /// The ids of the constructors that are switched off, joined by "ü".
    QString getInactiveProvidersString() const;

    /// Sets the constructor's `picture` and raises "savedStateReload" on it, for a packaged picture inside this call.
    /// Nothing is raised when no picture can be had.
    void loadPuzzlePicture(const std::shared_ptr<PuzzleProvider>& provider) { m_pictures.load(provider); }

    /// Takes effect at the next `resort`.
    ProviderSorting sortingType() const { return m_sortingType; }
    void setSortingType(ProviderSorting sortingType) { m_sortingType = sortingType; }
    void resort(const QString& language);
    /// A row of the profile list in the list screen's profile mode, else of the constructor list.
    ListItem getListItem(int no) const override;

    /// The constructors of the list's language, hidden ones included.
    int numberProvidersAct() const { return static_cast<int>(m_grouped.size()); }
    int numberActiveProvidersAct() const { return m_numberActiveProviders; }
    void changeActiveNo(int change);
    /// Switches the constructors outside collapsed groups on or off. The "best" presets need an ordering by merit.
    void select(ActivationPreset preset);

    bool hasSecondSelectProvider(const QString& language) const { return selectedIn(language) != nullptr; }
    /// The selected constructor of the language on display, or null.
    std::shared_ptr<PuzzleProvider> getSelectedProvider() const;

    /// Rebuilds the profile list for the constructor on display.
    void resortProfile();
    int profileLength() const { return static_cast<int>(m_profileList.size()); }

private:
    std::shared_ptr<PuzzleProvider> selectedIn(const QString& language) const;
    void countActive();

    Stores& m_stores;
    RecordStore<PuzzleProvider> m_providers;
    ProviderPictures m_pictures;
    ProviderSorting m_sortingType = ProviderSorting::Popularity;
    ProviderList m_grouped;
    int m_numberActiveProviders = 0;
    ListRows m_profileHeaders;
    ListRows m_profileNotices;
    ListRows m_profileList;
    Subscription m_loading;
};

} // namespace dozu
