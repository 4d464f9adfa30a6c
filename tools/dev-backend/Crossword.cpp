#include "dev-backend/Crossword.h"

#include "platform/codec/Escape.h"
#include "platform/codec/Xml.h"

#include <algorithm>
#include <stdexcept>

namespace dozu::dev {

namespace {

constexpr QChar block = u'#';

QChar letterAt(const Crossword& crossword, QPoint square)
{
    const QString row = crossword.rows.value(square.y());
    return square.x() >= 0 && square.x() < row.size() ? row[square.x()] : block;
}

std::vector<QPoint> whiteSquares(const Crossword& crossword)
{
    std::vector<QPoint> squares;
    for (int y = 0; y < crossword.height(); ++y) {
        for (int x = 0; x < crossword.width(); ++x) {
            if (letterAt(crossword, {x, y}) != block)
                squares.emplace_back(x, y);
        }
    }
    return squares;
}

/// Empty unless a run of letters begins in this square.
QString runFrom(const Crossword& crossword, QPoint square, QPoint step)
{
    QString run;
    if (letterAt(crossword, square - step) == block) {
        for (; letterAt(crossword, square) != block; square += step)
            run += letterAt(crossword, square).toUpper();
    }
    return run;
}

pugi::xml_node appendAt(pugi::xml_node parent, const char* name, QPoint square)
{
    pugi::xml_node element = parent.append_child(name);
    element.append_attribute("x") = square.x();
    element.append_attribute("y") = square.y();
    return element;
}

void appendWords(pugi::xml_node root, const Crossword& crossword, bool withSolution)
{
    const pugi::xml_node across = root.append_child("across");
    const pugi::xml_node down = root.append_child("down");
    for (const Crossword::Entry& entry : crossword.entries()) {
        pugi::xml_node word = appendAt(entry.across ? across : down, "word", entry.start);
        word.append_attribute("no") = entry.number;
        xml::setAttribute(word, "info", escape(crossword.clues.value(entry.answer)));
        word.append_attribute("length") = entry.answer.size();
        word.text() = withSolution ? qUtf8Printable(entry.answer) : "#";
    }
}

/// Takes matching squares from the top and from the bottom in turn, which spreads them over the grid.
void appendSolutionKey(pugi::xml_node root, const Crossword& crossword)
{
    if (crossword.solutionKey.isEmpty())
        return;
    const pugi::xml_node key = root.append_child("solutionsKeys");
    std::vector<QPoint> unused = whiteSquares(crossword);
    for (const QChar letter : crossword.solutionKey) {
        if (letter.isSpace()) {
            appendAt(key, "solutionsKeyCoord", {-1, -1}).append_attribute("show") = false;
            continue;
        }
        const auto square =
            std::ranges::find(unused, letter, [&](QPoint at) { return letterAt(crossword, at).toUpper(); });
        if (square == unused.end())
            throw std::runtime_error("The grid cannot spell " + crossword.solutionKey.toStdString());
        appendAt(key, "solutionsKeyCoord", *square).append_attribute("show") = true;
        unused.erase(square);
        std::ranges::reverse(unused);
    }
}

void appendCircles(pugi::xml_node root, const Crossword& crossword)
{
    pugi::xml_node circles;
    for (const QPoint square : whiteSquares(crossword)) {
        if (!letterAt(crossword, square).isLower())
            continue;
        if (!circles)
            circles = root.append_child("nytcircles");
        appendAt(circles, "nytcircle", square);
    }
}

} // namespace

std::vector<Crossword::Entry> Crossword::entries() const
{
    std::vector<Entry> entries;
    int number = 0;
    for (const QPoint square : whiteSquares(*this)) {
        const QString across = runFrom(*this, square, {1, 0});
        const QString down = runFrom(*this, square, {0, 1});
        if (across.size() > 1 || down.size() > 1)
            ++number;
        if (across.size() > 1)
            entries.push_back({square, number, true, across});
        if (down.size() > 1)
            entries.push_back({square, number, false, down});
    }
    return entries;
}

QStringList Crossword::thumbnail() const
{
    QStringList outline = rows;
    for (QString& row : outline) {
        for (QChar& square : row)
            square = square == block ? u'1' : u'0';
    }
    return outline;
}

QString Crossword::toXml(bool withSolution) const
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("dozudazodUruzez");
    root.append_attribute("height") = height();
    root.append_attribute("width") = width();
    appendWords(root, *this, withSolution);
    appendSolutionKey(root, *this);
    appendCircles(root, *this);
    return xml::serialise(root);
}

} // namespace dozu::dev
