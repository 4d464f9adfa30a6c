/*
 * Collects a star rating and, in one of two layouts, a comment or a tap on the login line. The
 * user ID in the options decides the layout each time reinit() runs. After a login a short timer
 * calls redo(), which runs reinit() again and so can swap the login line for the comment field.
 * okay() records the results on the puzzle as well as sending them to the backend.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/RatingDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/listScreen/dialogs/FacebookLogin.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/Clickable.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/FramedInput.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/StarsLine.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "platform/overlay/Clip.h"

namespace dozu {
namespace {

constexpr double requestTop = 84;
constexpr double starsGap = 16;
constexpr double commentGap = 12;
constexpr double commentBottomGap = 28;
constexpr double loginGap = 25;
constexpr double loginBottomGap = 20;
constexpr double loginMargins = 100;
constexpr double loginLeading = 8;
constexpr double redoDelay = 777;

// The constructor of Clickable is protected, so it takes a subclass to turn a plain text block
// into something that can be tapped.
class LoginLine : public Clickable {
public:
    explicit LoginLine(double width)
    {
        setName("loginLine");
        addChild(textBlock(TextHandler::text("ratingDialog", 3), width, {26, palette::black}, loginLeading));
    }
};

} // namespace

RatingDialog::RatingDialog(DozudazodUruzez& controller)
    : Dialog(controller)
    , m_puzzle(controller.activePuzzle())
    , m_starsLine(std::make_shared<StarsLine>())
{
    reinit();
}

void RatingDialog::okay()
{
    hide();
    // A rating of 0 means that no star is set; it is neither stored nor sent.
    if (const int rating = m_starsLine->rating(); rating > 0) {
        m_puzzle->setMyRating(rating);
        m_controller.backendHandler().writeRating(rating, m_puzzle->id());
    }
    if (m_comment)
        submitComment();
}

void RatingDialog::reinit()
{
    // Null is what counts here: an ID that is empty but not null would still open the comment
    // layout.
    const bool mayComment = !OptionsDialog::theOptionsObject().userID().isNull();
    buildBox(mayComment ? "ratingFullBox" : "ratingSmallBox", TextHandler::text("ratingDialog", 0));
    addButton({TextHandler::text("notesDialog", 0), [this] { okay(); }});
    const auto request = boldTextLine(TextHandler::text("ratingDialog", 1), explanationStyle, width());
    const double starsBottom = addStars(addCentred(request, requestTop));
    if (mayComment)
        addCommentField(starsBottom + commentGap);
    else
        addLoginLine(starsBottom + loginGap);
}

double RatingDialog::addStars(double y)
{
    const auto addLine = [this](double top) {
        return addCentred(std::make_shared<Clip>("dialogs/ratingYellowLine"), top);
    };
    m_starsLine->setRating(m_puzzle->myRating());
    // Reads from the inside out: upper line, gap, stars, gap, lower line. Each addCentred() result
    // is the y from which the next item is placed.
    return addLine(addCentred(m_starsLine, addLine(y) + starsGap) + starsGap);
}

void RatingDialog::addCommentField(double y)
{
    const double top = addCentred(textLine(TextHandler::text("ratingDialog", 2), explanationStyle, width()), y);
    // The field takes the height that is left: with its top at 300 and the buttons at 500 it
    // becomes 500 - 28 - 300 = 172 high.
    m_comment = std::make_shared<FramedInput>(QSizeF(width() - inputMargins, buttonsTop() - commentBottomGap - top),
                                              InputField::Options{.multiline = true});
    m_comment->field().setText(m_puzzle->myComment());
    addCentred(m_comment, top);
}

void RatingDialog::addLoginLine(double y)
{
    const auto line = std::make_shared<LoginLine>(width() - loginMargins);
    // This layout has no field to fill the box, so the buttons move to the text instead of the
    // content stretching to the buttons.
    fitButtonsBelow(addCentred(line, y) + loginBottomGap);
    m_subscriptions += line->listen("interaction", whileAnswerable([this] { loginFacebook(); }));
    setAlpha(1);
}

void RatingDialog::loginFacebook()
{
    // The listener is in place before the login starts, so an identification that comes at once is
    // not missed. It only starts the timer; the rebuild waits for redoDelay.
    m_login =
        FacebookLogin::onIdentified([this] { m_redoTimer.start(redoDelay, whileAnswerable([this] { redo(); })); });
    FacebookLogin::start();
}

void RatingDialog::redo()
{
    reinit();
    // The other layout can have another height, so the vertical position is worked out anew.
    setY((AppShell::screenWidthOrig - height() + AppShell::viewportstarty) / 2);
}

void RatingDialog::submitComment()
{
    QString comment = m_comment->text();
    // Drops one trailing line break only: "ab\n\n" becomes "ab\n", and a lone line break becomes
    // empty and is not sent.
    if (comment.endsWith(u'\n'))
        comment.chop(1);
    if (!comment.isEmpty()) {
        m_controller.backendHandler().writeComment(comment, m_puzzle->id());
        // The details list no comments while their count is 0, and only the list's next refresh brings a new count.
        if (m_puzzle->noComments() == 0)
            m_puzzle->setNoComments(1);
    }
    // Stored even when it is empty, so a field that the user cleared comes back empty the next
    // time.
    m_puzzle->setMyComment(comment);
}

void RatingDialog::done()
{
    m_controller.doneRatingDialog();
}

} // namespace dozu
