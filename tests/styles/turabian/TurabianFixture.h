#pragma once
// What the Turabian tests share: the builder's test fixture (a Word
// application with one new document), a Turabian entry object and a paper
// skeleton filled by the style's InitializeBuilder.
#include "paper/builder/KwPSection.h"
#include "platform/automation/VbDate.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/Sequence.h"
#include "styles/turabian/TitlePage.h"
#include "tests/paper/builder/BuilderFixture.h"

#include <QMap>

namespace quillo::test {

inline const QString CR = QStringLiteral("\r");
inline const QString CRLF = QStringLiteral("\r\n");
inline QString returns(int n) { return instr(0, QString(n, QLatin1Char('\r'))); }

struct TurabianFixture : BuilderFixture {
    std::shared_ptr<turabian::Main2> style = std::make_shared<turabian::Main2>();
    // Today for the title pages' dates.
    vb::ScopedNow now{QDateTime(QDate(2026, 3, 5), QTime(10, 0))};

    // A skeleton of the paper type with the ticked indices and title-page
    // values, filled by the style.
    std::shared_ptr<builder::KwPDocument> describe(qint16 paperType, const QList<int>& ticked,
                                                   const QMap<QString, QString>& values = {},
                                                   const QString& outputType = QStringLiteral("footnote"))
    {
        auto d = skeleton(paperType, ticked, values, outputType);
        style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(d)));
        return d;
    }
    // The same skeleton before the style has filled it.
    std::shared_ptr<builder::KwPDocument> skeleton(qint16 paperType, const QList<int>& ticked,
                                                   const QMap<QString, QString>& values = {},
                                                   const QString& outputType = QStringLiteral("footnote"))
    {
        auto d = std::make_shared<builder::KwPDocument>();
        Array<bool> parts(0, 18);
        for (int i : ticked)
            parts(i) = true;
        auto config = std::make_shared<Dictionary>();
        for (auto it = values.begin(); it != values.end(); ++it)
            config->Add(Variant(it.key()), Variant(it.value()));
        d->Initialize(word.get(), paperType, parts, StringArray(0, 18), config,
                      Array<float>::fromList({72, 72, 72, 72, 72, 72}), true, true, false, outputType, nullptr,
                      QString());
        return d;
    }

    // The instructions recorded on the page of a section index.
    static QStringList pageOf(const builder::KwPDocument& d, int index)
    {
        for (qint32 p = 1; p <= d.sectionStorage(); ++p) {
            auto s = d.section(p);
            if (s && index >= s->Lower() && index <= s->Upper()) {
                auto page = s->page(qint16(index));
                QStringList out;
                for (qint16 i = 1; i <= page->instructionCount(); ++i)
                    out << page->instruction(i);
                return out;
            }
        }
        return {};
    }
    static QStringList instructionsOf(const builder::KwPPage& page)
    {
        QStringList out;
        for (qint16 i = 1; i <= page.instructionCount(); ++i)
            out << page.instruction(i);
        return out;
    }
};

template <class T>
QList<T> listOf(const Array<T>& a)
{
    QList<T> out;
    if (a.hasStorage())
        for (qint32 i = a.lBound(); i <= a.uBound(); ++i)
            out << a(i);
    return out;
}

inline QString readable(const QStringList& list)
{
    QStringList out;
    for (const QString& s : list)
        out << shown(s);
    return out.join(QStringLiteral("\n"));
}

}  // namespace quillo::test
