#include "BuildSettings.h"
#include "dev-backend/DevBackend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int highestPort = 65535;
constexpr int mostPuzzles = 100000;

int numberOption(const QCommandLineParser& parser, const QString& name, int highest)
{
    bool isNumber = false;
    const int value = parser.value(name).toInt(&isNumber);
    if (!isNumber || value < 0 || value > highest)
        throw std::runtime_error(QString("--%1 takes a number from 0 to %2").arg(name).arg(highest).toStdString());
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(dozu::settings::version);

    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the backend of Dozudazod Uruzez, on loopback only.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"port", "Listen on port N (default 8642); 0 picks a free one.", "N", "8642"});
    parser.addOption({"puzzles", "Repeat the puzzles until there are N of them.", "N", "0"});
    parser.process(application);

    try {
        const dozu::dev::DevBackend backend({.port = numberOption(parser, "port", highestPort),
                                             .puzzles = numberOption(parser, "puzzles", mostPuzzles),
                                             .keepRequests = false});
        qInfo().noquote() << "The development backend listens on" << backend.url().toString();
        return QCoreApplication::exec();
    } catch (const std::runtime_error& error) {
        qCritical() << error.what();
        return EXIT_FAILURE;
    }
}
