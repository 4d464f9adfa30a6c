// Writes the first inputs of each fuzz target into FOLDER/<target>, from the tests' fixtures and the development
// backend's replies.

#include "dev-backend/Service.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/backend/protocol/Replies.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/model/PuzzleState.h"
#include "platform/codec/Amf3.h"
#include "platform/device/Files.h"
#include "support/stores/PuzzleFiles.h"

#include <QCoreApplication>

namespace dozu {
namespace {

// Asks a Service in this process, so no server has to run, and gives it a fixed time instead of
// the clock's. A path that it refuses has no value, and value() then throws and ends the run.
QByteArray answer(const char* path, const QString& puzzleId = {})
{
    constexpr double now = 1'700'000'000'000;
    dev::Request request{.path = path};
    // One set of parameters serves all the paths that seeds() asks for.
    request.parameters = {{"language", "EN"}, {"theID", "105"}, {"providerBest", "1"}, {"puzzlesIds", puzzleId}};
    // The id goes in under both names, puzzlesIds and puzzleId, as the endpoints differ in which
    // one they read.
    if (!puzzleId.isEmpty())
        request.parameters["puzzleId"] = puzzleId;
    return dev::Service(now, 0).answer(request, now).value();
}

std::multimap<QString, QByteArray> seeds()
{
    const QString keyedXml = reply::decodePuzzles(answer(endpoint::puzzles, "104")).entries.at(0).puzzle.xml;
    const QString smallXml = reply::decodePuzzles(answer(endpoint::puzzles, "105")).entries.at(0).puzzle.xml;
    // The keys are the names of the targets' folders. A multimap lets one target have several
    // seeds.
    return {
        {"Puz", sample::PuzFile().bytes()},
        {"Puz", sample::PuzFile{.version = "2.0", .scrambleTag = 4}.bytes()},
        {"Jpz", sample::fixture("farm.jpz")},
        {"Jpz", sample::fixture("farm-zipped.jpz")},
        {"Ipuz", sample::fixture("farm.ipuz")},
        {"Reply", answer(endpoint::providers)},
        {"Reply", answer(endpoint::providerStatistics)},
        {"Reply", answer(endpoint::catalogue)},
        {"Reply", answer(endpoint::puzzles, "105")},
        {"Reply", answer(endpoint::puzzles, "108")},
        {"Reply", answer(endpoint::puzzleStatistics, "105")},
        {"Reply", answer(endpoint::readScores)},
        {"Reply", answer(endpoint::readComments, "101")},
        {"PuzzleXml", keyedXml.toUtf8()},
        {"PuzzleXml", smallXml.toUtf8()},
        {"Amf3", PuzzleState::createNew(Grid(decodeXML(smallXml)).snapshot()).encode()},
        {"Amf3", amf3::encode(amf3::Array{QString("0010"), QString("0010"), QByteArray("bytes"), 0.5, true})},
    };
}

} // namespace
} // namespace dozu

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        qWarning("Usage: fuzz-seeds FOLDER");
        return EXIT_FAILURE;
    }
    // The number runs on across the targets, which a multimap gives in sorted order: Amf3 gets
    // seed-1 and seed-2, Ipuz seed-3, Jpz seed-4 and seed-5. Adding a seed therefore renames the
    // later ones.
    for (int number = 0; const auto& [target, bytes] : dozu::seeds()) {
        // Stops at the first file that fails; those already written stay.
        if (!dozu::writeFileAtomically(QString("%1/%2/seed-%3").arg(argv[1], target).arg(++number), bytes))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
