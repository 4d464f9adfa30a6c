#pragma once

#include "dev-backend/DevBackend.h"
#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "support/device/DeviceDriver.h"
#include "support/stores/SamplePuzzles.h"

namespace dozu {

class DozudazodUruzezMain;

struct AppOptions {
    Screen screen = phoneScreen;
    QString languageCode = "en";
    /// A temporary folder when absent.
    std::optional<QString> dataFolder;
    /// Typed into the user-name dialog of the first start; when absent the dialog stays open.
    std::optional<QString> userName = "Ada Solver";
    /// How many puzzles the development backend serves; 0 for each of its own once.
    int backendPuzzles = 0;
    /// When false the test calls `start` itself.
    bool starts = true;
};

/// The real app on a windowless device, with the development backend on loopback. A fresh app has loaded the
/// constructors and whatever its first refresh brought.
class AppDriver : public DeviceDriver {
public:
    explicit AppDriver(AppOptions options = {});
    ~AppDriver();

    /// Runs the app up to the end of its intro, and of the user-name dialog.
    void start();
    /// Ends the app as closing its window does.
    void quit();
    void restart();

    DozudazodUruzez& controller() const;
    dev::DevBackend& backend() { return m_backend; }

    /// Stores a puzzle as a download would.
    std::shared_ptr<APuzzleObject> addPuzzle(PuzzleFields fields);
    /// A puzzle of the development backend, which is downloaded first unless it is stored.
    std::shared_ptr<APuzzleObject> download(double id, const QString& language = "EN");
    /// Opens a puzzle and waits until the wait screen has cleared.
    void play(const std::shared_ptr<APuzzleObject>& puzzle);
    void waitForGame();

    /// The visible objects on the stage, bottom first, for which `matches` holds.
    std::vector<DisplayObject*> findAll(const std::function<bool(const DisplayObject&)>& matches);
    template <typename T>
    std::vector<T*> findAll()
    {
        std::vector<T*> found;
        for (DisplayObject* object : findAll([](const DisplayObject& o) { return dynamic_cast<const T*>(&o); }))
            found.push_back(static_cast<T*>(object));
        return found;
    }
    /// The topmost visible object of a type, or null.
    template <typename T>
    T* find()
    {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// The topmost visible object on the screen that shows this text or has it as its name, or null.
    DisplayObject* find(const QString& label);
    bool shows(const QString& label) { return find(label) != nullptr; }

    /// Taps what `find` gives, and throws when there is none. Then it waits for sheets and dialogs to come or go.
    void choose(const QString& label);

    /// Converts design units to stage pixels.
    static QPointF at(double x, double y);

private:
    AppOptions m_options;
    dev::DevBackend m_backend;
    std::unique_ptr<DozudazodUruzezMain> m_app;
};

} // namespace dozu
