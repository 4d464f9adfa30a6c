/*
 * Queues SQL on the UI thread and runs it on a single worker thread. Units enqueued in one turn of
 * the event loop gather in a batch, which a posted call submits; the worker runs them against the
 * database, lets `readRows` take in the rows, and hands the results back for the completions.
 * Opening goes through the same worker, so it keeps its place among the statements.
 */
#include "platform/sql/SqlConnection.h"

#include "platform/events/Completion.h"
#include "platform/events/EventLoop.h"
#include "platform/sql/Database.h"

#include <QCryptographicHash>
#include <QThreadPool>

#include <set>

namespace dozu {

QByteArray generateDatabaseKey(const QString& password)
{
    constexpr int keySize = 16;
    // Keeps half of the 32-byte digest. The password is hashed as UTF-8, so equal text gives an
    // equal key.
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).left(keySize);
}

class SqlConnection::Impl {
public:
    Impl()
    {
        // With one thread, tasks run in the order they were started, and no two of them use
        // `m_database` at once.
        m_worker.setMaxThreadCount(1);
        s_everyConnection.insert(this);
    }

    ~Impl()
    {
        s_everyConnection.erase(this);
        finishQueue();
    }

    void finishQueue()
    {
        // Waiting covers only tasks already started, so a batch that is still gathering has to be
        // submitted first.
        submitBatch();
        m_worker.waitForDone();
    }

    /// The connections of the UI thread. Made before `main`, so that it outlives whatever runs at exit.
    static std::set<Impl*> s_everyConnection;

    void open(Options options, const Completion<std::optional<QString>>& completion)
    {
        submitBatch();
        m_worker.start([this, options = std::move(options), completion, alive = aliveness(), work = EventLoop::Work()] {
            // The `error` capture is evaluated here on the worker, so opening blocks that thread;
            // only the completion waits for the hand-over.
            EventLoop::handOver([error = m_database.open(options), completion, alive] {
                if (!alive.expired())
                    completion.complete(error);
            });
        });
    }

    void enqueue(Database::Unit unit, Completion<SqlResult> completion)
    {
        // Three calls in one turn, with no `open` between them, make one batch of three units and
        // one posted submission.
        if (!m_batch) {
            m_batch = std::make_shared<Batch>();
            m_submission = EventLoop::post([this] { submitBatch(); });
        }
        m_batch->units.push_back(std::move(unit));
        m_batch->completions.push_back(std::move(completion));
    }

private:
    /// What was queued in one turn of the event loop.
    struct Batch {
        std::vector<Database::Unit> units;
        std::vector<Completion<SqlResult>> completions;
        std::vector<SqlResult> results;
    };

    std::weak_ptr<void> aliveness() const { return m_alive; }

    void submitBatch()
    {
        // `open` or `finishQueue` may have submitted the batch before the posted call came.
        if (!m_batch)
            return;
        m_worker.start([this, batch = std::exchange(m_batch, nullptr), alive = aliveness(), work = EventLoop::Work()] {
            batch->results = m_database.runTransaction(batch->units);
            readRows(*batch);
            EventLoop::handOver([batch, alive] {
                // Any handler may destroy the connection.
                for (std::size_t i = 0; i < batch->results.size() && !alive.expired(); ++i)
                    batch->completions[i].complete(std::move(batch->results[i]));
            });
        });
    }

    static void readRows(Batch& batch)
    {
        for (std::size_t i = 0; i < batch.results.size(); ++i) {
            SqlResult& result = batch.results[i];
            const Database::Unit& unit = batch.units[i];
            // A unit's result is that of its last statement, so only that one's `readRows`
            // applies.
            if (!unit.empty() && unit.back().readRows && !result.error)
                result.read = unit.back().readRows(result);
        }
    }

    Database m_database; ///< Touched by the worker only.
    QThreadPool m_worker;
    std::shared_ptr<Batch> m_batch;
    Subscription m_submission;
    // Expires with the connection, so that results handed over but not yet delivered are dropped.
    std::shared_ptr<void> m_alive = std::make_shared<bool>();
};

std::set<SqlConnection::Impl*> SqlConnection::Impl::s_everyConnection;

SqlConnection::SqlConnection()
    : m_impl(std::make_unique<Impl>())
{
}

SqlConnection::~SqlConnection() = default;

Subscription SqlConnection::open(Options options, std::function<void(std::optional<QString> error)> onDone)
{
    Completion<std::optional<QString>> completion;
    Subscription subscription = completion.await(std::move(onDone));
    m_impl->open(std::move(options), completion);
    return subscription;
}

Subscription SqlConnection::execute(SqlStatement statement, ResultHandler onResult)
{
    return executeAtomically({std::move(statement)}, std::move(onResult));
}

void SqlConnection::execute(SqlStatement statement)
{
    // The empty completion keeps `completions` in step with `units`, as the two are matched by
    // index.
    m_impl->enqueue({std::move(statement)}, {});
}

Subscription SqlConnection::executeAtomically(std::vector<SqlStatement> statements, ResultHandler onResult)
{
    Completion<SqlResult> completion;
    Subscription subscription = completion.await(std::move(onResult));
    m_impl->enqueue(std::move(statements), completion);
    return subscription;
}

void SqlConnection::executeAtomically(std::vector<SqlStatement> statements)
{
    m_impl->enqueue(std::move(statements), {});
}

void SqlConnection::finishEveryQueue()
{
    for (Impl* connection : Impl::s_everyConnection)
        connection->finishQueue();
}

} // namespace dozu
