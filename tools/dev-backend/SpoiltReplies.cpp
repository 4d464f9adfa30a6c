#include "dev-backend/SpoiltReplies.h"

#include "dev-backend/FormWriter.h"
#include "platform/codec/Escape.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <functional>

namespace dozu::dev {

namespace {

constexpr qsizetype floodBytes = 3 << 20;
constexpr int nestingDepth = 10'000;
constexpr int entityLevels = 9;
constexpr int copiesPerLevel = 10;
constexpr const char* root = "dozudazodUruzez";

QString deeplyNested(const QString& xml)
{
    const QString opening = xml.left(xml.indexOf('>') + 1);
    return opening + QString("<words>").repeated(nestingDepth) + QString("</words>").repeated(nestingDepth) + "</" +
           root + '>';
}

/// Each entity is ten of the one before, so that the last stands for ten to the ninth letters.
QString entityBomb(const QString& xml)
{
    QString declarations = "<!ENTITY e0 \"lol\">";
    for (int level = 1; level <= entityLevels; ++level) {
        const QString previous = QString("&e%1;").arg(level - 1);
        declarations += QString("<!ENTITY e%1 \"%2\">").arg(level).arg(previous.repeated(copiesPerLevel));
    }
    QString bomb = xml;
    bomb.insert(xml.indexOf('>') + 1, QString("&e%1;").arg(entityLevels));
    return QString("<!DOCTYPE %1 [%2]>").arg(root, declarations) + bomb;
}

QString otherRoot(QString xml)
{
    return xml.replace("<" + QString(root), "<crossword").replace("</" + QString(root) + '>', "</crossword>");
}

/// Two squares by two, however long the words.
QString wrongSize(QString xml)
{
    static const QRegularExpression side(R"(\b(width|height)="\d+")");
    return xml.replace(side, R"(\1="2")");
}

QString unplayable(const QString& xml, Unplayable kind)
{
    switch (kind) {
    case Unplayable::DeeplyNested:
        return deeplyNested(xml);
    case Unplayable::EntityBomb:
        return entityBomb(xml);
    case Unplayable::OtherRoot:
        return otherRoot(xml);
    case Unplayable::WrongSize:
        return wrongSize(xml);
    }
    return xml;
}

QByteArray encoded(const QString& xml)
{
    return escape(xml).toUtf8().toPercentEncoding();
}

QString decoded(const QByteArray& value)
{
    return unescape(QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
}

/// The reply with entries that `write` makes after its own, numbered on from its count under `countKey`, which then
/// counts them too, until the reply is nearly `bytes` long.
QByteArray withEntries(const QByteArray& reply, const QByteArray& countKey, qsizetype bytes,
                       const std::function<void(FormWriter& form, int index)>& write)
{
    QList<QByteArray> fields = reply.split('&');
    const auto count =
        std::ranges::find_if(fields, [&](const QByteArray& field) { return field.startsWith(countKey + '='); });
    if (count == fields.end())
        return reply;
    const int trueCount = count->mid(countKey.size() + 1).toInt();
    FormWriter form;
    int index = trueCount;
    for (qsizetype entryBytes = 0; reply.size() + form.body().size() + 2 * entryBytes < bytes; ++index) {
        const qsizetype before = form.body().size();
        write(form, index);
        entryBytes = form.body().size() - before;
    }
    *count = countKey + '=' + QByteArray::number(index);
    return fields.join('&') + '&' + form.body();
}

} // namespace

QByteArray withTinyFields(const QByteArray& reply)
{
    QByteArray flooded = reply;
    flooded.reserve(reply.size() + floodBytes);
    for (int field = 0; flooded.size() < reply.size() + floodBytes; ++field)
        flooded += '&' + QByteArray::number(field, 36) + "=1";
    return flooded;
}

QByteArray withManyConstructors(const QByteArray& reply, qsizetype bytes)
{
    constexpr int firstId = 1'000'000;
    return withEntries(reply, "providersFoundNo", bytes, [](FormWriter& form, int index) {
        form.beginEntry("provider", index);
        form.number("id", firstId + index);
        form.escaped("denotation", QString("Maker %1").arg(index));
        form.escaped("languages", "EN");
    });
}

QByteArray withManyComments(const QByteArray& reply, qsizetype bytes)
{
    constexpr double someTime = 1.7e12;
    return withEntries(reply, "cant", bytes, [](FormWriter& form, int index) {
        const QString number = QString::number(index);
        form.escaped("name" + number, "Ann");
        form.escaped("comment" + number, "Nice one!");
        form.number("time" + number, someTime);
    });
}

qsizetype cutPoint(const QByteArray& reply)
{
    int puzzles = 0;
    while (reply.contains("puzzle" + QByteArray::number(puzzles) + "id="))
        ++puzzles;
    const QByteArray xmlKey = "puzzle" + QByteArray::number(puzzles / 2) + "xml=";
    if (const qsizetype xml = reply.indexOf(xmlKey); puzzles > 0 && xml >= 0) {
        const qsizetype valueStart = xml + xmlKey.size();
        const qsizetype valueEnd = reply.indexOf('&', valueStart);
        return (valueStart + (valueEnd < 0 ? reply.size() : valueEnd)) / 2;
    }
    const qsizetype boundary = reply.lastIndexOf('&', reply.size() / 2);
    return boundary > 0 ? boundary : reply.size() / 2;
}

QByteArray withUnplayablePuzzles(const QByteArray& reply, Unplayable kind)
{
    static const QRegularExpression puzzleXml("^puzzle\\d+xml$");
    QList<QByteArray> fields = reply.split('&');
    for (QByteArray& field : fields) {
        const qsizetype equals = field.indexOf('=');
        if (equals < 0 || !puzzleXml.match(QString::fromUtf8(field.left(equals))).hasMatch())
            continue;
        field = field.left(equals + 1) + encoded(unplayable(decoded(field.mid(equals + 1)), kind));
    }
    return fields.join('&');
}

} // namespace dozu::dev
