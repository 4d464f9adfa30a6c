#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"
#include "platform/time/Timer.h"

namespace dozu {

class APuzzleObject;
class FramedInput;
class StarsLine;

/// Rates the active puzzle and, for a user with an identity, comments it. Without one it offers the Facebook login.
class RatingDialog : public Dialog {
public:
    explicit RatingDialog(DozudazodUruzez& controller);

    /// Stores and sends the rating and the comment.
    void okay();

private:
    void reinit();
    double addStars(double y);
    void addCommentField(double y);
    void addLoginLine(double y);
    void loginFacebook();
    /// Rebuilds the dialog after the login.
    void redo();
    void submitComment();
    void done() override;

    std::shared_ptr<APuzzleObject> m_puzzle;
    std::shared_ptr<StarsLine> m_starsLine;
    /// Null in the login layout.
    std::shared_ptr<FramedInput> m_comment;
    Subscription m_login;
    Timer m_redoTimer;
};

} // namespace dozu
