#pragma once

#include <QByteArray>

namespace dozu::dev {

/// Puzzle XML that a parser reads but that no game can be made of.
enum class Unplayable {
    DeeplyNested, ///< Thousands of elements, each inside the one before.
    EntityBomb,   ///< Declares an entity that would grow to a billion letters, and uses it.
    OtherRoot,    ///< The puzzle under a root element of another name.
    WrongSize,    ///< Declares a size that the words do not fit.
};

/// The reply with a few megabytes of tiny fields after its own.
QByteArray withTinyFields(const QByteArray& reply);

/// The list of constructors with small but valid ones of new ids after its own, until it is `bytes` long.
QByteArray withManyConstructors(const QByteArray& reply, qsizetype bytes);

/// The list of comments with short ones after its own, until it is `bytes` long.
QByteArray withManyComments(const QByteArray& reply, qsizetype bytes);

/// Where a reply that is cut short ends: in the middle of the XML of a batch's middle puzzle, and otherwise at the end
/// of the field that reaches half way.
qsizetype cutPoint(const QByteArray& reply);

/// The reply with the XML of each of its puzzles made unplayable.
QByteArray withUnplayablePuzzles(const QByteArray& reply, Unplayable kind);

} // namespace dozu::dev
