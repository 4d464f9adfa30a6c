#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>
#include <utility>

namespace dozu {

/// Takes the lines that are logged, on any thread, while it lives, in place of the log. One at a time.
class CapturedLog {
public:
    CapturedLog()
    {
        take();
        s_previous = qInstallMessageHandler(keep);
    }
    ~CapturedLog() { qInstallMessageHandler(s_previous); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    QStringList lines() const
    {
        const std::scoped_lock lock(s_mutex);
        return s_lines;
    }

    /// How many lines hold `part`.
    qsizetype count(const QString& part) const { return lines().filter(part).size(); }

    /// The lines so far, which are forgotten.
    QStringList take()
    {
        const std::scoped_lock lock(s_mutex);
        return std::exchange(s_lines, {});
    }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& line)
    {
        const std::scoped_lock lock(s_mutex);
        s_lines << line;
    }

    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace dozu
