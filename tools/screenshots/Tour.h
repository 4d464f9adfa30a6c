#pragma once

#include "support/app/AppDriver.h"
#include "support/app/Solver.h"

namespace dozu {

/// A walk through every mode, game view and dialog of one freshly installed app, with a picture at each stop.
class Tour {
public:
    /// The pictures' paths begin with `prefix`.
    Tour(QString prefix, Screen screen, const QString& language);

    void run();

private:
    void firstStart();
    void puzzleList();
    void listDialogs();
    void details();
    void constructors();
    void settingsAndHelp();
    void portraitGame();
    void landscapeGame();
    void specialGrids();
    void endsOfGames();
    void importsAndOutages();

    void shoot(const QString& name);
    /// Shoots the list screen page by page, down to its end.
    void shootPages(const QString& name);
    void shootSheet(const QString& button, const QString& name);
    void chooseText(const QString& key, int index);
    void play(double puzzleId, const QString& language = "EN");
    /// Enters the right letters into the top rows, up to a share of the grid.
    void solve(double share);

    QString m_prefix;
    int m_count = 0;
    AppDriver m_app;
    Solver m_solver{m_app};
};

} // namespace dozu
