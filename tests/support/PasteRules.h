#pragma once
// Tables of made-up entries for one rule of reading a pasted reference: each
// case varies only what the rule reads (a newspaper no list names, a
// publisher with a new abbreviation) and gives the kind and the fields a
// person reads in it, written by hand from the edition's form. Each text is
// pasted as plain text and as HTML (italic runs between asterisks) through
// the road the product's paste takes, and every field given is compared as
// a person compares it (acceptedField); a field given as "" must stay empty.
//
//     expectPastedCases(std::make_shared<apa::Main2>(), {
//         {"Lind, S. (2014, April 2). Harbour lights. *Coast Weekly*. Retrieved from http://cw.example/1",
//          kPeriodical, {{"PeriodicalTitle", "Coast Weekly"}, {"PeriodicalDate", "2014, April 2"}}},
//     });
#include "tests/support/OutsideWorks.h"

namespace quillo::test {

struct PastedCase {
    const char* text;  // italic runs between asterisks
    ReferenceKind kind;
    std::vector<std::pair<const char*, const char*>> fields;
    // Only the HTML paste tells it so (an italic name); the plain text reads
    // as another kind.
    bool htmlOnly = false;
};

inline void expectPastedCases(const std::shared_ptr<styles::Main2>& style, const std::vector<PastedCase>& cases)
{
    FakeErrorReport::Installation errors;
    PasteRoad road(style);
    for (const PastedCase& c : cases) {
        for (const bool html : {false, true}) {
            if (c.htmlOnly && !html)
                continue;
            const QString marked = QString::fromUtf8(c.text);
            const PasteReading reading = road.read(marked, html, c.kind);
            const char* how = html ? " (HTML)" : " (plain text)";
            EXPECT_EQ(reading.kind, qint16(c.kind)) << c.text << how;
            if (reading.kind != qint16(c.kind) || !reading.record)
                continue;
            for (const auto& [name, value] : c.fields) {
                const auto field = recordField(c.kind, QString::fromUtf8(name));
                if (!field) {
                    ADD_FAILURE() << "no field " << name;
                    continue;
                }
                const QString got = field->get(*reading.record);
                // An address is written as a person reads it, with its
                // scheme, and compared as the record holds it.
                QString want = QString::fromUtf8(value);
                if (isAddressField(QString::fromUtf8(name)) || qstrcmp(name, "WebSite") == 0)
                    want = withoutPlainScheme(want);
                EXPECT_EQ(acceptedField(got).toStdString(), acceptedField(want).toStdString())
                    << name << " read as \"" << got.toStdString() << "\" in " << c.text << how;
            }
        }
    }
    for (const auto& q : errors->questions)
        ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                      << q.procedure.toStdString();
}

}  // namespace quillo::test
