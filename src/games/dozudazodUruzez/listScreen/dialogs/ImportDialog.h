#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"

namespace dozu {

class APuzzleObject;

/// Shows a puzzle that was just imported and offers to play it now.
class ImportDialog : public Dialog {
public:
    ImportDialog(DozudazodUruzez& controller, std::shared_ptr<APuzzleObject> puzzle);

    const std::shared_ptr<APuzzleObject>& puzzle() const { return m_puzzle; }
    bool gameLaunched() const { return m_gameLaunched; }

private:
    DisplayObjectPtr createThumbnail() const;
    QString details() const;
    void okay();
    void done() override;

    std::shared_ptr<APuzzleObject> m_puzzle;
    bool m_gameLaunched = false;
};

} // namespace dozu
