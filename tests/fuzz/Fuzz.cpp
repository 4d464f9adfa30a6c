#include "fuzz/Fuzz.h"

#include "platform/codec/DecodeError.h"

void dozu::fuzz::require(bool condition, const char* promise)
{
    if (!condition)
        qFatal("Broken promise: %s", promise);
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Refused entries are logged, which would drown the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    try {
        // Without a copy, so that a read past the end is noticed.
        dozu::fuzz::consume(QByteArray::fromRawData(data, static_cast<qsizetype>(size)));
    } catch (const dozu::DecodeError&) {
        // Refusing is what a decoder should do with most of these inputs.
    }
    return 0;
}
