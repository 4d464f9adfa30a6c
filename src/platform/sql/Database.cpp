/*
 * Runs SQL on one encrypted SQLite database. runTransaction() puts all units into a single
 * transaction and each unit of several statements into a savepoint, so that a faulty unit is
 * undone alone while the others land. SQLite errors travel as Failure and end as text, either
 * returned by open() or placed in a unit's SqlResult. Statements are prepared once and kept by
 * their text in m_prepared, which has to be emptied before the connection closes.
 */
#include "platform/sql/Database.h"

#include <QDebug>
#include <QScopeGuard>

#define SQLITE_HAS_CODEC
#include <openssl/crypto.h>
#include <sqlite3.h>

#include <algorithm>

namespace dozu {
namespace {

constexpr int busyTimeoutMilliseconds = 5000;
constexpr std::size_t mostPreparedStatements = 128;

struct Failure {
    int code;
    QString message;

    // These failures concern the whole transaction rather than one statement, so runUnit() passes
    // them on. The comparison is with primary result codes, which SQLite returns unless extended
    // ones are switched on.
    bool isOfStorage() const { return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_NOMEM; }
};

void check(int code, sqlite3* handle)
{
    // SQLITE_ROW and SQLITE_DONE are how sqlite3_step() reports success.
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw Failure{code, QString::fromUtf8(sqlite3_errmsg(handle))};
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const QString& value) const
    {
        const QByteArray text = value.toUtf8();
        // `text` is gone when this returns, so SQLite is told to make its own copy.
        return sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int operator()(const QByteArray& value) const
    {
        // Bound without a copy: the bytes must stay in place until the statement has run and its
        // bindings are cleared.
        return sqlite3_bind_blob64(statement, index, value.constData(), value.size(), SQLITE_STATIC);
    }
};

/// `made` keeps the values made here for as long as the statement runs, as blobs are bound without a copy.
void bindAll(sqlite3_stmt* statement, const std::vector<SqlStatement::Parameter>& parameters,
             std::vector<SqlValue>& made)
{
    std::vector<bool> isBound(sqlite3_bind_parameter_count(statement));
    // No value moves once it is bound.
    made.reserve(parameters.size());
    for (const auto& [name, given, makeValue] : parameters) {
        // SQLite numbers parameters from 1 and returns 0 for an unknown name, hence the `index -
        // 1` below.
        const int index = sqlite3_bind_parameter_index(statement, name.toUtf8().constData());
        if (index == 0)
            throw Failure{SQLITE_RANGE, "no such parameter: " + name};
        // Such a value is made only now, just before its statement runs, and not when the
        // statement was put together.
        if (makeValue)
            made.push_back(makeValue());
        const SqlValue& value = makeValue ? made.back() : given;
        check(std::visit(Binder{statement, index}, value), sqlite3_db_handle(statement));
        isBound[index - 1] = true;
    }
    // SQLite would silently store NULL.
    if (std::find(isBound.begin(), isBound.end(), false) != isBound.end())
        throw Failure{SQLITE_RANGE, "a parameter has no value"};
}

SqlValue columnValue(sqlite3_stmt* statement, int column)
{
    const auto bytes = [&] {
        // SQLite wants the pointer fetched before the length. The data lasts only until the next
        // step or reset, so the cases below copy it.
        const void* data = sqlite3_column_blob(statement, column);
        return QByteArrayView(static_cast<const char*>(data), sqlite3_column_bytes(statement, column));
    };
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return bytes().isEmpty() ? QString("") : QString::fromUtf8(bytes());
    case SQLITE_BLOB:
        return bytes().toByteArray();
    default:
        return {};
    }
}

SqlResult fetchAll(sqlite3_stmt* statement)
{
    SqlResult result;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        SqlResult::Row& row = result.rows.emplace_back(sqlite3_column_count(statement));
        for (int column = 0; column < std::ssize(row); ++column)
            row[column] = columnValue(statement, column);
    }
    // The loop also ends on an error; only SQLITE_DONE means that all rows were read.
    check(code, sqlite3_db_handle(statement));
    // Names are read after stepping because SQLite may recompile the statement during a step when
    // the schema has changed. They are filled in even if there are no rows.
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        result.columns << QString::fromUtf8(sqlite3_column_name(statement, column));
    return result;
}

} // namespace

void Database::Release::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

void Database::Release::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

// Returns nothing on success and otherwise the reason, with the connection closed again.
std::optional<QString> Database::open(const SqlConnection::Options& options)
{
    close();
    // The cipher must outlive the handlers that run at exit, which may still save.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    try {
        if (options.key.isEmpty())
            throw Failure{SQLITE_MISUSE, "there is no key"};
        sqlite3* handle = nullptr;
        const int code = sqlite3_open_v2(options.path.toUtf8().constData(), &handle,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite usually hands out a handle even when opening fails. It is owned before the check,
        // so that it gets closed and can still supply the message.
        m_handle.reset(handle);
        check(code, handle);
        sqlite3_busy_timeout(handle, busyTimeoutMilliseconds);
        // The cipher receives the key as a passphrase of hex digits: the bytes 0A FF become the
        // text "0aff". Existing databases open only if this form stays the same.
        const QByteArray passphrase = options.key.toHex();
        check(sqlite3_key(handle, passphrase.constData(), static_cast<int>(passphrase.size())), handle);
        run(SqlStatement{QString("PRAGMA cipher_page_size = %1").arg(options.pageSize)});
        // A wrong key or a foreign file shows only at the first read.
        run("SELECT count(*) FROM sqlite_master");
        return std::nullopt;
    } catch (const Failure& failure) {
        close();
        return failure.message;
    }
}

