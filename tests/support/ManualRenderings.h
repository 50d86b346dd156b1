#pragma once
// Cases written by hand from an edition's manual: a small table of works in
// the form of a works file (tests/styles/<style>/works.txt: a "<kind> |
// <label>" line, then the typed fields and the text of each form the manual
// gives), each written through the style from its fields and compared with
// the manual's text after renderedForm (blanks, quote and dash characters,
// punctuation at the edge of an italic run). A case's label names the rule.
//
//     checkManualRenderings(std::make_shared<ama::Main2>(), uR"(
//     book | AMA 10, 3.9.1: initials lose their periods
//       Author: Harley, J. B.
//       Title: The New Nature of Maps
//       bibliography: Harley JB. *The New Nature of Maps*.
//     )");
#include "tests/support/OutsideRenderings.h"

#include <QTemporaryFile>

namespace quillo::test {

inline void checkManualRenderings(const std::shared_ptr<styles::Main2>& style, const QString& table)
{
    FakeErrorReport::Installation errors;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The table's lines as a works file reads them: indented lines are fields.
    QStringList lines;
    for (const QString& line : table.split(QLatin1Char('\n')))
        lines << (line.trimmed().isEmpty() || line.trimmed().contains(QStringLiteral(" | "))
                      ? line.trimmed()
                      : QStringLiteral("  ") + line.trimmed());
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    file.flush();
    const QList<PastedWork> works = readPastedWorks(file.fileName());
    ASSERT_FALSE(works.isEmpty());
    PastedTrip trip(style);
    for (const PastedWork& work : works) {
        for (auto text = work.texts.begin(); text != work.texts.end(); ++text) {
            PastedWork typed = work;
            const QMap<QString, QString> written = work.written.value(text.key());
            if (written.contains(QStringLiteral("Page"))) {
                typed.fields.removeIf([](const auto& f) { return f.first == QLatin1String("Page"); });
                typed.fields.append({QStringLiteral("Page"), written.value(QStringLiteral("Page"))});
            }
            EXPECT_EQ(renderedForm(trip.render(typed, {text.key()}).value(text.key())).toStdString(),
                      renderedForm(text.value()).toStdString())
                << work.label.toStdString() << " (" << text.key().toStdString() << ")";
        }
    }
    for (const auto& q : errors->questions)
        ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                      << q.procedure.toStdString();
}

}  // namespace quillo::test
