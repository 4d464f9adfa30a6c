#include "support/stores/LongLists.h"

#include "dev-backend/FormWriter.h"

#include <functional>

namespace dozu::sample {
namespace {

/// Room for the keys in front of the entries.
constexpr qint64 headRoom = 64;

/// The head's fields if any, then as many entries as `writeEntry` makes within `size`, and their count under
/// `countKey`.
QByteArray listOf(qint64 size, const char* countKey, const QByteArray& head,
                  const std::function<void(dev::FormWriter&, int index)>& writeEntry)
{
    QByteArray entries;
    int count = 0;
    for (;; ++count) {
        dev::FormWriter entry;
        writeEntry(entry, count);
        if (head.size() + entries.size() + entry.body().size() + headRoom > size)
            break;
        entries += '&' + entry.body();
    }
    return (head.isEmpty() ? QByteArray() : head + '&') + countKey + '=' + QByteArray::number(count) + entries;
}

} // namespace

QByteArray constructorList(qint64 size)
{
    return listOf(size, "providersFoundNo", {}, [](dev::FormWriter& form, int index) {
        const int id = index + 1;
        form.beginEntry("provider", index);
        form.number("id", id);
        form.escaped("denotation", QString("Constructor %1").arg(id));
        form.escaped("languages", "EN");
    });
}

QByteArray commentList(double puzzleId, qint64 size)
{
    dev::FormWriter head;
    head.number("puzzleId", puzzleId);
    return listOf(size, "cant", head.body(), [](dev::FormWriter& form, int index) {
        const QString n = QString::number(index);
        form.escaped("name" + n, "Ada");
        form.escaped("comment" + n, QString("Comment %1").arg(index + 1));
        form.number("time" + n, 1'700'000'000'000);
        form.escaped("location" + n, "Oslo");
        form.escaped("answer" + n, "");
    });
}

} // namespace dozu::sample
