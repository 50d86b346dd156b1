// Entry parsing and form synchronisation: typed, pasted, dropped and searched
// references become the entry being edited, and the entry form is kept in
// step with it. The style decides what a text means (note or bibliography
// form, title, fields); the model decides which text goes to it, in which
// order, and hands the entry back to the form through the controller.
//
//     QString text = QStringLiteral("________. Another Book. Boston: Press, 1999.");
//     model->SynchronizeToText(QStringLiteral("Writer, Ann"), text, title, subTitle, true);
//     // text: "Writer, Ann. Another Book. Boston: Press, 1999."
#include "common/runtime/CommonLogger.h"
#include "helpers/ui/CommonModelProcessingFunctions.h"
#include "platform/automation/Error.h"
#include "references/Library.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IKwRefModelController.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/ReferenceKind.h"
#include "references/model/KwRefModel.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/record/ModelWrapper.h"
#include "services/string/KwString.h"

#include <limits>

namespace quillo::reference {

namespace {

// A 32-bit number handed on as a 16-bit one: VB's overflow error 6 when it
// does not fit.
qint16 toInt16(qint32 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw Error::overflow(QStringLiteral("KwRefModel"));
    return qint16(value);
}

}  // namespace

void KwRefModel::SynchronizeToText(const QString& previousAuthor, QString& Text, QString& title, QString& subTitle,
                                   bool synchronizeGUI)
{
    trap(context(), kKwRefModelModule, "SynchronizeToText",
         {{"previousAuthor", previousAuthor},
          {"Text", Text},
          {"title", title},
          {"subTitle", subTitle},
          {"synchronizeGUI", synchronizeGUI}},
         this, [&] {
             kwstring::Main2& strings = kwstring::instanceFor(context());
             // 1. The unsaved entry is current, every field back to the kind's
             // default: a field this text does not give must not keep what an
             // earlier paste or typing left in it.
             ResetModel(QString(), false);
             if (!mImplementor || !mFormatterSettings || !mCloningTemplate || !mUnsavedEntry)
                 throw Error::objectNotSet(QStringLiteral("KwRefModel"));
             StringArray defaults;
             mCloningTemplate->getValues(defaults);
             mUnsavedEntry->Initialize(defaults);
             mUnsavedEntry->ClearCachedStrings();
             // 2. A reference list's same-author mark stands for the author of
             // the entry before. An empty mark would match every text.
             const QString prefix = mFormatterSettings->sameAuthorPrefixInReferenceList();
             if (!prefix.isEmpty() && strings.removePrefix2(Text, prefix))
                 Text = previousAuthor + CommonModelProcessingFunctions::removeDoublePeriods(previousAuthor, Text);
             // 3, 4. The author part: what stands before the last occurrence
             // of a known title, less one trailing comma.
             QString authorPart = Text;
             if (!title.isEmpty()) {
                 strings.removeAfter(authorPart, title, true);
                 strings.removePostfix2(authorPart, QStringLiteral(","));
             }
             // 5 to 7. The style reads the form, the title and the fields; a
             // pasted text is never an in-text citation.
             const bool isFootnote = mImplementor->IsFootnoteEntry(authorPart, Text);
             QString titleStr = FindTitle(Text, title, subTitle, isFootnote);
             parseEntry(Text, titleStr, isFootnote, true);
             // A part of a book read from a list entry keeps the range the
             // entry gives in its range box, so that a cited page typed
             // afterwards does not replace it.
             if (!isFootnote && mReferenceType == kindNumber(ReferenceKind::Book) && mCurrentItem)
                 mCurrentItem->movePartRangeOutOfPage();
             // 8.
             if (synchronizeGUI)
                 SynchronizeFieldsWithModel();
         });
}

void KwRefModel::SynchronizeToValues(const StringArray& values)
{
    trap(context(), kKwRefModelModule, "SynchronizeToValues", {}, this, [&] {
        const QString key = ValuesToInternalKey(values);
        if (storedItem(key)) {
            // A reference the document holds: its stored form wins.
            ResetModel(key, false);
        } else {
            ResetModel(QString(), false);
            mCurrentItem->setValues(values);
            // Values from outside the model carry no notes.
            EnforceKwDbPrivacyPolicy();
        }
        SynchronizeFieldsWithModel();
    });
}

QString KwRefModel::author()
{
    return trap(context(), kKwRefModelModule, "author[Get]", {}, this, [&] { return mCurrentItem->author(); });
}

void KwRefModel::SyncGui(QString& author, QString& title)
{
    trap(context(), kKwRefModelModule, "SyncGui", {}, this, [&] {
        author = mCurrentItem->author();
        title = mCurrentItem->title();
        SynchronizeFieldsWithModel();
    });
}

void KwRefModel::widgetChangeHandler(qint16 index, const QString& val)
{
    trap(context(), kKwRefModelModule, "widgetChangeHandler", {{"index", index}, {"val", val}}, this,
         [&] { mCurrentItem->setValue(index, val); });
}

void KwRefModel::rtfChange(QString& Text, QString& titleStr, bool isFootnote)
{
    trap(context(), kKwRefModelModule, "rtfChange",
         {{"Text", Text}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this, [&] {
             // The pane gives the form; an in-text citation of the note pane
             // goes to the citation template. A title the text no longer
             // holds (the entry being typed has none stored, or the edit
             // changed it) is looked for in the text, as in a pasted one.
             QString title = titleStr;
             if (title.isEmpty() || !Text.contains(title, Qt::CaseInsensitive)) {
                 QString found;
                 QString subTitle;
                 title = FindTitle(Text, found, subTitle, isFootnote);
             }
             parseEntry(Text, title, isFootnote, false);
             SynchronizeFieldsWithModel();
         });
}

QString KwRefModel::FindTitle(const QString& Text, QString& title, QString& subTitle, bool isFootnote)
{
    return trap(context(), kKwRefModelModule, "FindTitle",
                {{"Text", Text}, {"title", title}, {"subTitle", subTitle}, {"isFootnote", isFootnote}}, this,
                [&]() -> QString {
                    if (Text.isEmpty())
                        return {};
                    if (!mImplementor)
                        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                    return mImplementor->FindTitleImpl(Text, isFootnote, title, subTitle);
                });
}

void KwRefModel::parseEntry(QString& Text, QString& titleStr, bool isFootnote, bool overrideCitationChecking)
{
    trap(context(), kKwRefModelModule, "parseEntry",
         {{"Text", Text},
          {"titleStr", titleStr},
          {"isFootnote", isFootnote},
          {"overrideCitationChecking", overrideCitationChecking}},
         this, [&] {
             // 1, 2. The caller's text is trimmed; the periods of month
             // abbreviations go from the copy the style reads.
             QString str = preprocessRichTextboxProcessing(Text);
             stripPeriodsFromDates(str, 0);
             if (!mFormatterSettings)
                 throw Error::objectNotSet(QStringLiteral("KwRefModel"));
             if (mFormatterSettings->parseAsCitation(overrideCitationChecking, isFootnote).value_or(false)) {
                 // 3. An in-text citation: the style's citation template reads
                 // it and merges its parts into the current entry.
                 IKwRefModelController& c = modelController();
                 auto citation = mFormatterSettings->CitationOutputTemplate();
                 if (!citation)
                     throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                 citation->Parse(str);
                 const qint16 modelType = toInt16(c.currentModelType());
                 // The controller's default author and multivolume templates.
                 auto authorTemplate = defaultPartTemplate<kAuthorTemplateCode>(c);
                 auto multiVolTemplate = defaultPartTemplate<kMultiVolTemplateCode>(c);
                 if (!authorTemplate || !multiVolTemplate || !mCurrentItem)
                     throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                 // The merge writes into the current entry itself, so the
                 // entry stays the style's data source.
                 citation->MergeFieldsWithModel(*mCurrentItem, modelType, *authorTemplate, *multiVolTemplate);
             } else {
                 // 4. The style's reference object fills its data source, the
                 // current entry.
                 if (!mImplementor)
                     throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                 mImplementor->parseEntry(str, titleStr, isFootnote);
             }
         });
}

bool KwRefModel::SameItalicizedTitle(const QString& Text, QString& decoratedComponent, QString& subTitle)
{
    return trap(context(), kKwRefModelModule, "SameItalicizedTitle",
                {{"Text", Text}, {"decoratedComponent", decoratedComponent}, {"subTitle", subTitle}}, this, [&] {
                    QString titleStr = FindTitle(Text, decoratedComponent, subTitle, true);
                    // An author read as the title is no title.
                    if (titleStr == mCurrentItem->author())
                        titleStr.clear();
                    return titleStr.compare(mCurrentItem->title(), Qt::CaseInsensitive) == 0;
                });
}

void KwRefModel::updateHiddenFields(ModelWrapper& wrapper, const QString& documentName)
{
    trap(context(), kKwRefModelModule, "updateHiddenFields", {{"documentName", documentName}}, this, [&] {
        Log(context(), QStringLiteral("updateHiddenFields"), 0, false, -1);
        if (documentName != kUseOldLocation)
            wrapper.setLocation(documentName);
    });
}

void KwRefModel::SynchronizeFieldsWithModel()
{
    trap(context(), kKwRefModelModule, "SynchronizeFieldsWithModel", {}, this, [&] {
        StringArray values;
        mCurrentItem->getValues(values);
        modelController().SynchronizeFieldsWithModel(values);
    });
}

QString KwRefModel::preprocessRichTextboxProcessing(QString& str)
{
    return trap(context(), kKwRefModelModule, "preprocessRichTextboxProcessing", {{"str", str}}, this, [&] {
        str = kwstring::instanceFor(context()).superTrim(str);
        return str;
    });
}

void KwRefModel::stripPeriodsFromDates(QString& str, qint16 startingIndex)
{
    trap(context(), kKwRefModelModule, "stripPeriodsFromDates", {{"str", str}, {"startingIndex", startingIndex}}, this,
         [&] {
             kwstring::Main2& strings = kwstring::instanceFor(context());
             // Each abbreviation's first occurrence is examined, again after
             // each cut, until one is no word of its own. Nothing before a
             // cut can match afterwards (the occurrence was the first, and no
             // tag holds a blank to span the cut), and a cut changes neither
             // neighbour of a later occurrence, so one pass over the text per
             // abbreviation gives the same cuts.
             for (qint32 i = startingIndex; i <= mDatesWithPeriods.uBound(); ++i) {
                 const QString& tag = mDatesWithPeriods(i);
                 const qint16 tagLength = toInt16(qint32(tag.size()));
                 QString out;
                 qsizetype copied = 0;
                 for (;;) {
                     const qsizetype found = str.indexOf(tag, copied);
                     if (found < 0 || !strings.isStandAloneWord(str, toInt16(qint32(found + 1)), tagLength))
                         break;
                     // Everything up to the tag's last character, its period.
                     out += QStringView(str).mid(copied, found + tagLength - 1 - copied);
                     copied = found + tagLength;
                 }
                 if (copied > 0) {
                     out += QStringView(str).mid(copied);
                     str = out;
                 }
             }
         });
}

}  // namespace quillo::reference
