#pragma once

#include "games/dozudazodUruzez/model/Record.h"
#include "games/dozudazodUruzez/store/RecordTable.h"
#include "platform/codec/DecodeError.h"

#include <QDebug>

#include <unordered_map>

namespace dozu {

/// Owns records, one for each id, and answers their change lists by updating their rows.
template <typename R>
class RecordStore {
public:
    using Fields = typename R::Fields;
    using Records = std::vector<std::shared_ptr<R>>;

    RecordStore(SqlConnection& connection, const RecordTable<Fields>& table)
        : m_connection(connection)
        , m_table(table)
    {
    }

    /// In the order in which they came.
    const Records& all() const { return m_records; }

    std::shared_ptr<R> find(double id) const
    {
        const auto held = m_byId.find(id);
        return held == m_byId.end() ? nullptr : held->second.record;
    }

    /// A record takes the place of any other with its id. Nothing is written.
    void add(const std::shared_ptr<R>& record)
    {
        Held& held = m_byId[record->id()];
        if (held.record == record)
            return;
        if (held.record)
            std::ranges::replace(m_records, held.record, record);
        else
            m_records.push_back(record);
        held = {record, record->listen(RecordEvent::updateThis, [this, &changed = *record] { writeChanges(changed); })};
    }

    /// Lets go of the records that `isLeaving` picks. Their rows stay.
    void removeIf(const std::function<bool(const R&)>& isLeaving)
    {
        std::erase_if(m_records, [&](const std::shared_ptr<R>& record) {
            return isLeaving(*record) && m_byId.erase(record->id());
        });
    }

    void writeRow(const R& record) { m_connection.execute(m_table.writeRecord(record.fields())); }
    Subscription writeRow(const R& record, SqlConnection::ResultHandler onResult)
    {
        return m_connection.execute(m_table.writeRecord(record.fields()), std::move(onResult));
    }

    /// New records for the rows that decode; the others are logged.
    Records decode(const SqlResult& result) const
    {
        Records records;
        for (const SqlResult::Row& row : result.rows) {
            try {
                auto record = std::make_shared<R>();
                record->init(m_table.read(row));
                records.push_back(std::move(record));
            } catch (const DecodeError& error) {
                const auto* id = std::get_if<std::int64_t>(&row.front());
                qWarning() << "Skipping row" << (id ? *id : 0) << "of" << m_table.name() << "because:" << error.what();
            }
        }
        return records;
    }

    /// Adds the records of those rows that decode, unless a newer one with the same id is held.
    void addRows(const SqlResult& result)
    {
        for (const auto& record : decode(result)) {
            if (!find(record->id()))
                add(record);
        }
    }

private:
    struct Held {
        std::shared_ptr<R> record;
        Subscription changes;
    };

    /// Columns that could not be written, on a full disk say, go with the record's next change.
    void writeChanges(R& record)
    {
        QStringList keys = m_unwritten.take(record.id()) + record.takeUpdateThis();
        keys.removeDuplicates();
        if (auto statement = m_table.writeChanges(record.fields(), keys)) {
            m_writes +=
                m_connection.execute(std::move(*statement), [this, id = record.id(), keys](const SqlResult& result) {
                    if (result.error)
                        m_unwritten[id] += keys;
                });
        }
    }

    SqlConnection& m_connection;
    const RecordTable<Fields>& m_table;
    Records m_records;
    std::unordered_map<double, Held> m_byId;
    QHash<double, QStringList> m_unwritten;
    Subscriptions m_writes;
};

} // namespace dozu
