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

    /// One result per unit. A unit that fails is left out of the transaction, but when the storage fails or the
    /// commit does, nothing is written and every unit that writes gets that error; each that only reads runs again on
    /// its own, so that a full disk still lets it read.
    std::vector<SqlResult> runTransaction(const std::vector<Unit>& units);

private:
    struct Release {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void close();
    /// Throws when the storage fails or the commit does, having undone the transaction.
    std::vector<SqlResult> runTogether(const std::vector<Unit>& units);
    std::vector<SqlResult> readAlone(const std::vector<Unit>& units, const QString& refusal);
    bool onlyReads(const Unit& unit);
    SqlResult runUnit(const Unit& unit);
    SqlResult run(const SqlStatement& statement);
    void run(const char* text) { run(SqlStatement{text}); }
    sqlite3_stmt* prepare(const QString& text);
    bool isInTransaction() const;

    std::unique_ptr<sqlite3, Release> m_handle;
    std::map<QString, std::unique_ptr<sqlite3_stmt, Release>> m_prepared;
};

} // namespace dozu
