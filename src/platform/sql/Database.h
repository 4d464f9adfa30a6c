#pragma once

#include "platform/sql/SqlConnection.h"

#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace dozu {

/// The blocking SQLCipher connection behind `SqlConnection`; for one thread at a time.
class Database {
public:
    /// Statements that take effect together or not at all.
    using Unit = std::vector<SqlStatement>;

    /// Returns what went wrong, if anything.
    std::optional<QString> open(const SqlConnection::Options& options);

    /// One result per unit. A unit that fails is left out of the transaction. When the storage fails, in a statement
    /// or at the commit, nothing of the transaction is written, and each unit is run again in a transaction of its
    /// own, so that one that the storage refuses fails alone.
    std::vector<SqlResult> runTransaction(const std::vector<Unit>& units);

private:
    struct Release {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void close();
    /// Throws when the storage fails or the commit does, having undone the transaction.
    std::vector<SqlResult> runTogether(const std::vector<Unit>& units);
    std::vector<SqlResult> runApart(const std::vector<Unit>& units);
    SqlResult runUnit(const Unit& unit);
    SqlResult run(const SqlStatement& statement);
    void run(const char* text) { run(SqlStatement{text}); }
    sqlite3_stmt* prepare(const QString& text);
    bool isInTransaction() const;

    std::unique_ptr<sqlite3, Release> m_handle;
    std::map<QString, std::unique_ptr<sqlite3_stmt, Release>> m_prepared;
};

} // namespace dozu
