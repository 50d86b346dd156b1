#include "references/inserters/ShortTitles.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/IInserterController.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "references/record/NameRole.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace quillo::reference::ShortTitles {

namespace {

const Module kModule("ShortTitles");

// The reference kinds, book (0) to e-mail (4).
constexpr qint32 kKinds = 5;

// The part of `titled` that `untitled` lacks, with its formatting: what
// stands between their common beginning and their common end.
struct TitlePiece {
    qsizetype at = 0;  // where it goes in the untitled text
    std::shared_ptr<FormattedString> text;
};

std::optional<TitlePiece> titlePiece(const IFormattedStringPtr& untitledStr, const IFormattedStringPtr& titledStr)
{
    auto* titled = dynamic_cast<FormattedString*>(titledStr.get());
    if (!untitledStr || !titled)
        return std::nullopt;
    const QString a = untitledStr->toString();
    const QString b = titled->toString();
    if (a.isEmpty() || b.size() <= a.size())
        return std::nullopt;
    qsizetype prefix = 0;
    while (prefix < a.size() && a.at(prefix) == b.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < a.size() - prefix && a.at(a.size() - 1 - suffix) == b.at(b.size() - 1 - suffix))
        ++suffix;
    // Only an addition: the untitled text is the titled one less the piece.
    if (prefix == 0 || prefix + suffix != a.size())
        return std::nullopt;
    const qsizetype end = b.size() - suffix;
    TitlePiece piece{prefix, std::make_shared<FormattedString>()};
    qsizetype from = 0;
    for (int i = 1; i <= titled->count(); ++i) {
        const auto& phrase = titled->slot(i);
        const qsizetype to = from + phrase.Text.size();
        const qsizetype left = std::max(from, prefix);
        const qsizetype right = std::min(to, end);
        if (left < right)
            piece.text->add(phrase.Text.mid(left - from, right - left), phrase.format);
        from = to;
    }
    return piece;
}

}  // namespace

QList<SameAuthorCitation> sameAuthorCitations(const IInserterController& controller, KwRefModel& current,
                                              const ModelWrapper& entry)
{
    return trap(context(), kModule, "sameAuthorCitations", {}, [&] {
        QList<SameAuthorCitation> citations = current.sameAuthorCitations(entry);
        // One person in another role ("Bloom, Harold, ed.") is the same author.
        const QString author = splitRole(entry.author()).names;
        for (qint32 kind = 0; kind < kKinds; ++kind) {
            const std::shared_ptr<KwRefModel> model = controller.loadedModel(kind);
            if (!model || model.get() == &current)
                continue;
            QStringList keys;
            for (const auto& [key, stored] : model->paperAuthors())
                if (splitRole(stored).names == author)
                    keys << key;
            if (!keys.isEmpty())
                citations << model->citationsOf(keys);
        }
        return citations;
    });
}

void bringInLine(const word::DocumentPtr& doc, const SameAuthorCitation& citation, bool withTitle)
{
    trap(context(), kModule, "bringInLine", {{"withTitle", withTitle}}, [&] {
        // The whole citation's title piece, then the piece of the one that
        // leaves out the author a sentence before it names: a citation of
        // the work is read by the first whose opening it starts with.
        struct Form {
            TitlePiece piece;
            QString opening;
            QString added;
        };
        QList<Form> forms;
        for (const auto& [untitled, titled] : {std::pair{citation.untitled, citation.titled},
                                               std::pair{citation.untitledWithoutAuthor, citation.titledWithoutAuthor}})
            if (const std::optional<TitlePiece> piece = titlePiece(untitled, titled))
                forms << Form{*piece, untitled->toString().left(piece->at), piece->text->toString()};
        if (forms.isEmpty())
            return;
        const word::BookmarksPtr marks = doc->Bookmarks();
        QStringList names;
        for (int i = 1; i <= marks->Count(); ++i)
            if (const QString name = marks->Item(i)->Name();
                name.startsWith(citation.bookmarkStem, Qt::CaseInsensitive))
                names << name;
        for (const QString& name : names) {
            if (!marks->Exists(name))
                continue;
            const word::RangePtr cited = marks->Item(name)->Range();
            const QString text = cited->Text();
            const auto form = std::find_if(forms.cbegin(), forms.cend(),
                                           [&text](const Form& f) { return text.startsWith(f.opening); });
            if (form == forms.cend())
                continue;
            const bool titled = QStringView(text).mid(form->piece.at).startsWith(form->added);
            const int at = cited->Start() + int(form->piece.at);
            if (withTitle && !titled)
                form->piece.text->insertAtRange(doc->Range(at, at), QString());
            else if (!withTitle && titled)
                doc->Range(at, at + int(form->added.size()))->Delete();
        }
    });
}

void refresh(const IInserterController& controller, const word::DocumentPtr& doc)
{
    trap(context(), kModule, "refresh", {}, [&] {
        if (!doc || !citesByAuthor())
            return;
        // How many of the paper's works, of every kind, each author text has.
        QHash<QString, int> worksOf;
        QList<QList<std::pair<QString, QString>>> works;
        for (qint32 kind = 0; kind < kKinds; ++kind) {
            const std::shared_ptr<KwRefModel> model = controller.loadedModel(kind);
            works << (model ? model->paperAuthors() : QList<std::pair<QString, QString>>());
            // Counted by the names alone: an editor's book is another work
            // of the same person.
            for (const auto& [key, author] : works.back())
                ++worksOf[splitRole(author).names];
        }
        for (qint32 kind = 0; kind < kKinds; ++kind) {
            QStringList shared, alone;
            for (const auto& [key, author] : works.at(kind))
                (worksOf.value(splitRole(author).names) > 1 ? shared : alone) << key;
            const std::shared_ptr<KwRefModel> model = controller.loadedModel(kind);
            if (!model)
                continue;
            for (const SameAuthorCitation& citation : model->citationsOf(shared))
                bringInLine(doc, citation, true);
            for (const SameAuthorCitation& citation : model->citationsOf(alone))
                bringInLine(doc, citation, false);
        }
    });
}

bool citesByAuthor()
{
    return trap(context(), kModule, "citesByAuthor", {}, [&] {
        return CommonPropertyFunctions::outputType(context()) == QLatin1String("citation") &&
               !CommonPropertyFunctions::UseNumberedReferenceStyle(context(), QString());
    });
}

}  // namespace quillo::reference::ShortTitles
