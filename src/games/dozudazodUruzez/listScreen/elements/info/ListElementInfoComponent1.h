#pragma once

#include "games/dozudazodUruzez/listScreen/elements/Block.h"

namespace dozu {

/// A title tab with a wrapped text under it.
class ListElementInfoComponent1 : public Block {
public:
    /// Lays out again only for another title or content.
    void setmeup(double width, const QString& title, const QString& content);

private:
    QString m_title;
    QString m_content;
};

} // namespace dozu
