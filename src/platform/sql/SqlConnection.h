#pragma once

#include "platform/events/Subscription.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace dozu {

/// A value in one of SQLite's five storage classes.
using SqlValue = std::variant<std::monostate, std::int64_t, double, QString, QByteArray>;

struct SqlResult;

struct SqlStatement {
    struct Parameter {
        QString name; ///< As it stands in the text, such as ":id".
        SqlValue value;
        /// Makes the value in place of `value` off the UI thread, just before the statement runs, for a value that
        /// takes long to make. It must read only what nothing changes meanwhile.
        std::function<SqlValue()> makeValue = {};
    };

    QString text;
    std::vector<Parameter> parameters;
    /// Makes what the result's `read` holds, off the UI thread, once the rows of a statement that ends its unit have
    /// been read without an error, for rows that take long to take in. It must not throw, and must read only the
    /// result and what nothing changes meanwhile.
    std::function<std::any(const SqlResult&)> readRows = {};
};

struct SqlResult {
    using Row = std::vector<SqlValue>;

    std::optional<QString> error;
    QStringList columns;
    std::vector<Row> rows;
    /// What the statement's `readRows` made of the rows; empty without it.
    std::any read = {};
};

/// The first 16 bytes of the password's SHA-256.
QByteArray generateDatabaseKey(const QString& password);

/// An encrypted database. Statements run in queue order off the UI thread; results arrive on it, never inside the
/// call. Statements queued in one turn of the event loop share a transaction, and one that fails does not undo
/// the others. A result is reported only once its transaction is committed. Every failure is logged.
class SqlConnection {
public:
    using ResultHandler = std::function<void(SqlResult)>;

    struct Options {
        QString path;
        QByteArray key;
        int pageSize = 1024;
    };

    SqlConnection();
    /// Finishes every queued statement, without reporting results.
    ~SqlConnection();

    /// Creates the file when it is missing. A file that cannot be read is reported and left as it is.
    Subscription open(Options options, std::function<void(std::optional<QString> error)> onDone);

    /// The statement runs even when the subscription ends first.
    Subscription execute(SqlStatement statement, ResultHandler onResult);
    void execute(SqlStatement statement);

    /// Runs all of the statements or none; the result is that of the last one, or the first error.
    Subscription executeAtomically(std::vector<SqlStatement> statements, ResultHandler onResult);
    void executeAtomically(std::vector<SqlStatement> statements);

    /// Runs what every connection has queued, and waits for it without turning the event loop, for an exit that
    /// cannot turn it any more. No result is reported.
    static void finishEveryQueue();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace dozu
