// Author lists as bibliographies re-render them: lists of 1, 3 and 7 names
// rendered by the author template with Turabian's options, as a
// bibliography entry (toString(false, false)) and as a short note
// (toString(true, true)), against joining the same typed names with ", ".
#include "references/FormattedString.h"
#include "references/template/OutputTemplateAuthor.h"
#include "tests/support/AuthorOptions.h"

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

const QStringList kNames{QStringLiteral("Smith, John Adam"), QStringLiteral("Mary Jones"),
                         QStringLiteral("Peter Brown Jr."),  QStringLiteral("Lisa White"),
                         QStringLiteral("Karl Green"),       QStringLiteral("Anna Black"),
                         QStringLiteral("Omar Gray")};

std::unique_ptr<template_::OutputTemplateAuthor> turabianAuthors(int names)
{
    auto t = std::make_unique<template_::OutputTemplateAuthor>();
    auto scratch = std::make_shared<reference::FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    t->Reset(test::turabianAuthorOptions());
    t->setAuthors(StringArray::fromList(kNames.mid(0, names)));
    return t;
}

void joined(benchmark::State& state)
{
    const QStringList names = kNames.mid(0, int(state.range(0)));
    for (auto _ : state) {
        QString s = names.join(QStringLiteral(", "));
        benchmark::DoNotOptimize(s);
    }
}

void bibliographyEntry(benchmark::State& state)
{
    auto t = turabianAuthors(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(t->toString(false, false));
}

void shortNote(benchmark::State& state)
{
    auto t = turabianAuthors(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(t->toString(true, true));
}

}  // namespace

BENCHMARK(joined)->Name("AuthorList/QStringList_join")->Arg(1)->Arg(3)->Arg(7);
BENCHMARK(bibliographyEntry)->Name("AuthorList/toString_false_false")->Arg(1)->Arg(3)->Arg(7);
BENCHMARK(shortNote)->Name("AuthorList/toString_true_true")->Arg(1)->Arg(3)->Arg(7);
