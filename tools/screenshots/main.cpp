#include "screenshots/Tour.h"

#include <QGuiApplication>

/// Takes the folder for the pictures, and then the UI languages.
int main(int argc, char** argv)
{
    using namespace dozu;
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    try {
        for (const QString& language : arguments.mid(2)) {
            Tour(arguments[1] + "/phone-" + language + '-', phoneScreen, language).run();
            Tour(arguments[1] + "/tablet-" + language + '-', tabletScreen, language).run();
        }
    } catch (const std::exception& error) {
        qCritical() << error.what();
        return EXIT_FAILURE;
    }
}
