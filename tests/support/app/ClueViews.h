#pragma once

#include "games/dozudazodUruzez/clueScreen/ClueElement.h"
#include "games/dozudazodUruzez/clueScreen/ClueScreen.h"
#include "games/dozudazodUruzez/menu/MenuColumn.h"
#include "games/dozudazodUruzez/menu/MenuWrapper.h"
#include "support/app/AppDriver.h"

namespace dozu {

/// The clue lists and the clue overview as a player meets them. Clues go by names such as "1a" and "2d".
class ClueViews {
public:
    explicit ClueViews(AppDriver& app)
        : m_app(app)
    {
    }

    static QString nameOf(const Word& word) { return QString::number(word.no()) + (word.across() ? 'a' : 'd'); }

    /// Each of these waits until all has come to rest.
    void rest() const { m_app.advance(1500); }
    void turn(Orientation orientation) const
    {
        m_app.turn(orientation);
        rest();
    }
    void tap(QPointF point) const
    {
        m_app.tap(point);
        rest();
    }
    void tap(const DisplayObject& object) const { tap(AppDriver::centreOf(object)); }
    void toggleOverview() const { m_app.choose("2clue"); }

    /// The names of the rows of the clue lists for which `matches` holds, separated by blanks.
    std::string listRows(const std::function<bool(const MenuRow&)>& matches) const
    {
        QStringList names;
        for (const auto& row : allListRows()) {
            if (matches(*row))
                names += nameOf(*row->theContent());
        }
        return names.join(' ').toStdString();
    }
    MenuRow& listRow(const QString& name) const
    {
        for (const auto& row : allListRows()) {
            if (nameOf(*row->theContent()) == name)
                return *row;
        }
        throw std::out_of_range("The clue lists have no " + name.toStdString());
    }
    /// Whether a finger on the middle of the object would reach it.
    bool canTouch(const Sprite& object) const
    {
        const QPointF centre = AppDriver::centreOf(object);
        return QRectF({}, m_app.stage().size()).contains(centre) && object.contains(m_app.stage().hitTest(centre));
    }

    ClueScreen& overview() const { return *m_app.controller().clueScreen(); }
    ClueElement& overviewRow(const QString& name) const
    {
        for (const auto& row : overview().clueElements()) {
            if (nameOf(row->word()) == name)
                return *row;
        }
        throw std::out_of_range("The overview has no " + name.toStdString());
    }
    /// On the stage.
    QRectF overviewSquare(const QString& name, int position) const
    {
        const ClueElement& row = overviewRow(name);
        const QRectF square = row.squareRect(position);
        return {row.localToGlobal(square.topLeft()), row.localToGlobal(square.bottomRight())};
    }

private:
    MenuColumn::Rows allListRows() const
    {
        const MenuWrapper& lists = *m_app.controller().menu();
        MenuColumn::Rows rows = lists.menuAcross().rows();
        std::ranges::copy(lists.menuDown().rows(), std::back_inserter(rows));
        return rows;
    }

    AppDriver& m_app;
};

} // namespace dozu
