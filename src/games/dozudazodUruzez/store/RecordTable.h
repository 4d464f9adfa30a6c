#pragma once

#include "games/dozudazodUruzez/store/Table.h"

namespace dozu {

/// How one field of a record lies in its column.
template <typename Fields>
struct FieldColumn {
    Table::Column column;
    /// The key by which the record's change list names the field.
    QString changeKey;
    std::function<SqlValue(const Fields&)> get;
    /// Throws `DecodeError`, and then leaves the field as it was.
    std::function<void(Fields&, const SqlValue&)> set;
};

/// A table whose rows are records. One list of columns drives its creation, writing, updating and loading.
template <typename Fields>
class RecordTable : public Table {
public:
    RecordTable(QString name, std::vector<FieldColumn<Fields>> columns)
        : Table(std::move(name), layoutOf(columns))
        , m_fields(std::move(columns))
    {
    }

    const std::vector<FieldColumn<Fields>>& fields() const { return m_fields; }

    /// Throws `DecodeError` when a value does not suit its column.
    Fields read(const SqlResult::Row& row) const
    {
        Fields fields;
        for (std::size_t index = 0; index < m_fields.size(); ++index)
            m_fields[index].set(fields, row.at(index));
        return fields;
    }

    SqlStatement writeRecord(const Fields& fields) const
    {
        SqlResult::Row row;
        for (const auto& field : m_fields)
            row.push_back(field.get(fields));
        return write(std::move(row));
    }

    /// The update of the columns that a change list names; nothing when it names none.
    std::optional<SqlStatement> writeChanges(const Fields& fields, QStringList changeKeys) const
    {
        changeKeys.removeDuplicates();
        std::vector<SqlStatement::Parameter> assignments;
        for (const QString& key : changeKeys) {
            const auto field = std::ranges::find(m_fields, key, &FieldColumn<Fields>::changeKey);
            if (field != m_fields.end())
                assignments.push_back({field->column.name, field->get(fields)});
        }
        if (assignments.empty())
            return std::nullopt;
        return update(fields.id, std::move(assignments));
    }

private:
    static std::vector<Column> layoutOf(const std::vector<FieldColumn<Fields>>& fields)
    {
        std::vector<Column> columns;
        std::ranges::transform(fields, std::back_inserter(columns), &FieldColumn<Fields>::column);
        return columns;
    }

    std::vector<FieldColumn<Fields>> m_fields;
};

} // namespace dozu
