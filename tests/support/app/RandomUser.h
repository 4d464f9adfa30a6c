#pragma once

#include "support/app/AppDriver.h"

#include <QObject>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <random>
#include <set>
#include <string>

namespace dozu {

/// A restless user with a seed: taps, drags, pinches, types, turns the device, leaves and comes back, also in the
/// middle of a stroke, loses the GPU context and opens files, while the backend fails, stalls, drips, sends rubbish,
/// floods and sends puzzles that cannot be played, now and then just as a dialog holds what the user typed, or sends
/// puzzles slowly, cut short or among long lists within the limits. No turn of the app's may take long.
class RandomUser {
public:
    RandomUser(AppDriver& app, unsigned seed);
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;
    ~RandomUser();

    void act();

    /// Goes back to the puzzle list by touch alone. False when some screen cannot be left.
    bool findWayHome();

private:
    struct Habit {
        int weight;
        void (RandomUser::*action)();
    };
    /// A puzzle erased so that a download brings it again.
    struct Forgotten {
        double id;
        double publishDate;
    };

    void tapAnywhere();
    void tapSomething();
    void tapABar();
    void tapKeys();
    void hold();
    void drag();
    void fling();
    void swipe();
    void pinch();
    void fumble();
    void interruptAStroke();
    void type();
    void failWhileTyping();
    void startTypingInADialog();
    void wait();
    void look();
    void turn();
    void leaveOrReturn();
    void loseContext();
    void openFile();
    void upsetBackend();
    void calmBackend();
    void askForPuzzles();
    void outwaitADrip();
    void takeASlowReply();
    void takeACutReply();
    void takeAFlood();
    void nearlySolve();

    bool isHome();
    void expectOnlyPlayablePuzzles();
    void stepTowardsHome();
    void expectRubbishRefused(const std::map<QString, int>& refusalsBefore);
    std::vector<Forgotten> forgetSomePuzzles();
    void startAgain();
    int countStored(const std::vector<Forgotten>& puzzles);
    void expectStoredWhole(const std::vector<Forgotten>& puzzles, const std::string& cutAt);
    std::optional<std::set<double>> listedIds() const;
    std::optional<std::vector<Forgotten>> listedOf(const std::vector<Forgotten>& puzzles) const;
    QString requestedPaths() const;

    int below(int bound);
    double between(double least, double most);
    QPointF anywhere();
    template <typename List>
    auto pick(const List& list)
    {
        return std::data(list)[below(static_cast<int>(std::size(list)))];
    }

    AppDriver& m_app;
    std::mt19937 m_random;
    QTemporaryDir m_files;
    bool m_isAway = false;
    /// The actions left until an upset backend recovers.
    int m_upsetFor = 0;
    /// What the backend does meanwhile, for the reports.
    const char* m_upset = "calm";
    std::set<double> m_reportedSpoilt;
    /// The longest turns of the habit before the starts that it made, and the longest waits of those starts.
    TurnTimer::Longest m_ofStarts;
    /// While the backend sends rubbish, how many refusals of each path there were before; each reply adds one.
    std::optional<std::map<QString, int>> m_refusalsBeforeRubbish;
};

} // namespace dozu
