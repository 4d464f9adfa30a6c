#pragma once

#include "games/dozudazodUruzez/keyboard/KeyboardWrapper.h"
#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "support/app/AppDriver.h"

namespace dozu {

/// A finger on the virtual keyboard of the present orientation. Places are in stage pixels.
class KeyboardDriver {
public:
    explicit KeyboardDriver(AppDriver& app)
        : m_app(app)
    {
    }

    VirtualKeyboard& keyboard() const { return m_app.controller().myKeyboard(); }
    DisplayObject& field() const { return *keyboard().gpuSprite()->children().at(1); }
    DisplayObject& handle() const { return *keyboard().gpuSprite()->children().back(); }

    QPointF key(QChar letter) const
    {
        using enum keyLayout::Arrangement;
        const QString letters = keyLayout::letters(OptionsDialog::theOptionsObject().QWERTZ() ? Qwertz : Qwerty);
        return centreOf(keyLayout::letterKey(static_cast<int>(letters.indexOf(letter))));
    }
    QPointF backspace() const { return centreOf(keyLayout::backspaceKey()); }
    QPointF skip() const { return centreOf(keyLayout::skipKey()); }

    /// Taps the ribbon and waits for the slide.
    void toggle() const
    {
        m_app.tap(handle());
        m_app.advance(750);
    }

    /// Opens the keyboard first when it is closed.
    void type(const QString& letters) const
    {
        if (!keyboard().keyboardShown())
            toggle();
        for (const QChar letter : letters) {
            m_app.tap(key(letter));
            m_app.advance(20);
        }
    }

private:
    QPointF centreOf(const QRectF& key) const { return field().localToGlobal(key.center()); }

    AppDriver& m_app;
};

} // namespace dozu
