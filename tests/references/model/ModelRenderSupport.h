#pragma once
// A model whose stand-in style renders: the whole-reference and shortened
// templates hold one element, which the kind fills with a form mark ("N"
// note, "B" bibliography, "S" shortened) and the title of its data source,
// so a rendering shows which record was rendered in which form ("N The
// Book."). Everything else (part templates, citation template, switches) is
// the Turabian library's book setting. The model is the controller's current
// model; `configure` sets further switches of the style.
//
//     class MyTest : public test::RenderingModelFixture {};
//     TEST_F(MyTest, X) {
//         auto model = renderingModel(test::kBook);
//         model->currentItem()->setTitle(QStringLiteral("The Book"));
//         IFormattedStringPtr out = std::make_shared<reference::FormattedString>();
//         model->ToFormattedString(out, true, QString());    // "N The Book."
//     }
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "styles/turabian/Main2.h"
#include "tests/references/model/ModelTestSupport.h"

namespace quillo::test {

class RenderingModelFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The part templates, the citation template and the switches as the
        // Turabian library sets them for a book.
        style->prepare = [this](const ObjectPtr& settings) { turabian.ReferenceBuilder(0, settings); };
        style->switches = [this](reference::KwRefFormatterSettings& s) {
            for (const auto& whole : {s.outputTemplate(), s.ShortenedReferenceOutputTemplate()}) {
                whole->Reset(
                    {.maxElementIndex = 0, .blankFootnote = QString(), .blankBibliography = QString(), .pageKey = -1});
                whole->Add(0, false, QString(), {QString(), QStringLiteral(".")});
            }
            if (configure)
                configure(s);
        };
    }

    std::shared_ptr<reference::KwRefModel> renderingModel(ReferenceKind kind)
    {
        auto model = makeModel(kind);
        controller->modelType = kind;
        controller->current = std::make_shared<BoundCurrentModel>(model);
        StandInReferenceKind* k = style->last.get();
        k->render = [k](bool isFootnote, QStringList& items, QList<reference::IFormattedStringPtr>&,
                        bool shortenedVersion) {
            const QString mark = shortenedVersion ? QStringLiteral("S ")
                                 : isFootnote     ? QStringLiteral("N ")
                                                  : QStringLiteral("B ");
            items[0] = mark + k->dataSources.back()->title();
            return false;
        };
        return model;
    }

    StandInReferenceKind& kind() { return *style->last; }

    static reference::IFormattedStringPtr freshRendering() { return std::make_shared<reference::FormattedString>(); }

    // A footnote of the document holding text, with the runs [start, end)
    // of its text made italic; its range.
    word::RangePtr noteWith(const QString& text, const QList<QPair<int, int>>& italics = {})
    {
        if (doc->Content()->Text().trimmed().isEmpty())
            doc->Content()->setText(QStringLiteral("Body text."));
        word::RangePtr note = doc->Footnotes()->Add(doc->Range(4, 4), QString(), text)->Range();
        // Where the text begins in the note (after what the engine puts first).
        const int at = note->Start() + int(note->Text().indexOf(text));
        for (const auto& run : italics) {
            word::RangePtr r = note->Duplicate();
            r->SetRange(at + run.first, at + run.second);
            r->Font()->setItalic(1);
        }
        return note;
    }

    // Every error that reached the layer, one line each ("" when none).
    std::string reportedErrors() const
    {
        QStringList out;
        for (const auto& q : errors->questions)
            out << QStringLiteral("%1 %2.%3: %4").arg(q.number).arg(q.source, q.procedure, q.description);
        return out.join(QLatin1Char('\n')).toStdString();
    }

    std::function<void(reference::KwRefFormatterSettings&)> configure;
    turabian::Main2 turabian;
};

}  // namespace quillo::test
