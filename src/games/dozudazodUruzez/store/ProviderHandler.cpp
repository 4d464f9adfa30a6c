/*
 * Keeps the constructors, shows those of one language as a grouped list and tracks how many of
 * them are active. Loading fills the store, rebuilds the list and then informs the rest of the
 * program. A rebuild filters by language into m_grouped, groups that selection and recounts. In
 * profile mode, rows come from a separate list that resortProfile fills.
 */
#include "games/dozudazodUruzez/store/ProviderHandler.h"

#include "games/dozudazodUruzez/store/FixedRows.h"
#include "games/dozudazodUruzez/store/ProviderGrouping.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/codec/Escape.h"
#include "platform/events/Lifetime.h"

#include <QDateTime>

namespace dozu {
namespace {

std::shared_ptr<PuzzleProvider> makeImportedProvider()
{
    constexpr int nameEntry = 3;
    const QDateTime since = QDate(2015, 12, 1).startOfDay();
    auto provider = std::make_shared<PuzzleProvider>();
    provider->init({.id = -1,
                    .denotation = TextHandler::text("import", nameEntry),
                    .providerSince = static_cast<double>(since.toMSecsSinceEpoch())});
    return provider;
}

} // namespace

ProviderHandler::ProviderHandler(Stores& stores)
    : GroupedList(ACategoryObject::Type::Providers)
    , m_stores(stores)
    , m_providers(stores.conn(), stores.schema().providers)
    , m_pictures(stores)
    , m_profileHeaders{makeHeader(ACategoryObject::Type::ProviderProfile, 1, TextHandler::text("profile", 0)),
                       makeHeader(ACategoryObject::Type::ProviderProfile, 2, TextHandler::text("profile", 1))}
    , m_profileNotices(makeDetailsNotices())
{
    // The constructor of imported puzzles is in the store before anything is loaded.
    m_providers.add(importedProvider());
}

const std::shared_ptr<PuzzleProvider>& ProviderHandler::importedProvider()
{
    // The record is made on the first call and shared by later ones.
    static ClassWide<std::shared_ptr<PuzzleProvider>> provider;
    if (!*provider)
        *provider = makeImportedProvider();
    return *provider;
}

void ProviderHandler::loadProviders()
{
    m_loading = m_stores.conn().execute(m_stores.schema().providers.select(), [this](const SqlResult& result) {
        // After an error neither the list nor the listeners hear of the load.
        if (result.error)
            return;
        m_providers.addRows(result);
        // The list is rebuilt before the event goes out, so listeners already find the new rows.
        resort(m_stores.delegate().presentLanguage());
        dispatchEvent(providersLoaded);
        m_stores.backend().writeSubscribers();
        m_stores.delegate().updateContent(true);
    });
}

void ProviderHandler::addAndInserProvider(const std::shared_ptr<PuzzleProvider>& provider)
{
    // This does not rebuild the list; that takes a call of resort.
    m_providers.add(provider);
    m_providers.writeRow(*provider);
}

QString ProviderHandler::getInactiveProvidersString() const
{
    QStringList ids;
    // Covers constructors of every language, not just the listed ones. The result is empty when
    // all are active.
    for (const auto& provider : m_providers.all()) {
        if (!provider->isActive())
            ids.append(numberText(provider->id()));
    }
    return ids.join(u'ü');
}

void ProviderHandler::resort(const QString& language)
{
    const bool isAlphabetic = m_sortingType == ProviderSorting::Alphabet;
    m_grouped =
        those(m_providers.all(), [&](const PuzzleProvider& provider) { return provider.publishesIn(language); });

    beginList();
    if (!isAlphabetic)
        placeHeader(TextHandler::text("dropinprovidersselect", 1), static_cast<double>(m_providers.all().size() + 1));
    for (auto& group : groupProviders(m_grouped, m_sortingType, sorting(), nameOrder()))
        placeGroup(std::move(group));
    endList(isAlphabetic);
    countActive();
}

ListItem ProviderHandler::getListItem(int no) const
{
    return m_stores.delegate().isProfileMode() ? rowAt(m_profileList, no) : GroupedList::getListItem(no);
}

void ProviderHandler::changeActiveNo(int change)
{
    // Callers pass the difference, for instance -1 after switching one off; a change of 0
    // refreshes nothing.
    m_numberActiveProviders += change;
    if (change != 0)
        m_stores.delegate().refreshListBars();
}

void ProviderHandler::select(ActivationPreset preset)
{
    ProviderList listed;
    // Records of collapsed groups are not among the rows, so a preset leaves them as they are.
    for (const ListItem& row : dateSortedList()) {
        if (row.is<PuzzleProvider>())
            listed.push_back(row.as<PuzzleProvider>());
    }
    applyPreset(std::move(listed), preset, m_sortingType);
    // The preset sets the records directly, and the recount also includes those hidden in
    // collapsed groups.
    countActive();
}

void ProviderHandler::countActive()
{
    m_numberActiveProviders = static_cast<int>(std::ranges::count_if(m_grouped, &PuzzleProvider::isActive));
}

std::shared_ptr<PuzzleProvider> ProviderHandler::getSelectedProvider() const
{
    return selectedIn(m_stores.delegate().presentLanguage());
}

std::shared_ptr<PuzzleProvider> ProviderHandler::selectedIn(const QString& language) const
{
    // The first match in store order wins; without one the result is null.
    const auto selected = std::ranges::find_if(m_providers.all(), [&](const auto& provider) {
        return provider->secondSelect() && provider->publishesIn(language);
    });
    return selected == m_providers.all().end() ? nullptr : *selected;
}

void ProviderHandler::resortProfile()
{
    const ListItem provider = m_stores.delegate().shownProviderProfile();
    m_profileList.clear();
    // The same constructor follows both headers, which gives each profile section its own row.
    for (const ListItem& header : m_profileHeaders)
        append(m_profileList, {header, provider});
    append(m_profileList, m_profileNotices);
}

} // namespace dozu
