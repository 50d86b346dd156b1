// Ibid and shortened notes: the questions the note inserter asks the model of
// the current kind before it writes a repeated reference. Does a note in the
// document refer to the current entry, which page does a note cite, and what
// replaces the full note ("Ibid.", "Ibid., 25." or the shortened note).
//
//     QString page;                                  // read from the note when empty
//     IFormattedStringPtr out = std::make_shared<FormattedString>();
//     if (model->toShortenedReferenceString(out, previousNote, page, true))
//         out->toString();                           // "Ibid., 25." or the shortened note
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbText.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/interfaces/IKwRefModelController.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/ReferenceKind.h"
#include "references/model/KwRefModel.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/record/ModelWrapper.h"
#include "services/string/KwString.h"

#include <QRegularExpression>

namespace quillo::reference {

namespace {

const QString kIbid = QStringLiteral("Ibid.");
// mEqualsHasString: no text test; the whole rendered note.
constexpr qint16 kNoTextTest = -2;
constexpr qint16 kRenderedNoteTest = -1;

}  // namespace

QString KwRefModel::extractPageNumberFromFootnote(const word::RangePtr& Range)
{
    return trap(context(), kKwRefModelModule, "extractPageNumberFromFootnote", {}, this, [&]() -> QString {
        if (!Range || !mImplementor)
            throw Error::objectNotSet(QStringLiteral("KwRefModel"));
        QString str = vb::Trim(Range->Text());
        if (str == kIbid)
            return {};
        // The style reads the locator at the end of the note.
        QString page = mImplementor->extractPageNumberFromFootnote(str);
        if (!mCurrentItem->isPage(page))
            return {};
        return page;
    });
}

QString KwRefModel::makeIbid(QString& possiblePage, const word::RangePtr& footnoteRange, bool useModelPage)
{
    return trap(context(), kKwRefModelModule, "makeIbid",
                {{"possiblePage", possiblePage}, {"useModelPage", useModelPage}}, this, [&]() -> QString {
                    const QString Page = mCurrentItem->Page();
                    if (useModelPage && Page.isEmpty())
                        return kIbid;
                    if (possiblePage.isEmpty())
                        possiblePage = extractPageNumberFromFootnote(footnoteRange);
                    possiblePage = vb::Trim(possiblePage);
                    if (Page == possiblePage || !mCurrentItem->isPage(Page))
                        return kIbid;
                    if (useModelPage) {
                        // A page taken from an earlier ibid note keeps its period.
                        if (possiblePage == Page + QLatin1Char('.'))
                            return kIbid;
                        return QStringLiteral("Ibid., ") + Page + QLatin1Char('.');
                    }
                    if (possiblePage.isEmpty())
                        return kIbid;
                    return QStringLiteral("Ibid., ") + possiblePage + QLatin1Char('.');
                });
}

bool KwRefModel::toShortenedReferenceString(IFormattedStringPtr& str, const word::RangePtr& theRange,
                                            QString& possiblePage, bool ibid)
{
    return trap(context(), kKwRefModelModule, "toShortenedReferenceString",
                {{"possiblePage", possiblePage}, {"ibid", ibid}}, this, [&] {
                    if (theRange && !rangeIsSameEntry(theRange))
                        return false;
                    if (!mFormatterSettings || !str)
                        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                    if (ibid && mFormatterSettings->usesIbid()) {
                        str->add(makeIbid(possiblePage, theRange, true), 0);
                        return true;
                    }
                    // A style without ibid notes gets the shortened note.
                    auto shortened = mFormatterSettings->ShortenedReferenceOutputTemplate();
                    if (!shortened || !mImplementor)
                        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                    shortened->ToFormattedString(*str, *mImplementor, *mCurrentItem, true, true);
                    return true;
                });
}

bool KwRefModel::rangeIsSameEntry(const word::RangePtr& theRange)
{
    return trap(context(), kKwRefModelModule, "rangeIsSameEntry", {}, this, [&] {
        if (!theRange)
            throw Error::objectNotSet(QStringLiteral("KwRefModel"));
        QString found;
        QString foundSubTitle;
        // Only the title test of kinds whose titles are italic reads the
        // range's formatting.
        if (mEqualsTitle && mTitleIsItalicized)
            found = CommonWordInteractionFunctions::FindDecoratedComponent(context(), theRange, foundSubTitle);
        return rangeIsSameEntry(theRange, found, foundSubTitle);
    });
}

bool KwRefModel::rangeIsSameEntry(const word::RangePtr& theRange, const QString& found, const QString& foundSubTitle)
{
    return trap(context(), kKwRefModelModule, "rangeIsSameEntry", {}, this, [&] {
        if (!theRange)
            throw Error::objectNotSet(QStringLiteral("KwRefModel"));
        return rangeIsSameEntry(theRange, theRange->Text(), found, foundSubTitle);
    });
}

bool KwRefModel::rangeIsSameEntry(const word::RangePtr& theRange, const QString& rangeText, const QString& found,
                                  const QString& foundSubTitle)
{
    return trap(context(), kKwRefModelModule, "rangeIsSameEntry", {}, this, [&] {
        if (!theRange)
            throw Error::objectNotSet(QStringLiteral("KwRefModel"));
        // The tests run from the cheapest; the first that fails answers.
        const QString Text = vb::Trim(rangeText);
        // The entry's own short note cites it, though its title is short.
        if (isShortNoteOfCurrentEntry(Text))
            return true;
        if (mEqualsTitle) {
            if (mTitleIsItalicized) {
                // One decorated run is the title; of two, the first is the
                // title and the second the subtitle, unless the style reads
                // them the other way round.
                QString decoratedComponent = foundSubTitle;
                QString subTitle = found;
                if (decoratedComponent.isEmpty()) {
                    decoratedComponent = subTitle;
                    subTitle.clear();
                }
                modelController().exchangeTitleSubtitle(rangeText, decoratedComponent, subTitle);
                if (!SameItalicizedTitle(Text, decoratedComponent, subTitle))
                    return false;
            } else {
                QString noDecoration;
                QString noSubTitle;
                const QString title = FindTitle(Text, noDecoration, noSubTitle, true);
                if (title.toLower() != mCurrentItem->title().toLower())
                    return false;
            }
        }
        if (mEqualsAuthor && !textHasSameAuthor(Text))
            return false;
        if (!namesSamePart(Text))
            return false;
        if (mEqualsHasString != kNoTextTest) {
            QString needle;
            if (mEqualsHasString == kRenderedNoteTest) {
                if (!mSameEntryStr)
                    mSameEntryStr = std::make_shared<FormattedString>();
                mSameEntryStr->Reset();
                ToFormattedString(mSameEntryStr, true, QString());
                needle = mSameEntryStr->toString();
            } else {
                needle = mCurrentItem->value(mEqualsHasString);
            }
            // Ignoring case; an empty needle is in any non-empty note.
            if (!kwstring::instanceFor(context()).hasString(Text, needle))
                return false;
        }
        return true;
    });
}

namespace {

// The letters, digits and blanks of a note, each run of blanks one blank:
// the commas, periods and quotation marks the style moves about a title as
// the page goes or stays are gone.
QString withoutMarks(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QChar(0x2019))
            kept += c;
        else if (c.isSpace() && !kept.endsWith(QLatin1Char(' ')))
            kept += QLatin1Char(' ');
    }
    return kept.trimmed();
}

}  // namespace

