#pragma once

#include "games/dozudazodUruzez/listScreen/elements/Block.h"

namespace dozu {

/// A page of running text, in which a pair of "∆" encloses a bold passage.
class ListElementHelpComponent1 : public Block {
public:
    void setmeup(double width, const QString& text);

private:
    QString m_text;
};

} // namespace dozu
