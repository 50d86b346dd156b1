#include "styles/mla/ReferenceType.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbDate.h"
#include "platform/automation/VbText.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/IPageTemplate.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/mla/Book.h"
#include "styles/mla/Library.h"
#include "styles/mla/Periodical.h"

namespace quillo::mla {

namespace {

// The kinds the style makes so far, by number (0 book, 1 periodical).
using KindMaker = ObjectPtr (*)();
const KindMaker kKindMakers[] = {
    [] { return ObjectPtr(std::make_shared<Book>()); },
    [] { return ObjectPtr(std::make_shared<Periodical>()); },
};

}  // namespace

bool buildsReferenceKind(qint16 whichType) { return whichType >= 0 && whichType < qint16(std::size(kKindMakers)); }

ObjectPtr createReferenceKind(qint16 whichType)
{
    if (!buildsReferenceKind(whichType))
        throw notAvailableYet("reference kinds");
    return kKindMakers[whichType]();
}

}  // namespace quillo::mla

namespace quillo::mla::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

constexpr qint16 kBook = 0;
constexpr qint16 kPeriodical = 1;
constexpr qint16 kReferenceWork = 2;
constexpr qint16 kWebPage = 3;
constexpr qint16 kEmail = 4;
constexpr qint16 kUndecided = -1;

constexpr qint16 kPageTemplate = 6;
constexpr qint32 kUnderlined = 2;

kwstring::Main2& kindStrings() { return kwstring::instanceFor(context()); }

bool readsAsDate(const QString& text) { return vb::IsDate(Variant(text)); }

// The caller's page template; a missing entry is the caller's subscript
// error, a template without `isPage` its 438.
std::shared_ptr<reference::IPageTemplate> pageTemplate(const QList<ObjectPtr>& outputTemplates)
{
    if (kPageTemplate >= outputTemplates.size())
        throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
    return requiredAs<reference::IPageTemplate>(outputTemplates.at(kPageTemplate), "isPage");
}

}  // namespace

void InitializeCitationTemplate(const ObjectPtr& theCitationOutputTemplate, bool useAuthor, bool titleIsQuoted)
{
    trap(context(), kModule, "InitializeCitationTemplate", {{"useAuthor", useAuthor}, {"titleIsQuoted", titleIsQuoted}},
         [&] {
             // useWebsiteWhenNoAuthorAndDate, journalCentric and PSEPR keep
             // the template's defaults.
             requiredAs<reference::IOutputTemplateCitation>(theCitationOutputTemplate)
                 ->Reset({
                     .SEPAR = QStringLiteral(" "),
                     .useNoDate = false,
                     .volPrefix = QStringLiteral("vol."),
                     .useAuthorOrPeriodicalTitle = useAuthor,
                     .useTitle = true,
                     .titleIsQuoted = titleIsQuoted,
                     .useEmailKey = QString(),
                 });
         });
}

bool ReferenceIsInFormatType(const QString& str, qint32 decoratedType, const QList<ObjectPtr>&)
{
    return trap(context(), kModule, "ReferenceIsInFormatType", {{"str", str}, {"decoratedType", decoratedType}}, [&] {
        if (decoratedType == kUnderlined)
            return true;
        return str.contains(QStringLiteral(". Print.")) || str.contains(QStringLiteral(". Web."));
    });
}

bool firstItalicizedInBookIsTitle(const QString&) { return false; }

qint16 GetReferenceType(const QString& entry, const QString& title, const QList<ObjectPtr>& outputTemplates)
{
    return trap(context(), kModule, "GetReferenceType", {{"entry", entry}, {"title", title}}, [&]() -> qint16 {
        qint16 kind = kBook;
        if (ReferenceTypeHasDistinguisingFeature(entry, kind))
            return kind;
        if (distinguishedByColon(outputTemplates, entry, kind))
            return kind;
        if (isWebsite(entry))
            return kWebPage;
        if (distinguishedByPeriodAfterTitle(entry, title, kind))
            return kind;
        return kUndecided;
    });
}