void Database::close()
{
    // sqlite3_close() refuses to close a connection that still has unfinalized statements.
    m_prepared.clear();
    m_handle.reset();
}

// Returns one result for each unit, in the same order. SQLite failures do not leave this method as
// exceptions; they are found in the results.
std::vector<SqlResult> Database::runTransaction(const std::vector<Unit>& units)
{
    try {
        return runTogether(units);
    } catch (const Failure& failure) {
        qWarning() << "A database transaction failed:" << failure.message;
        return readAlone(units, failure.message);
    }
}

std::vector<SqlResult> Database::runTogether(const std::vector<Unit>& units)
{
    try {
        if (!m_handle)
            throw Failure{SQLITE_MISUSE, "the database is not open"};
        std::vector<SqlResult> results;
        results.reserve(units.size());
        run("BEGIN");
        for (const Unit& unit : units)
            results.push_back(runUnit(unit));
        run("COMMIT");
        return results;
    } catch (const Failure&) {
        // SQLite may have rolled back by itself, for instance on a full disk, while a COMMIT
        // refused because the database is busy leaves the transaction open. The direct call
        // ignores its own outcome, so the first failure is the one that gets reported.
        if (isInTransaction())
            sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

/// What refused the writes of a transaction, such as a full disk, need not refuse its reads: each of those runs again
/// on its own. The writes stay together, as they were queued to land, and fail together.
std::vector<SqlResult> Database::readAlone(const std::vector<Unit>& units, const QString& refusal)
{
    std::vector<SqlResult> results;
    results.reserve(units.size());
    for (const Unit& unit : units) {
        // A unit that was alone has just failed on its own, so it is not repeated. For a read, a
        // write and a read, the reads run again and the write gets the refusal.
        if (units.size() == 1 || !onlyReads(unit)) {
            results.push_back({.error = refusal});
            continue;
        }
        try {
            results.push_back(runTogether({unit}).front());
        } catch (const Failure& failure) {
            results.push_back({.error = failure.message});
        }
    }
    return results;
}

bool Database::onlyReads(const Unit& unit)
{
    return std::ranges::all_of(unit, [this](const SqlStatement& statement) {
        try {
            // Preparing compiles the statement without running it. Text that does not compile
            // counts as a write and so is not tried again.
            return m_handle && sqlite3_stmt_readonly(prepare(statement.text)) != 0;
        } catch (const Failure&) {
            return false;
        }
    });
}

SqlResult Database::runUnit(const Unit& unit)
{
    // A single statement undoes itself when it fails.
    const bool needsSavepoint = unit.size() > 1;
    if (needsSavepoint)
        run("SAVEPOINT unit");
    // Each statement overwrites the result of the one before: an INSERT followed by a SELECT
    // returns the rows of the SELECT.
    SqlResult result;
    for (const SqlStatement& statement : unit) {
        try {
            result = run(statement);
        } catch (const Failure& failure) {
            // Without an open transaction the work of earlier units is gone as well, so the
            // failure must not be recorded as this unit's alone.
            if (failure.isOfStorage() || !isInTransaction())
                throw;
            qWarning() << "The statement" << statement.text << "failed:" << failure.message;
            // Undoes the unit's statements but leaves the savepoint itself open, which is why
            // RELEASE follows on this path too.
            if (needsSavepoint)
                run("ROLLBACK TO unit");
            result = {.error = failure.message};
            // The remaining statements of the unit are skipped; the next unit still runs.
            break;
        }
    }
    if (needsSavepoint)
        run("RELEASE unit");
    return result;
}

SqlResult Database::run(const SqlStatement& statement)
{
    sqlite3_stmt* prepared = prepare(statement.text);
    // Runs on failure as well. An unreset statement could hold its lock and would not be ready for
    // reuse, and the bindings may point at blobs that do not outlive this call.
    const auto rewind = qScopeGuard([prepared] {
        sqlite3_reset(prepared);
        sqlite3_clear_bindings(prepared);
    });
    std::vector<SqlValue> made;
    bindAll(prepared, statement.parameters, made);
    return fetchAll(prepared);
}

// The statement belongs to m_prepared. Use the pointer before preparing another text, as that may
// empty the cache.
sqlite3_stmt* Database::prepare(const QString& text)
{
    if (const auto known = m_prepared.find(text); known != m_prepared.end())
        return known->second.get();

    // `rest` points into these bytes, so they have to live until it has been examined.
    const QByteArray source = text.toUtf8();
    sqlite3_stmt* handle = nullptr;
    const char* rest = nullptr;
    check(sqlite3_prepare_v2(m_handle.get(), source.constData(), -1, &handle, &rest), m_handle.get());
    std::unique_ptr<sqlite3_stmt, Release> statement(handle);
    // Blank text or a mere comment yields no statement, while "SELECT 1; SELECT 2" leaves the
    // second one in `rest`. A closing semicolon is accepted.
    if (!statement || !QByteArray(rest).trimmed().isEmpty())
        throw Failure{SQLITE_MISUSE, "the text must hold exactly one statement"};

    // A full cache is dropped whole, and statements are compiled again as they come up. None is
    // stepping at this point, as run() fetches all rows before it returns.
    if (m_prepared.size() >= mostPreparedStatements)
        m_prepared.clear();
    m_prepared.emplace(text, std::move(statement));
    return handle;
}

bool Database::isInTransaction() const
{
    // SQLite switches autocommit off at BEGIN and on again at COMMIT or at any rollback of the
    // whole transaction, including its own.
    return m_handle && sqlite3_get_autocommit(m_handle.get()) == 0;
}

} // namespace dozu
