#pragma once

#include "common/ui/InertialDrag.h"
#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"

namespace dozu {

/// Shows a puzzle's notes. Notes taller than their window scroll by dragging.
class NotesDialog : public Dialog {
public:
    /// `notes` must be showable.
    NotesDialog(DozudazodUruzez& controller, const QString& notes);

    /// Whether the notes hold a character that draws anything.
    static bool isShowable(const QString& notes);

    void cancel() { hide(); }

private:
    void follow(const Touch& touch);
    void done() override;

    SpritePtr m_window;
    DisplayObjectPtr m_notes;
    double m_windowHeight = 0;
    /// From the notes' top to the finger that drags them.
    double m_grip = 0;
    InertialDrag m_glide;
};

} // namespace dozu
