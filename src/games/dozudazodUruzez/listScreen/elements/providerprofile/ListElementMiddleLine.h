#pragma once

#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ProfileBlock.h"

namespace dozu {

/// A title tab over one fact about a constructor.
class ListElementMiddleLine : public ProfileBlock {
public:
    /// In the order of the titles in "profilesMiddle".
    enum class Type { Slogan, Bio, MemberSince, LastPublication, Download };

    explicit ListElementMiddleLine(Type type);

    bool hasContentFor(const PuzzleProvider& provider) const { return !bodyFor(provider).isEmpty(); }

    /// Lights or dims the button of a download block.
    void setPressed(bool pressed);

private:
    void build() override;
    QString bodyFor(const PuzzleProvider& provider) const;
    /// Returns the bottom of the button's label.
    double addButton(double y);

    Type m_type;
    std::shared_ptr<Quad> m_button;
};

} // namespace dozu
