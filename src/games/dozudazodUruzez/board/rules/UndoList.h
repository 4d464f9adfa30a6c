#pragma once

#include <QChar>
#include <QPoint>

#include <optional>
#include <vector>

namespace dozu {

/// The letters typed and deleted, with the place that undo and redo have reached.
class UndoList {
public:
    /// The two letters of one square.
    struct Letters {
        QPoint square;
        QChar pen;
        QChar pencil;
    };

    /// Drops what could still have been redone.
    void record(const Letters& before, const Letters& after);
    void clear();

    bool canUndo() const { return m_applied > 0; }
    bool canRedo() const { return m_applied < m_commands.size(); }

    /// Step through the list and give the letters to write.
    std::optional<Letters> undo();
    std::optional<Letters> redo();

private:
    struct Command {
        Letters before;
        Letters after;
    };

    std::vector<Command> m_commands;
    std::size_t m_applied = 0;
};

} // namespace dozu
