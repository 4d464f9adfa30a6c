#pragma once

#include "games/dozudazodUruzez/store/StoreBackend.h"
#include "games/dozudazodUruzez/store/StoreDelegate.h"
#include "platform/codec/Escape.h"

#include <map>

namespace dozu {

/// Stands where the controller and the backend client do: it notes what the stores ask for, and answers as told.
class ScriptedSurroundings : public StoreDelegate, public StoreBackend {
public:
    /// Each request as its name and arguments, such as "updatePuzzles EN".
    QStringList calls;

    QString language = "EN";
    /// The list screen counts as being in its profile mode while this is set.
    std::shared_ptr<PuzzleProvider> profile;
    std::optional<GameInPlay> game;
    std::map<double, std::vector<PuzzleComment>> comments;

    void deliverAuthorImage(double providerId, QByteArray bytes)
    {
        m_images[providerId] = std::move(bytes);
        m_imageLoaded.raise();
    }
    void failAuthorImage(double providerId) { m_imageFailed.raise(providerId); }

    void resortPuzzleList() override { calls << "resortPuzzleList"; }
    void rebindPuzzleList() override { calls << "rebindPuzzleList"; }
    void refreshListBars() override { calls << "refreshListBars"; }
    QString presentLanguage() const override { return language; }
    bool isProfileMode() const override { return profile != nullptr; }
    std::shared_ptr<PuzzleProvider> shownProviderProfile() const override { return profile; }
    void startGame(std::shared_ptr<APuzzleObject> puzzle) override { calls << "startGame " + numberText(puzzle->id()); }
    std::optional<GameInPlay> gameInPlay() const override { return game; }
    void showUserDialog() override { calls << "showUserDialog"; }
    void showStoreRatingsDialog() override { calls << "showStoreRatingsDialog"; }
    void updateContent(bool alsoProviders) override { calls << "updateContent " + QString::number(alsoProviders); }
    QImage packagedPicture(const QString& name) override
    {
        calls << "packagedPicture " + name;
        return {1, 1, QImage::Format_RGB32};
    }

    void updatePuzzles(const QString& puzzleLanguage) override { calls << "updatePuzzles " + puzzleLanguage; }
    void writeSubscribers() override { calls << "writeSubscribers"; }
    std::vector<PuzzleComment> commentsOf(double puzzleId) const override
    {
        return comments.contains(puzzleId) ? comments.at(puzzleId) : std::vector<PuzzleComment>();
    }
    void loadAuthorImage(const QString& pictureId, double) override { calls << "loadAuthorImage " + pictureId; }
    Subscription onAuthorImageLoaded(std::function<void()> handler) override
    {
        return m_imageLoaded.listen(std::move(handler));
    }
    Subscription onAuthorImageFailed(std::function<void(double providerId)> handler) override
    {
        return m_imageFailed.listen(std::move(handler));
    }
    std::optional<QByteArray> getAuthorImage(double providerId) override
    {
        const auto entry = m_images.extract(providerId);
        return entry ? std::optional(entry.mapped()) : std::nullopt;
    }

private:
    std::map<double, QByteArray> m_images;
    Signal<> m_imageLoaded;
    Signal<double> m_imageFailed;
};

} // namespace dozu
