#pragma once

#include "common/ui/InertialDrag.h"
#include "common/ui/RowsWrapper.h"
#include "common/ui/scrollbars/IScrollBar.h"
#include "common/ui/scrollbars/VerticalScrollbar.h"
#include "games/dozudazodUruzez/menu/MenuRow.h"
#include "platform/gestures/TapGesture.h"
#include "platform/gestures/TransformGesture.h"
#include "platform/time/Timer.h"

namespace dozu {

/// A scrolling list of the clues of one direction. All columns of a direction share one set of rows, which stands in
/// one of them at a time; the marks thus show in all, while each keeps its own scroll position.
class MenuColumn : public Sprite, public IScrollBar {
public:
    using Rows = std::vector<std::shared_ptr<MenuRow>>;

    struct Handlers {
        /// A row other than the selected one was tapped.
        std::function<void(const Word&)> onClick;
        std::function<void(QPointF stageOffset)> onDrag;
        std::function<void(TransformGesture::Outcome)> onDragEnd;
    };

    const Rows& rows() const { return *m_rows; }

    /// Makes the row of a clue, below the last one.
    void addWord(std::shared_ptr<const Word> word);
    /// Listens to the rows that another column made.
    void addWordAlt();
    /// Takes the rows and builds the scroll indicator; called once, when all rows exist.
    void finishinit();
    /// Takes the rows from whichever column holds them.
    void takeRows();

    /// Marks the selected clue, if it is one of this column's, and scrolls it to the middle.
    void markRed(const Word* word, bool onlyscroll = false);
    /// Marks the clue that crosses at the cursor and scrolls it to the middle; the `others` get a weaker mark.
    void markLight(const Word* word, bool onlyscroll = false, const std::vector<const Word*>& others = {});
    /// Strikes a solved clue through.
    void markDone(const Word* word);
    /// Removes every strike-through.
    void demark();

    double scrollPosV() const override;
    /// Requests that follow each other closely end in one animation, to the last position.
    void setScrollPosV(double position) override;
    double maxScrollPosV() const override;
    double pageHeight() const override;

    /// Stops the column. Unless `nearly`, the shared rows go too.
    void disposeAll(bool nearly = false);

protected:
    /// `sharedRows` names the rows of the direction's living columns.
    MenuColumn(QSizeF size, Handlers handlers, std::weak_ptr<Rows>& sharedRows);

private:
    void listenTo(MenuRow& row);
    void activateRowAt(QPointF location);
    void drag(QPointF stageOffset);
    void step();
    void cullRows();
    void centre(const MenuRow& row);
    void animateScroll();
    bool holdsRows() const;

    QSizeF m_size;
    Handlers m_handlers;
    std::shared_ptr<Rows> m_rows;
    std::shared_ptr<RowsWrapper> m_rowsWrapper = std::make_shared<RowsWrapper>();
    SpritePtr m_inner = m_rowsWrapper->add<Sprite>();
    std::optional<VerticalScrollbar> m_scrollbarV;

    /// The position as last measured, or the target of a request made since.
    double m_newScrollPos = 0;
    double m_requestedScrollPos = 0;
    Timer m_scrollTimer;
    Tween m_scrollTween;
    InertialDrag m_inertia;
    TapGesture m_tap;
    TransformGesture m_drag;
    Subscriptions m_subscriptions;
};

/// The column of the Across clues.
class MenuTop : public MenuColumn {
public:
    MenuTop(QSizeF size, Handlers handlers)
        : MenuColumn(size, std::move(handlers), s_rows)
    {
    }

private:
    static inline std::weak_ptr<Rows> s_rows;
};

/// The column of the Down clues.
class MenuBottom : public MenuColumn {
public:
    MenuBottom(QSizeF size, Handlers handlers)
        : MenuColumn(size, std::move(handlers), s_rows)
    {
    }

private:
    static inline std::weak_ptr<Rows> s_rows;
};

} // namespace dozu
