/*
 * Turns a list of columns into SQL statements, running none of them itself. Table and column names
 * are joined into the text, while values travel beside it as named parameters. The order of the
 * columns matters: it fixes the key, the order of selected fields and the order in which a row
 * must be handed to `write`.
 */
#include "games/dozudazodUruzez/store/Table.h"

#include "games/dozudazodUruzez/store/StoredForm.h"

namespace dozu {

Table::Table(QString name, std::vector<Column> columns)
    : m_name(std::move(name))
    , m_columns(std::move(columns))
{
}

SqlStatement Table::create() const
{
    QStringList declarations;
    for (const Column& column : m_columns)
        declarations.append(column.name + ' ' + column.declaredType);
    // The key is declared by position, so a table needs at least one column.
    declarations.front() += " PRIMARY KEY";
    return {QString("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(m_name, declarations.join(", "))};
}

SqlStatement Table::select() const
{
    return {QString("SELECT %1 FROM %2").arg(columnNames().join(", "), m_name)};
}

SqlStatement Table::selectWhere(const QString& column, SqlValue value) const
{
    return {select().text + " WHERE " + column + " = :value", {{":value", std::move(value)}}};
}

SqlStatement Table::selectRow(double key) const
{
    return selectWhere(keyColumn(), stored::write(key));
}

SqlStatement Table::write(SqlResult::Row row) const
{
    const QStringList parameters = columnNames(":");
    SqlStatement statement{QString("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                               .arg(m_name, columnNames().join(", "), parameters.join(", "))};
    // Pairs values with columns by index alone. For columns id and title the text ends in "(id,
    // title) VALUES (:id, :title)", and the row must hold the id first.
    for (qsizetype index = 0; index < parameters.size(); ++index)
        statement.parameters.push_back({parameters[index], std::move(row.at(index))});
    return statement;
}

// Needs at least one assignment, since SQL allows no empty SET list. No assigned column may be
// called "key", because that parameter name is taken by the row's key.
SqlStatement Table::update(double key, std::vector<SqlStatement::Parameter> assignments) const
{
    QStringList clauses;
    for (SqlStatement::Parameter& assignment : assignments) {
        // The clause is built before the name gets its colon: "title" gives "title = :title" and
        // then the parameter ":title".
        clauses.append(assignment.name + " = :" + assignment.name);
        assignment.name.prepend(':');
    }
    assignments.push_back({":key", stored::write(key)});
    return {QString("UPDATE %1 SET %2 WHERE %3 = :key").arg(m_name, clauses.join(", "), keyColumn()),
            std::move(assignments)};
}

SqlStatement Table::remove(double key) const
{
    return {QString("DELETE FROM %1 WHERE %2 = :key").arg(m_name, keyColumn()), {{":key", stored::write(key)}}};
}

QStringList Table::columnNames(const QString& prefix) const
{
    QStringList names;
    for (const Column& column : m_columns)
        names.append(prefix + column.name);
    return names;
}

} // namespace dozu
