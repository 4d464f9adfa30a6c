/*
 * Turns the command line into checked `LaunchOptions` and supplies the help text. `parse` lets Qt
 * split the arguments, then passes device and backend through their own parsers and makes each
 * file an absolute address. Bad input leaves through `refuse` as an exception, so a caller gets
 * either complete options or none.
 */
#include "platform/host/LaunchOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace dozu {
namespace {

constexpr Screen phone{{1080, 1920}, 480};
constexpr Screen tablet{{1536, 2048}, 264};
constexpr int shortestSide = 240;
constexpr int longestSide = 4096;

[[noreturn]] void refuse(const QString& reason)
{
    throw std::invalid_argument(reason.toStdString());
}

Screen parseScreen(const QString& device)
{
    if (device == "phone")
        return phone;
    if (device == "tablet")
        return tablet;

    // The density starts with a digit from 1 to 9 and has at most four before the point, so it is
    // never zero: "320.5" passes, "0320" does not.
    static const QRegularExpression form(R"(^(\d+)x(\d+)@([1-9]\d{0,3}(?:\.\d+)?)$)");
    const auto match = form.match(device);
    if (!match.hasMatch())
        refuse(QString("Unknown device '%1'; use phone, tablet or WxH@DPI.").arg(device));
    // Sorting makes the device upright: "1920x1080@480" gives 1080 by 1920. A number too large for
    // `int` becomes 0, which the lower bound then refuses.
    const auto [width, height] = std::minmax({match.captured(1).toInt(), match.captured(2).toInt()});
    if (width < shortestSide || height > longestSide || width == height)
        refuse(QString("A device needs two different sides of %1 to %2 pixels.").arg(shortestSide).arg(longestSide));
    return {{width, height}, match.captured(3).toDouble()};
}

QUrl parseBackend(const QString& address)
{
    QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        refuse("The backend must be an http or https address.");
    // With the path "/api", a relative "v1" would resolve to "/v1"; with "/api/" it gives
    // "/api/v1". The path is read and set encoded, so that an escape such as %2F inside it
    // survives.
    if (!url.path().endsWith('/'))
        url.setPath(url.path(QUrl::FullyEncoded) + '/', QUrl::StrictMode);
    return url;
}

} // namespace

LaunchOptions LaunchOptions::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions({{"device", "", "device", "phone"},
                       {"data-dir", "", "folder"},
                       {"backend", "", "url"},
                       QCommandLineOption(QStringList{"h", "help"}),
                       QCommandLineOption("version")});
    // Unlike `process`, `parse` returns false on a bad option instead of ending the program.
    if (!parser.parse(arguments))
        refuse(parser.errorText());

    LaunchOptions options;
    if (parser.isSet("help"))
        options.action = Action::ShowHelp;
    else if (parser.isSet("version"))
        options.action = Action::ShowVersion;
    options.screen = parseScreen(parser.value("device"));
    if (parser.isSet("data-dir")) {
        if (parser.value("data-dir").isEmpty())
            refuse("The data folder needs a name.");
        options.dataFolder = QFileInfo(parser.value("data-dir")).absoluteFilePath();
    }
    if (parser.isSet("backend"))
        options.backend = parseBackend(parser.value("backend"));
    for (const QString& file : parser.positionalArguments()) {
        // File managers pass addresses in place of paths.
        const QUrl url =
            file.startsWith("file:/") ? QUrl(file) : QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        // Encoding turns a space into %20, which `SingleInstance` relies on: it joins the
        // addresses with spaces and splits them there again.
        options.fileAddresses += url.toString(QUrl::FullyEncoded);
    }
    return options;
}

QString LaunchOptions::help(const QString& program)
{
    // The sizes repeat `phone` and `tablet` above; change them together.
    return QString(R"(Usage: %1 [options] [FILE...]

Each FILE is opened with the app, or with the app that already runs on the same data folder.

Options:
  --device phone|tablet|WxH@DPI  The device to play: phone is 1080x1920@480 (the default),
                                 tablet is 1536x2048@264.
  --data-dir DIR                 Keep the data in DIR instead of the XDG data folder.
  --backend URL                  Use this backend instead of the build's.
  -h, --help                     Show this help.
  --version                      Show the version.

The mouse is a finger, the wheel pinches, and Ctrl+Left and Ctrl+Right turn the device.)")
        .arg(program);
}

} // namespace dozu
