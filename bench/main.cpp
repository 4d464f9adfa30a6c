/*
 * Runs the registered measurements and prints their figures as a table. Google Benchmark drives
 * the run, but its timings are ignored: the table takes the figures that the measurements reported
 * and remembers whether one missed its budget. That becomes the exit code, so a script can fail on
 * it.
 */
#include "Figure.h"

#include <QGuiApplication>

#include <iostream>

namespace {

using dozu::bench::Figure;

/// Prints the reported figures in place of Google Benchmark's own timings.
class FigureTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override
    {
        printRow("figure", "value", "unit", "budget");
        // Returning false would make Google Benchmark skip the run.
        return true;
    }

    void ReportRuns(const std::vector<Run>&) override
    {
        for (const Figure& figure : dozu::bench::takeFigures()) {
            printRow(figure.name, valueText(figure.value), figure.unit, budgetText(figure));
            // Accumulates over all calls, so a later figure within its budget does not hide an
            // earlier miss.
            m_hasMisses |= figure.missesBudget();
        }
    }

    bool hasMisses() const { return m_hasMisses; }

private:
    // Whole numbers get no decimals, others two: 3 gives "3" and 2.346 gives "2.35".
    static QString valueText(double value) { return QString::number(value, 'f', value == std::floor(value) ? 0 : 2); }

    static QString budgetText(const Figure& figure)
    {
        // Asks whether a budget is set, not whether it is zero: a budget of 0 is a limit like
        // others.
        if (!figure.budget)
            return "-";
        return (figure.bound == Figure::Bound::AtMost ? "<= " : ">= ") + valueText(*figure.budget) +
               (figure.missesBudget() ? "  MISSED" : "");
    }

    static void printRow(const QString& name, const QString& value, const QString& unit, const QString& budget)
    {
        const QStringList cells{name.leftJustified(68), value.rightJustified(10), unit.leftJustified(12), budget};
        std::cout << cells.join("  ").toStdString() << std::endl;
    }

    bool m_hasMisses = false;
};

} // namespace

int main(int argc, char** argv)
{
    // Comes first because it removes the benchmark flags from argv before Qt reads the arguments.
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return table.hasMisses() ? EXIT_FAILURE : EXIT_SUCCESS;
}
