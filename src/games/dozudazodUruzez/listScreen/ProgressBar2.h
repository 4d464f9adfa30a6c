#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace dozu {

/// Shows how far the download of puzzles has come.
class ProgressBar2 : public Sprite {
public:
    ProgressBar2();

    void setStat(int togetFilesNo, int downloadedFiles);
    /// Whether puzzles are still to come.
    bool isActive() const { return m_isActive; }

private:
    bool m_isActive = false;
    TextFieldPtr m_text;
    std::shared_ptr<Quad> m_fill;
};

} // namespace dozu
