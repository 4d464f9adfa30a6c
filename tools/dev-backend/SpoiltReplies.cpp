#include "dev-backend/SpoiltReplies.h"

#include "platform/codec/Escape.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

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

} // namespace

QByteArray withTinyFields(const QByteArray& reply)
{
    QByteArray flooded = reply;
    flooded.reserve(reply.size() + floodBytes);
    for (int field = 0; flooded.size() < reply.size() + floodBytes; ++field)
        flooded += '&' + QByteArray::number(field, 36) + "=1";
    return flooded;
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
