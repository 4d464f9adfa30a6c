/*
 * Builds replies of key=value fields that come close to a given size in bytes. Each public
 * function hands `listOf` a writer for one entry; `listOf` numbers the entries from 0 and puts
 * their count in front. `longCommentList` first works out how long its texts may be, so that the
 * wanted number of comments fits.
 */
#include "support/stores/LongLists.h"

#include "dev-backend/FormWriter.h"

#include <functional>

namespace dozu::sample {
namespace {

/// Room for the keys in front of the entries.
constexpr qint64 headRoom = 64;

/// The head's fields if any, then as many entries as `writeEntry` makes within `size`, up to `most`, and their count
/// under `countKey`.
QByteArray listOf(qint64 size, const char* countKey, const QByteArray& head,
                  const std::function<void(dev::FormWriter&, int index)>& writeEntry,
                  int most = std::numeric_limits<int>::max())
{
    QByteArray entries;
    int count = 0;
    for (; count < most; ++count) {
        dev::FormWriter entry;
        writeEntry(entry, count);
        // The entry is measured before it is added, so the first that does not fit ends the list.
        // `headRoom` covers what the sum leaves out: the count's field and the "&" signs after the
        // head and before this entry.
        if (head.size() + entries.size() + entry.body().size() + headRoom > size)
            break;
        entries += '&' + entry.body();
    }
    return (head.isEmpty() ? QByteArray() : head + '&') + countKey + '=' + QByteArray::number(count) + entries;
}

struct CommentTexts {
    QString name;
    QString text;
    QString location;
    QString answer;
};

void writeComment(dev::FormWriter& form, int index, const CommentTexts& texts)
{
    const QString n = QString::number(index);
    form.escaped("name" + n, texts.name);
    form.escaped("comment" + n, texts.text);
    form.number("time" + n, 1'700'000'000'000);
    form.escaped("location" + n, texts.location);
    form.escaped("answer" + n, texts.answer);
}

QByteArray commentHead(double puzzleId)
{
    dev::FormWriter head;
    head.number("puzzleId", puzzleId);
    return head.body();
}

/// As many sentences as make `size` bytes in a reply.
QString wordsOfSize(qint64 size)
{
    const QString sentence = "Lovely grid, though the clue for twelve across had me stumped. ";
    // Measured in a form because escaping can lengthen the text. The key counts too, so the result
    // errs on the short side; a size below one sentence gives an empty text.
    dev::FormWriter form;
    form.escaped("x", sentence);
    return sentence.repeated(static_cast<int>(size / form.body().size()));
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
    return listOf(size, "cant", commentHead(puzzleId), [](dev::FormWriter& form, int index) {
        writeComment(form, index, {"Ada", QString("Comment %1").arg(index + 1), "Oslo", ""});
    });
}

QByteArray longCommentList(double puzzleId, qint64 size, int count)
{
    constexpr qint64 keysOfAComment = 128;
    constexpr int textsOfAComment = 4;
    // For 1,000,000 bytes and 10 comments, 999,936 / 10 / 4 is 24,998, and less 128 that leaves
    // 24,870 bytes a text. The 128 come off each of the four texts, so a comment keeps 512 bytes
    // for its keys and time. `count` must not be 0.
    const QString words = wordsOfSize((size - headRoom) / count / textsOfAComment - keysOfAComment);
    return listOf(
        size, "cant", commentHead(puzzleId),
        [&](dev::FormWriter& form, int index) {
            writeComment(form, index, {words, words, words, words});
        },
        count);
}

} // namespace dozu::sample
