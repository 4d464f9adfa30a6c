/*
 * Checks the codecs that turn outside bytes into text, documents, archive entries and pictures.
 * Des, Escape, Xml and Zip are called directly and compared with fixed results, and damaged input
 * to Des, Xml and Zip must throw a DecodeError. ImageDecoder works through a Worker instead, and
 * answers bad input with an empty picture once the event loop has run.
 */
#include "platform/codec/DecodeError.h"
#include "platform/codec/Des.h"
#include "platform/codec/Escape.h"
#include "platform/codec/ImageDecoder.h"
#include "platform/codec/Xml.h"
#include "platform/codec/Zip.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Worker.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace dozu {
namespace {

TEST(Des, AgreesWithOpenSsl)
{
    // From `openssl enc -des-ecb -provider legacy -K <key>`.
    const std::array<QByteArray, 3> cases[] = {
        {QByteArray::fromHex("0123456789abcdef"), "Now is the time for all ",
         "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53086f9a1d74c94d4e"},
        {"devkey01", "", "626c69d29270702a"},
        {"devkey01 and more", "code=dev1&id=7", "2154130102d46aebf262905ceb0a35d6"},
    };
    // Padding is added even to whole blocks: 24 bytes of text become 32, and an empty text becomes
    // 8.
    for (const auto& [key, plain, cipher] : cases) {
        EXPECT_EQ(desEncrypt(key, plain).toHex(), cipher);
        EXPECT_EQ(desDecrypt(key, QByteArray::fromHex(cipher)), plain);
    }
    // Three bytes are no whole block. The last one has a valid length but is just the first block
    // of the longer case, so it ends in text where the padding should be.
    for (const char* damaged : {"", "626c69", "2154130102d46aeb"})
        EXPECT_THROW(desDecrypt("devkey01", QByteArray::fromHex(damaged)), DecodeError) << damaged;
}

TEST(Escape, EscapesAndUnescapes)
{
    const QString plain = "aZ9@*_+-./ \n=ü€😀";
    // Characters up to U+00FF take two hex digits and higher ones %u with four. The emoji lies
    // beyond 16 bits and is written as its two surrogates.
    const QString escaped = "aZ9@*_+-./%20%0A%3D%FC%u20AC%uD83D%uDE00";
    EXPECT_EQ(escape(plain), escaped);
    EXPECT_EQ(unescape(escaped), plain);
    // Decoding goes over the text once, so %25 followed by 41 stays %41 and does not become A.
    // Sequences that are not valid escapes are kept as they stand; %+1 is among them because
    // number parsers often take a sign.
    EXPECT_EQ(unescape("%fc%2541 %zz %+1 %u12 %%41 %"), "ü%41 %zz %+1 %u12 %A %");
}

TEST(Escape, WritesNumbersInTheirShortestForm)
{
    const std::pair<double, const char*> cases[] = {
        {3, "3"}, {-1.8, "-1.8"}, {1.7e12, "1700000000000"}, {-0.0, "0"}, {qQNaN(), "NaN"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number).toStdString(), text);
}

TEST(Xml, DecodesBytesAsDeclared)
{
    const auto textOf = [](const QByteArray& bytes) { return xml::text(xml::parse(bytes)); };
    EXPECT_EQ(textOf("<a>ü</a>"), "ü");
    EXPECT_EQ(textOf("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xFC</a>"), "ü");
    // Byte 80 tells the two encodings apart: it is the euro sign in windows-1252 and a control
    // character in ISO-8859-1.
    EXPECT_EQ(textOf("<?xml version='1.0' encoding='windows-1252'?><a>\x80</a>"), "€");
    EXPECT_EQ(textOf(QByteArray::fromHex("fffe 3c00 6100 3e00 fc00 3c00 2f00 6100 3e00")), "ü");
    // Big-endian UTF-16 without a byte order mark, with a null character after the ü that must not
    // reach the text.
    EXPECT_EQ(textOf(QByteArray::fromHex("003c 0061 003e 00fc 0000 003c 002f 0061 003e")), "ü");
    EXPECT_EQ(textOf("\xEF\xBB\xBF<a>\xC3\xBC</a>"), "ü");
    for (const char* malformed : {"", "text", "<a>", "<a></b>", "<a/><b/>"})
        EXPECT_THROW(textOf(malformed), DecodeError) << malformed;
}

TEST(Xml, FindsByLocalNameAndKeepsTextAndAttributes)
{
    const auto document = xml::parse(QString("<r><p:c><b>two</b> <i>words</i></p:c><cc/><c k='old'/></r>"));
    const auto found = xml::children(document.document_element(), "c");
    // The prefixed p:c counts as c, while cc does not.
    ASSERT_EQ(found.size(), 2U);
    // The space between b and i is text of its own and must survive parsing.
    EXPECT_EQ(xml::text(xml::child(document.document_element(), "c")), "two words");

    const QString awkward = "<\"é\"> &\n\t'";
    xml::setAttribute(found[1], "k", awkward);
    // A parser turns a raw newline or tab in an attribute into a space, so the round trip holds
    // only if both are written as character references.
    EXPECT_EQ(xml::attribute(xml::parse(xml::serialise(found[1])).document_element(), "k"), awkward);
}

TEST(Zip, ReadsEntriesWithinTheLimitAndNoticesDamage)
{
    // Made with Python's zipfile: one stored and one deflated entry.
    QByteArray bytes = QByteArray::fromBase64(
        "UEsDBBQAAAAAANdpml0L+UNWBgAAAAYAAAAFAAAAYS50eHRzdG9yZWRQSwMEFAAACAgA12maXSbw2wAWAAAAiBMAAAYAAADDvC54bWzt"
        "wTEBAAAAwqDai28KP6AAAAAAgLcBUEsBAhQDFAAAAAAA12maXQv5Q1YGAAAABgAAAAUAAAAAAAAAAAAAAIABAAAAAGEudHh0UEsBAhQD"
        "FAAACAgA12maXSbw2wAWAAAAiBMAAAYAAAAAAAAAAAAAAIABKQAAAMO8LnhtbFBLBQYAAAAAAgACAGcAAABjAAAAAAA=");
    EXPECT_TRUE(ZipArchive::hasSignature(bytes));
    const ZipArchive archive(bytes);
    EXPECT_EQ(archive.entryNames(), QStringList({"a.txt", "ü.xml"}));
    EXPECT_EQ(archive.read(0, 6), "stored");
    EXPECT_EQ(archive.read(1, 5000), QByteArray(5000, 'x'));
    // The limit applies to the unpacked size: 5000 bytes pass at 5000 and fail at 4999.
    EXPECT_THROW(archive.read(1, 4999), DecodeError);
    EXPECT_THROW(archive.read(2, 5000), DecodeError);
    // An archive's directory stands at its end, so the cut takes it away.
    EXPECT_THROW(ZipArchive(bytes.left(100)), DecodeError);
    // The length stays the same, so the checksum alone gives the change away. This alters bytes
    // itself and therefore comes last.
    EXPECT_THROW(ZipArchive(bytes.replace("stored", "stoned")).read(0, 6), DecodeError);
}

TEST(ImageDecoder, TakesOnlyKnownFormatsOfSensibleSizeAndFitsThemAwayFromTheCaller)
{
    // Red sides around a green middle.
    const auto encoded = [](QSize size, const char* format) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        const int middle = std::min(size.width(), size.height());
        // The temporary painter is gone at the end of this statement, so the drawing is finished
        // before the image is saved.
        QPainter(&image).fillRect((size.width() - middle) / 2, 0, middle, size.height(), Qt::green);
        QBuffer buffer;
        image.save(&buffer, format);
        return buffer.data();
    };
    const QSize none(0, 0);
    // The middle is cut from a wide picture and then shrunk to the height allowed: 90 by 30
    // becomes 30 by 30, then 10 by 10. A tall one keeps its shape, so 8 by 40 becomes 2 by 10.
    const std::pair<QByteArray, QSize> shown[] = {
        {encoded({3, 2}, "png"), {2, 2}},        {encoded({6, 6}, "jpeg"), {6, 6}},
        {encoded({90, 30}, "png"), {10, 10}},    {encoded({8, 40}, "png"), {2, 10}},
        {encoded({5000, 1}, "png"), none},       {encoded({3, 2}, "bmp"), none},
        {encoded({3, 2}, "png").left(40), none}, {{}, none}};
    Worker worker;
    for (const auto& [bytes, expected] : shown) {
        std::optional<QImage> picture;
        const Subscription decoding =
            decodeImage(worker, bytes, {.tallest = 10}, [&](QImage image) { picture = image; });
        // The answer must not come from within the call, not even for input that fails at once.
        EXPECT_FALSE(picture);
        EventLoop::settle();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), expected);
        if (expected != none) {
            EXPECT_EQ(picture->format(), QImage::Format_ARGB32_Premultiplied);
            EXPECT_GT(picture->pixelColor(picture->width() / 2, picture->height() / 2).green(), 200);
            EXPECT_LT(picture->pixelColor(0, 0).red(), 50) << "The sides of a wide picture are left out";
        }
    }
}

} // namespace
} // namespace dozu
