/*
 * Holds the stored data of a prize draw, of which only the submitted mark has a setter of its own.
 */
#pragma once

#include "games/dozudazodUruzez/model/Numbers.h"
#include "games/dozudazodUruzez/model/Record.h"

namespace dozu {

struct PrizedrawFields {
    double id = unset;
    QString language = "EN";
    QString info;
    // While this is not-a-number, every ordering comparison with it is false, so the draw counts
    // as neither open nor expired.
    double deadLine = unset;
    bool submitted = false;
};

/// One prize draw, shared by the prize puzzles that name it.
class APrizedrawObject : public Record<PrizedrawFields> {
public:
    // Replaces all fields directly, without going through `assign`.
    void init(Fields fields) { m_fields = std::move(fields); }

    double id() const { return m_fields.id; }
    const QString& language() const { return m_fields.language; }
    const QString& info() const { return m_fields.info; }
    double deadLine() const { return m_fields.deadLine; }
    bool submitted() const { return m_fields.submitted; }

    void setSubmitted(bool submitted) { assign(m_fields.submitted, submitted, "submitted"); }
};

} // namespace dozu
