#pragma once
// What every style library's paper tests share: the builder's fixture (a
// Word application with one new document), an entry object of the style,
// and skeletons of a paper type filled by the style's InitializeBuilder,
// with the instructions each page recorded.
//
//     struct MlaPaper : StyleSkeletonFixture<mla::Main2> {};
//     auto d = describe(0, {12, 16});   // a term paper with introduction and works cited
//     pageOf(*d, 16);                   // the works-cited page's instructions
#include "paper/builder/KwPSection.h"
#include "tests/paper/builder/BuilderFixture.h"

#include <QMap>

namespace quillo::test {

// A page's instructions one to a line, control characters shown.
inline QString readable(const QStringList& list)
{
    QStringList out;
    for (const QString& s : list)
        out << shown(s);
    return out.join(QStringLiteral("\n"));
}

template <class Style>
struct StyleSkeletonFixture : BuilderFixture {
    std::shared_ptr<Style> style = std::make_shared<Style>();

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
            if (s && index >= s->Lower() && index <= s->Upper())
                return instructionsOf(*s->page(qint16(index)));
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

}  // namespace quillo::test
