// Typed author lists as the reference parsers read them:
// - AuthorParse: a reference with 1, 3 and 7 names and a residue, parsed by
//   the author template with Turabian's options and rendered as a
//   bibliography entry (Parse, then toString(false, false)), against
//   splitting the same text at ", " and joining it again;
// - AuthorPart: the author part of a bibliography entry as the entry walk
//   reads it for its sort key ("Bergaab, Ann.", "Bergaab, Ann, and Tom
//   Kale.", "Bergaab, Ann R., ed.", and "Bergaab, Ann. The", an entry whose
//   title's article the walk cut off),
//   parsed and rendered the same way;
// - AuthorParseLong: a pasted list of names of 1,500, 15,000 and 150,000
//   characters (the import's paste limit is 15,000) parsed as a typed list,
//   the names parted by ", " and by "; ", against splitting it at ", ". The
//   cost must grow with the length alone.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateAuthor.h"
#include "tests/support/AuthorOptions.h"

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

const QStringList kTypedNames{QStringLiteral("Smith, John A."),  QStringLiteral("Mary Jones"),
                              QStringLiteral("Peter Brown Jr."), QStringLiteral("Lisa White"),
                              QStringLiteral("Karl Green"),      QStringLiteral("Anna Black"),
                              QStringLiteral("Omar Gray")};

// "Smith, John A., Mary Jones, and Peter Brown Jr. The Title of the Book.
// New York: Press, 2001."
QString typedReference(int names)
{
    QStringList list = kTypedNames.mid(0, names);
    if (names > 1)
        list.last().prepend(QStringLiteral("and "));
    return list.join(QStringLiteral(", ")) + QStringLiteral(". The Title of the Book. New York: Press, 2001.");
}

// "Smith, J. A., Jones, M., Brown, P., ..." up to `length` characters,
// the names parted by `separator`.
QString pastedList(int length, const QString& separator = QStringLiteral(", "))
{
    static const QStringList kNames{QStringLiteral("Smith, J. A."), QStringLiteral("Jones, M."),
                                    QStringLiteral("Brown, P."), QStringLiteral("White, L. K."),
                                    QStringLiteral("Green, K.")};
    QString list;
    list.reserve(length + 16);
    for (int i = 0; list.size() < length; ++i) {
        if (i > 0)
            list += separator;
        list += kNames.at(i % kNames.size());
    }
    return list;
}

std::unique_ptr<template_::OutputTemplateAuthor> turabianParser()
{
    auto t = std::make_unique<template_::OutputTemplateAuthor>();
    auto scratch = std::make_shared<reference::FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    t->Reset(test::turabianAuthorOptions());
    return t;
}

void splitAndJoin(benchmark::State& state)
{
    const QString text = typedReference(int(state.range(0)));
    for (auto _ : state) {
        QString joined = text.split(QStringLiteral(", ")).join(QStringLiteral(", "));
        benchmark::DoNotOptimize(joined);
    }
}

// Parses text and renders it as a bibliography entry, once an iteration.
void parseAndRenderText(benchmark::State& state, const QString& text)
{
    auto t = turabianParser();
    for (auto _ : state) {
        QString str = text;
        t->Parse(str);
        benchmark::DoNotOptimize(t->toString(false, false));
    }
}

void parseAndRender(benchmark::State& state) { parseAndRenderText(state, typedReference(int(state.range(0)))); }

// What the entry walk hands the author template: an entry's text up to its
// title, with the blank after the name list's full stop removed.
QString authorPart(int names)
{
    static const QString kParts[] = {QStringLiteral("Bergaab, Ann."), QStringLiteral("Bergaab, Ann, and Tom Kale."),
                                     QStringLiteral("Bergaab, Ann R., ed."), QStringLiteral("Bergaab, Ann. The")};
    return kParts[names];
}

void parseAuthorPart(benchmark::State& state) { parseAndRenderText(state, authorPart(int(state.range(0)))); }

void splitLong(benchmark::State& state)
{
    const QString text = pastedList(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(text.split(QStringLiteral(", ")));
}

void parseLongText(benchmark::State& state, const QString& text)
{
    auto t = turabianParser();
    for (auto _ : state) {
        QString str = text;
        t->Parse(str);
        benchmark::DoNotOptimize(str);
    }
}

void parseLong(benchmark::State& state) { parseLongText(state, pastedList(int(state.range(0)))); }

void parseLongSemicolons(benchmark::State& state)
{
    parseLongText(state, pastedList(int(state.range(0)), QStringLiteral("; ")));
}

}  // namespace

BENCHMARK(splitAndJoin)->Name("AuthorParse/QString_split_join")->Arg(1)->Arg(3)->Arg(7);
BENCHMARK(parseAndRender)->Name("AuthorParse/Parse_toString_false_false")->Arg(1)->Arg(3)->Arg(7);
BENCHMARK(parseAuthorPart)->Name("AuthorPart/Parse_toString_false_false")->Arg(0)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(splitLong)->Name("AuthorParseLong/QString_split")->Arg(1500)->Arg(15000)->Arg(150000);
BENCHMARK(parseLong)->Name("AuthorParseLong/Parse")->Arg(1500)->Arg(15000)->Arg(150000);
BENCHMARK(parseLongSemicolons)->Name("AuthorParseLong/Parse_semicolons")->Arg(1500)->Arg(15000)->Arg(150000);
