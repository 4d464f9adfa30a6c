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

/// The reply with the XML of each of its puzzles made unplayable.
QByteArray withUnplayablePuzzles(const QByteArray& reply, Unplayable kind);

} // namespace dozu::dev
