#pragma once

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
    struct Drag {
        /// From the notes' top to the finger.
        double grip;
        double fingerY;
    };

    void follow(const Touch& touch);
    void adaptPos();
    void done() override;

    SpritePtr m_window;
    DisplayObjectPtr m_notes;
    double m_windowHeight = 0;
    std::optional<Drag> m_drag;
    /// In design units per frame.
    double m_speed = 0;
};

} // namespace dozu
