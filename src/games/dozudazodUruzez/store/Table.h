#pragma once

#include "platform/sql/SqlConnection.h"

namespace dozu {

/// The layout of a table and the statements that follow from it. The first column is the key. Values are always bound.
class Table {
public:
    struct Column {
        QString name;
        QString declaredType;
    };

    Table(QString name, std::vector<Column> columns);

    const QString& name() const { return m_name; }

    SqlStatement create() const;
    /// The rows come with the columns in the table's order.
    SqlStatement select() const;
    SqlStatement selectWhere(const QString& column, SqlValue value) const;
    SqlStatement selectRow(double key) const;
    /// Inserts the row or replaces the one with its key, in one step.
    SqlStatement write(SqlResult::Row row) const;
    /// The parameters of `assignments` are named as their columns, without a colon.
    SqlStatement update(double key, std::vector<SqlStatement::Parameter> assignments) const;
    SqlStatement remove(double key) const;

private:
    QStringList columnNames(const QString& prefix = {}) const;
    const QString& keyColumn() const { return m_columns.front().name; }

    QString m_name;
    std::vector<Column> m_columns;
};

} // namespace dozu
