#include "support/stores/StoreDriver.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/events/EventLoop.h"

#include <stdexcept>

namespace dozu {
namespace {

void chooseEnglishPhone()
{
    ScreenMetrics::lang = "EN";
    ScreenMetrics::isHD = false;
}

QString describe(const ListItem& row)
{
    if (const auto header = row.as<ACategoryObject>())
        return '[' + header->category + (header->isCollapsed ? QString(" +%1]").arg(header->noSubElements) : "]");
    if (const auto puzzle = row.as<APuzzleObject>())
        return numberText(puzzle->id());
    if (const auto provider = row.as<PuzzleProvider>())
        return provider->denotation();
    if (const auto notice = row.as<AInfoObject>())
        return QString("notice %1").arg(notice->id);
    if (const auto detail = row.as<ABasicInfoObject>())
        return QString("detail %1").arg(detail->id);
    return "options";
}

} // namespace

StoreDriver::StoreDriver(StoreBackend* backend)
    : m_backend(backend ? *backend : app)
{
    chooseEnglishPhone();
    open();
    load();
}

StoreDriver::~StoreDriver()
{
    chooseEnglishPhone();
}

void StoreDriver::restart()
{
    close();
    open();
    load();
}

void StoreDriver::close()
{
    m_stores.reset();
    m_connection.reset();
    device.restart();
    app.calls.clear();
    app.game.reset();
}

void StoreDriver::open()
{
    std::optional<QString> failure = "The database did not open";
    const Subscription opening =
        m_connection.emplace().open({device.dataFolder() + "/myDB.db", generateDatabaseKey("OnlyForTests1")},
                                    [&](std::optional<QString> error) { failure = std::move(error); });
    EventLoop::runUntil([&] { return !opening.isActive(); });
    if (failure)
        throw std::runtime_error(failure->toStdString());
    m_stores.emplace(*m_connection, app, m_backend);
}

void StoreDriver::load()
{
    m_stores->optionsDialog().loadOptions();
    EventLoop::settle();
}

std::shared_ptr<APuzzleObject> StoreDriver::addPuzzle(PuzzleFields fields)
{
    auto puzzle = sample::puzzle(std::move(fields));
    puzzles(puzzle->language()).addSinglePuzzleNoResort(puzzle);
    puzzles(puzzle->language()).insertPuzzleIntoDatabase(puzzle);
    return puzzle;
}

std::shared_ptr<PuzzleProvider> StoreDriver::addProvider(ProviderFields fields)
{
    auto provider = sample::provider(std::move(fields));
    providers().addAndInserProvider(provider);
    return provider;
}

SqlResult StoreDriver::query(const QString& text)
{
    SqlResult answer{.error = "The statement did not finish"};
    const Subscription running = m_connection->execute({text}, [&](SqlResult result) { answer = std::move(result); });
    EventLoop::runUntil([&] { return !running.isActive(); });
    if (answer.error)
        throw std::runtime_error(answer.error->toStdString());
    return answer;
}

QStringList StoreDriver::column(const QString& text)
{
    QStringList values;
    for (const SqlResult::Row& row : query(text).rows) {
        if (const auto* number = std::get_if<std::int64_t>(&row.front()))
            values << QString::number(*number);
        else
            values << std::get<QString>(row.front());
    }
    return values;
}

QStringList describeRows(const std::function<ListItem(int no)>& rowAt)
{
    QStringList rows;
    for (int no = 1; rowAt(no); ++no)
        rows << describe(rowAt(no));
    return rows;
}

QString describeGroups(const GroupedList& list)
{
    constexpr int closingRows = 3;
    const QStringList rows = describeRows([&](int no) { return list.getListItem(no); });
    return rows.mid(0, rows.size() - closingRows).join(' ');
}

} // namespace dozu
