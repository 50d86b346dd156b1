// Multi-part work statements as a reference list reads and writes them: each
// typed statement parsed by the multi-part work template and rendered back
// in the bibliography form, against splitting the same statement at its
// spaces and joining it again. Three list sizes show that the cost grows
// with the number of statements alone, and three statement lengths that one
// long statement costs in proportion to its length.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateMultiVol.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

QStringList typedStatements(int count)
{
    static const QStringList kinds{
        "Studies in Medieval History, ed. K. Editor, vol. 3, no. 12",
        "K. Editor, ed. Studies in History; vol 3",
        "Studies in History, comp. K. Editor",
        "Studies in History. xii",
        "Vol. 2 of The History of England, edited by K. Editor",
        "Vol. 2, bk. iv of The Works, edited by K. Editor",
        "The History of England. 6 vols. 1990-95",
        "3 vols.",
    };
    QStringList statements;
    statements.reserve(count);
    for (int i = 0; i < count; ++i)
        statements.append(kinds.at(i % kinds.size()));
    return statements;
}

// One statement of about `length` characters: a long series title with its
// editor and volume.
QString longStatement(int length)
{
    QString title = QStringLiteral("Studies");
    while (title.size() < length)
        title += QStringLiteral(" in History");
    return title + QStringLiteral(", ed. K. Editor, vol. 3");
}

std::shared_ptr<template_::OutputTemplateMultiVol> turabianMultiVol()
{
    auto scratch = std::make_shared<reference::FormattedString>();
    scratch->Reset();
    auto t = std::make_shared<template_::OutputTemplateMultiVol>();
    t->Initialize(scratch);
    t->Reset(QStringLiteral(", "), Array<bool>::fromList({true, true, true, true, false, false}),
             Array<bool>::fromList({true, true, true, true, true, false}), QStringLiteral(" of "), 1,
             QStringLiteral("bk."), QStringLiteral("vol."), QStringLiteral("ed."), QStringLiteral("edited by"), false);
    return t;
}

void splitAndJoin(const QStringList& statements, benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& s : statements) {
            QString joined = s.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
            benchmark::DoNotOptimize(joined);
        }
    }
}

void parseAndRender(const QStringList& statements, benchmark::State& state)
{
    auto t = turabianMultiVol();
    for (auto _ : state) {
        for (const QString& s : statements) {
            QString typed = s;
            t->Parse(typed);
            benchmark::DoNotOptimize(t->toString(false));
        }
    }
}

void listBaseline(benchmark::State& state) { splitAndJoin(typedStatements(int(state.range(0))), state); }
void listTemplate(benchmark::State& state) { parseAndRender(typedStatements(int(state.range(0))), state); }
void longBaseline(benchmark::State& state) { splitAndJoin({longStatement(int(state.range(0)))}, state); }
void longTemplate(benchmark::State& state) { parseAndRender({longStatement(int(state.range(0)))}, state); }

}  // namespace

BENCHMARK(listBaseline)->Name("Statements/splitAndJoin")->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(listTemplate)->Name("Statements/OutputTemplateMultiVol")->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(longBaseline)->Name("LongStatement/splitAndJoin")->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(longTemplate)->Name("LongStatement/OutputTemplateMultiVol")->Arg(1000)->Arg(10000)->Arg(100000);
