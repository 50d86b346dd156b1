#include "references/inserters/ShortTitles.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/IInserterController.h"
#include "references/model/KwRefModel.h"

#include <algorithm>
#include <optional>

namespace quillo::reference::ShortTitles {

namespace {

const Module kModule("ShortTitles");

// The reference kinds, book (0) to e-mail (4).
constexpr qint32 kKinds = 5;

// The characters `from` to `to` of `text`, with their formatting.
std::shared_ptr<FormattedString> slice(const FormattedString& text, qsizetype from, qsizetype to)
{
    auto piece = std::make_shared<FormattedString>();
    qsizetype at = 0;
    for (int i = 1; i <= text.count(); ++i) {
        const auto& phrase = text.slot(i);
        const qsizetype end = at + phrase.Text.size();
        const qsizetype left = std::max(at, from);
        const qsizetype right = std::min(end, to);
        if (left < right)
            piece->add(phrase.Text.mid(left - at, right - left), phrase.format);
        at = end;
    }
    return piece;
}

// How much of a rendered form a citation in the text opens with: all but
// the closing bracket. "(Shelley)" opens with "(Shelley"; the page that a
// citation in the text adds ("(Shelley 12)") comes after it.
qsizetype openingLength(const QString& rendered)
{
    qsizetype end = rendered.size();
    while (end > 0 && (rendered.at(end - 1) == QLatin1Char(')') || rendered.at(end - 1) == QLatin1Char(']')))
        --end;
    return end;
}

// A form's opening and its formatted text, of the full or of the shortened
// citation.
struct Opening {
    QString text;
    const FormattedString* rendered = nullptr;
};

std::optional<Opening> openingOf(const IFormattedStringPtr& form)
{
    auto* rendered = dynamic_cast<FormattedString*>(form.get());
    if (!rendered)
        return std::nullopt;
    const QString text = rendered->toString();
    const QString opening = text.left(openingLength(text));
    // "(" alone, or nothing, is no author and no title: such a citation
    // cannot be read back.
    if (opening.size() < 2)
        return std::nullopt;
    return Opening{opening, rendered};
}

}  // namespace

void bringInLine(const word::DocumentPtr& doc, const SameAuthorCitation& citation)
{
    trap(context(), kModule, "bringInLine", {}, [&] {
        // Each form's opening, the full and the shortened one, with the
        // target's opening of the same kind.
        struct Pair {
            Opening from;
            Opening to;
        };
        QList<Pair> pairs;
        for (const SameAuthorCitation::Form& form : citation.forms) {
            const std::optional<Opening> full = openingOf(form.withAuthor);
            const std::optional<Opening> fullTarget = openingOf(citation.target.withAuthor);
            if (full && fullTarget)
                pairs << Pair{*full, *fullTarget};
            const std::optional<Opening> shortened = openingOf(form.withoutAuthor);
            const std::optional<Opening> shortenedTarget = openingOf(citation.target.withoutAuthor);
            if (shortened && shortenedTarget)
                pairs << Pair{*shortened, *shortenedTarget};
        }
        // The longest opening first: "(Shelley, Frankenstein" before
        // "(Shelley".
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const Pair& a, const Pair& b) { return a.from.text.size() > b.from.text.size(); });
        if (pairs.isEmpty())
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
            const auto pair = std::find_if(pairs.cbegin(), pairs.cend(),
                                           [&text](const Pair& p) { return text.startsWith(p.from.text); });
            if (pair == pairs.cend() || pair->from.text == pair->to.text)
                continue;
            // Only what differs is rewritten: the opening bracket and the
            // family name stay, and so does the bookmark around them.
            const QString& a = pair->from.text;
            const QString& b = pair->to.text;
            qsizetype prefix = 0;
            while (prefix < a.size() && prefix < b.size() && a.at(prefix) == b.at(prefix))
                ++prefix;
            qsizetype suffix = 0;
            while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
                   a.at(a.size() - 1 - suffix) == b.at(b.size() - 1 - suffix))
                ++suffix;
            if (prefix == 0)
                continue;
            const int at = cited->Start() + int(prefix);
            if (a.size() - suffix > prefix)
                doc->Range(at, cited->Start() + int(a.size() - suffix))->Delete();
            if (b.size() - suffix > prefix)
                slice(*pair->to.rendered, prefix, b.size() - suffix)->insertAtRange(doc->Range(at, at), QString());
        }
    });
}

void refresh(IInserterController& controller, const word::DocumentPtr& doc, const std::pair<QString, QString>& adding)
{
    trap(context(), kModule, "refresh", {}, [&] {
        if (!doc || !citesByAuthor())
            return;
        for (qint32 kind = 0; kind < kKinds; ++kind) {
            const std::shared_ptr<KwRefModel> model = controller.loadedModel(kind);
            if (!model)
                continue;
            QStringList keys;
            for (const auto& [key, author] : model->paperAuthors())
                keys << key;
            QList<SameAuthorCitation> citations;
            controller.asCurrent(kind, [&] { citations = model->citationsOf(keys, adding); });
            for (const SameAuthorCitation& citation : citations)
                bringInLine(doc, citation);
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
