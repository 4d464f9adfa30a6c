#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <optional>

namespace dozu {

/// A program of this build. It is killed if it still runs when the test ends.
class ChildProgram : public QProcess {
public:
    static constexpr int patience = 120'000;

    /// A variable without a value is taken out of the environment.
    using Variables = std::map<QString, std::optional<QString>>;

    /// `prepare` runs in the child before the program starts, where only async-signal-safe calls may be made.
    ChildProgram(const QString& name, const QStringList& arguments, const Variables& variables = {},
                 const std::function<void()>& prepare = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The GPU driver and D-Bus leave memory behind at exit; the tests' own process checks the app for leaks.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        environment.insert("XDG_RUNTIME_DIR", m_runtimeFolder.path());
        for (const auto& [variable, value] : variables) {
            if (value)
                environment.insert(variable, *value);
            else
                environment.remove(variable);
        }
        setProcessEnvironment(environment);
        if (prepare)
            setChildProcessModifier(prepare);
        start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    }

    ~ChildProgram() override
    {
        kill();
        waitForFinished(patience);
    }

    /// Nothing when it crashed or does not end.
    std::optional<int> waitForExit()
    {
        waitForFinished(patience);
        return state() == NotRunning && exitStatus() == NormalExit ? std::optional(exitCode()) : std::nullopt;
    }

private:
    QTemporaryDir m_runtimeFolder;
};

} // namespace dozu
