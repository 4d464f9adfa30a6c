/*
 * Presents an imported puzzle with a small picture of its grid, its size and its language. The
 * constructor stacks these from top to bottom and then fits the box to them. Declining just closes
 * the dialog, while accepting puts away a game in progress and starts the new one.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/ImportDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "platform/overlay/Bitmap.h"
#include "platform/overlay/Clip.h"

#include <QPainter>

namespace dozu {
namespace {

constexpr double questionTop = 78;
constexpr double gap = 15;
constexpr double pictureHeight = 500;
constexpr double pictureBorder = 4;
constexpr double pictureScale = 0.43;

} // namespace

ImportDialog::ImportDialog(DozudazodUruzez& controller, std::shared_ptr<APuzzleObject> puzzle)
    : Dialog(controller)
    , m_puzzle(std::move(puzzle))
{
    buildBox("tagsDialogBox", TextHandler::text("importDialog", 0));
    addButtons({TextHandler::text("button", 1), [this] { hide(); }},
               {TextHandler::text("button", 0), [this] { okay(); }});
    double y = addExplanation(TextHandler::text("importDialog", 1), questionTop);
    // A very wide grid gives a flat picture, which stands in the middle of the usual room.
    constexpr double room = gap + pictureHeight * pictureScale + gap;
    const auto thumbnail = createThumbnail();
    addCentred(thumbnail, y + (room - thumbnail->height()) / 2);
    // The details start below the full room of 15 + 500 * 0.43 + 15 = 245, however flat the
    // picture is.
    y = addExplanation(details(), y + room);
    fitButtonsBelow(y + gap);
}

DisplayObjectPtr ImportDialog::createThumbnail() const
{
    // At least 1, because both numbers are divisors below.
    const int columns = std::max(m_puzzle->width(), 1);
    const int rows = std::max(m_puzzle->height(), 1);
    const double widest = (width() - textMargins) / pictureScale;
    // The tighter direction decides. A 15 x 15 grid in a box 575 wide is limited by its height,
    // with sides of 492 / 15 = 32.8. With 40 columns and 10 rows the width decides: about 1154.8 /
    // 40 = 28.9 instead of 49.2.
    const double side = std::min((pictureHeight - 2 * pictureBorder) / rows, (widest - 2 * pictureBorder) / columns);

    const Clip cell("dialogs/cellbasic");
    // The cell is rendered once, rounded up to whole pixels, and then drawn for each white square.
    QImage square = transparentBitmap(QSizeF(std::ceil(side), std::ceil(side)).toSize());
    drawInto(square, cell, QTransform::fromScale(square.width() / cell.width(), square.height() / cell.height()));

    QImage picture =
        transparentBitmap(QSizeF(columns * side + 2 * pictureBorder, rows * side + 2 * pictureBorder).toSize());
    // Black serves as both the border and the black squares, so just the cells marked '0' need
    // drawing.
    picture.fill(Qt::black);
    {
        // The painter has to be gone before the picture is moved into the bitmap, hence the inner
        // block.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int y = 0; y < rows; ++y) {
            // A missing row reads as empty and a long one is cut, so a thumbnail that does not
            // match the size leaves black squares and draws nothing outside the grid.
            const QString row = m_puzzle->thumbnail().value(y).left(columns);
            for (int x = 0; x < row.size(); ++x) {
                if (row[x] == u'0')
                    painter.drawImage(QRectF(pictureBorder + x * side, pictureBorder + y * side, side, side), square);
            }
        }
    }
    auto thumbnailImage = std::make_shared<Bitmap>(std::move(picture));
    thumbnailImage->setScale(pictureScale);
    return thumbnailImage;
}

QString ImportDialog::details() const
{
    return TextHandler::text("importDialog", 2) + QString("%1x%2\n").arg(m_puzzle->width()).arg(m_puzzle->height()) +
           TextHandler::text("importDialog", 3) + TextHandler::text("languages-" + m_puzzle->language());
}

void ImportDialog::okay()
{
    // Set before hiding, so that it already holds when `done` informs the controller.
    m_gameLaunched = true;
    hide();
    if (m_controller.searchTable()) {
        // The state of the game in progress is saved while its table still exists.
        m_controller.puzzleHandler().savePresentPuzzleState();
        m_controller.disposeSearchTable();
    }
    m_controller.doneImportDialogPrepare();
    m_controller.startGame(m_puzzle);
}

void ImportDialog::done()
{
    m_controller.doneImportDialog();
}

} // namespace dozu