bool KwRefModel::namesSamePart(const QString& noteText)
{
    return trap(context(), kKwRefModelModule, "namesSamePart", {{"noteText", noteText}}, this, [&] {
        if (mReferenceType != kindNumber(ReferenceKind::Book) || !mCurrentItem)
            return true;
        const QString note = withoutMarks(noteText).toLower();
        auto holds = [&](const QString& part) {
            const QString words = withoutMarks(part).toLower();
            return !words.isEmpty() && note.contains(words);
        };
        const QString part = mCurrentItem->SubWork();
        if (!vb::Trim(part).isEmpty())
            return holds(part);
        const QString title = mCurrentItem->title();
        const VariantArray items = mReferenceItems->Items();
        for (qint32 i = items.lBound(); i <= items.uBound(); ++i) {
            const auto item = std::dynamic_pointer_cast<ModelWrapper>(items(i).object());
            if (item && item->title().compare(title, Qt::CaseInsensitive) == 0 && holds(item->SubWork()))
                return false;
        }
        return true;
    });
}

bool KwRefModel::isShortNoteOfCurrentEntry(const QString& noteText)
{
    return trap(context(), kKwRefModelModule, "isShortNoteOfCurrentEntry", {{"noteText", noteText}}, this, [&] {
        if (!mFormatterSettings || !mImplementor || !mCurrentItem)
            return false;
        auto shortened = mFormatterSettings->ShortenedReferenceOutputTemplate();
        if (!shortened)
            return false;
        auto rendered = std::make_shared<FormattedString>();
        shortened->ToFormattedString(*rendered, *mImplementor, *mCurrentItem, true, true);
        rendered->setPage(QString());
        const QString note = withoutMarks(noteText);
        const QString own = withoutMarks(rendered->toString());
        if (own.isEmpty() || !note.startsWith(own, Qt::CaseInsensitive))
            return false;
        // A page or nothing after it: "442", "22-25", "xiv".
        const QString rest = note.mid(own.size()).trimmed();
        static const QRegularExpression page(QStringLiteral("^[0-9ivxlcdm]+(?: ?[0-9ivxlcdm]+)*$"),
                                             QRegularExpression::CaseInsensitiveOption);
        return rest.isEmpty() || page.match(rest).hasMatch();
    });
}

}  // namespace quillo::reference