bool ReferenceTypeHasDistinguisingFeature(const QString& entry, qint16& theModelType)
{
    struct MarkerGroup {
        QStringList markers;
        qint16 kind;
    };
    // Tried in this order; any marker of a group decides, found in any case,
    // also inside words.
    static const QList<MarkerGroup> groups = {
        {{"trans.", "comp.", "n.p.", "n.d.", ". Ed.", ", ed.", "vol."}, kBook},
        {{"+", "(", "Journal", "Magazine"}, kPeriodical},
        {{"vers."}, kWebPage},
        {{"online posting", "e-mail to"}, kEmail},
        {{"Encyclop", "Dictionary", "Atlas"}, kReferenceWork},
    };
    return trap(context(), kModule, "ReferenceTypeHasDistinguisingFeature", {{"entry", entry}}, [&] {
        for (const MarkerGroup& group : groups) {
            for (const QString& marker : group.markers) {
                if (kindStrings().hasString(entry, marker)) {
                    theModelType = group.kind;
                    return true;
                }
            }
        }
        return false;
    });
}

bool distinguishedByColon(const QList<ObjectPtr>& outputTemplates, QString str, qint16& theModelType)
{
    return trap(context(), kModule, "distinguishedByColon", {{"str", str}}, [&] {
        // A book's colon stands between place and publisher (then a comma
        // and the year), a periodical's before its pages.
        if (!str.contains(QLatin1Char(':')))
            return false;
        kindStrings().removeBefore(str, QStringLiteral(":"));
        while (str.startsWith(QLatin1Char(' ')))
            str.remove(0, 1);
        qsizetype index = vb::InStr(str, QStringLiteral(","));
        const qsizetype index2 = vb::InStr(str, QStringLiteral("."));
        if (index2 > 1 && index2 < index)
            index = index2;
        else if (index < 2)
            return false;
        const QString field = vb::Left(str, index - 1);
        theModelType = pageTemplate(outputTemplates)->isPage(field) ? kPeriodical : kBook;
        return true;
    });
}

bool isWebsite(QString str)
{
    return trap(context(), kModule, "isWebsite", {{"str", str}}, [&] {
        kindStrings().removeAfter(str, QStringLiteral("<"), true);
        const QStringList words = kindStrings().parseString(str, QStringLiteral(","), -1).values();
        if (words.size() < 3)
            return false;
        if (readsAsDate(words.last()) && readsAsDate(words.at(words.size() - 3)))
            return true;
        if (str.contains(QStringLiteral("Ed."))) {
            kindStrings().removeBefore(str, QStringLiteral("Ed."));
            kindStrings().removeBefore(str, QStringLiteral("."));
        } else {
            kindStrings().removeBefore(str, QStringLiteral("."));
        }
        const qsizetype first = vb::InStr(str, QStringLiteral("."));
        const qsizetype index = first > 0 ? vb::InStr(first + 1, str, QStringLiteral(".")) : 0;
        if (index == 0)
            return false;
        if (!readsAsDate(vb::Left(str, index - 1)))
            return false;
        str = vb::Mid(str, index);
        if (readsAsDate(str))
            return true;
        kindStrings().removeBefore(str, QStringLiteral("."));
        return readsAsDate(str);
    });
}

bool distinguishedByPeriodAfterTitle(const QString& str, const QString& decoratedStr, qint16& theModelType)
{
    return trap(context(), kModule, "distinguishedByPeriodAfterTitle", {{"str", str}, {"decoratedStr", decoratedStr}},
                [&] {
                    if (decoratedStr.isEmpty())
                        return false;
                    if (!kindStrings().hasString(str, QStringLiteral(".")))
                        return false;
                    // A book's title ends with a period, a periodical's is
                    // followed by its volume.
                    const qsizetype after = vb::InStr(str, decoratedStr) + decoratedStr.size();
                    theModelType = vb::Mid(str, after, 1) == QLatin1String(".") ? kBook : kPeriodical;
                    return true;
                });
}

}  // namespace quillo::mla::FormatterImplementation
