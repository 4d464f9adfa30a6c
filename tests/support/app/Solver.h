#pragma once

#include "games/dozudazodUruzez/board/SearchTable.h"
#include "support/app/AppDriver.h"

namespace dozu {

/// The fingers of a player on the game screen of the present orientation.
class Solver {
public:
    explicit Solver(AppDriver& app)
        : m_app(app)
    {
    }

    SearchTable& board() const { return *m_app.controller().searchTable(); }

    /// Both wait until the board has come to rest.
    void tapSquare(QPoint square);
    void openKeyboard();

    /// Taps keys of the open keyboard: "<" is the backspace and ">" the skip key.
    void tapKeys(const QString& keys);

    void tapHint();
    void holdHint();
    void tapPencil();
    void holdPencil();

private:
    QPointF hintButton() const;
    QPointF pencilButton() const;

    AppDriver& m_app;
};

} // namespace dozu
