// The drop handler's import: a drop's or the clipboard's references, split
// into lines, each line's piece of the decorated form cut off and its title
// taken, handed back to the caller (or, in the shortened mode, parsed by the
// current model); a paste in another style parsed in that style.
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/dialogs/Dialogs.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/paste/DragDropHandler.h"
#include "references/paste/IImportController.h"
#include "services/properties/Properties.h"
#include "services/string/KwString.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>

namespace quillo::reference {

namespace {

const Module kModule("DragDropHandler");

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

const QString kCrLf = QStringLiteral("\r\n");
const QString kFormatTypeKey = QStringLiteral("FormatType");
// The decorated piece of a reference ends with its last this many characters.
constexpr qsizetype kSuffixLength = 7;
// The rest of the decorated text is found again by this many characters.
constexpr qsizetype kRestProbeLength = 20;
// The tags that may interrupt a reference's last characters in its HTML.
const QString kDecorationTags[] = {QStringLiteral("<em>"), QStringLiteral("</em>"), QStringLiteral("<i>"),
                                   QStringLiteral("</i>"), QStringLiteral("<u>"),   QStringLiteral("</u>")};

properties::IMain2& settingsStore()
{
    auto store = CommonPropertyFunctions::properties(context());
    if (!store)
        throw Error::objectNotSet(kModule.name());
    return *store;
}

}  // namespace

// ---- Reading a drop and the clipboard ---------------------------------------

void DragDropHandler::HandleDragDrop(const QMimeData* Data, const ImportedEntrySink& takeEntry)
{
    Frame f(context(), kModule, "HandleDragDrop", {}, this);
    QString plainText;
    QString decoratedStr;
    qint16 strType = kPlainTextFormat;
    f.locals({{"plainText", plainText}, {"decoratedStr", decoratedStr}, {"strType", strType}});
    f.run([&] { readDroppedData(Data, plainText, decoratedStr, strType); }) &&
        f.run([&] { ProcessDragDrop(plainText, decoratedStr, strType, false, takeEntry); });
}

void DragDropHandler::readDroppedData(const QMimeData* Data, QString& plainText, QString& decoratedStr, qint16& strType)
{
    trap(context(), kModule, "readDroppedData", {}, this, [&] {
        m_cDrag.setSource(Data);
        plainText = m_cDrag.StringData(kPlainTextFormat);
        strType = kHtmlFormat;
        decoratedStr = m_cDrag.StringData(kHtmlFormat);
        if (!decoratedStr.isEmpty())
            decoratedStr = htmlOfTextAndRuns(decoratedStr);
        if (decoratedStr.isEmpty()) {
            strType = kRichTextFormat;
            decoratedStr = m_cDrag.StringData(kRichTextFormat);
            if (decoratedStr.isEmpty())
                strType = kPlainTextFormat;
        }
    });
}

void DragDropHandler::ProcessClipboardPaste(const ImportedEntrySink& takeEntry)
{
    Frame f(context(), kModule, "ProcessClipboardPaste", {}, this);
    QString plainText;
    QString decoratedStr;
    qint16 strType = kPlainTextFormat;
    f.locals({{"plainText", plainText}, {"decoratedStr", decoratedStr}, {"strType", strType}});
    f.run([&] { readOpenClipboard(plainText, decoratedStr, strType); }) &&
        f.run([&] { m_cClip.ClipboardClose(true); }) && f.run([&] {
            // The clipboard's text once more on its own, that of its HTML
            // where it holds HTML alone; a failure leaves it empty.
            if (plainText.isEmpty())
                resumeNext([&] { plainText = cCustomDragAndDrop().StringData(kPlainTextFormat); });
        }) &&
        f.run([&] { ProcessDragDrop(plainText, decoratedStr, strType, false, takeEntry); });
}

void DragDropHandler::readOpenClipboard(QString& plainText, QString& decoratedStr, qint16& strType)
{
    trap(context(), kModule, "readOpenClipboard", {}, this, [&] {
        if (!m_cClip.ClipboardOpen(importForm().hWnd(), true))
            return;
        plainText = getClipboardText(m_cClip, kPlainTextFormat, strType);
        decoratedStr = getClipboardText(m_cClip, kHtmlFormat, strType);
        if (!decoratedStr.isEmpty())
            decoratedStr = htmlOfTextAndRuns(decoratedStr);
        if (decoratedStr.isEmpty())
            decoratedStr = getClipboardText(m_cClip, kRichTextFormat, strType);
    });
}

QString DragDropHandler::getClipboardText(cCustomClipboard& cClip, qint16 clipboardType, qint16& strType)
{
    return trap(context(), kModule, "getClipboardText", {{"clipboardType", clipboardType}, {"strType", strType}}, this,
                [&]() -> QString {
                    if (!cClip.IsDataAvailableForFormat(clipboardType))
                        return {};
                    QString text;
                    cClip.GetTextData(clipboardType, text);
                    strType = clipboardType;
                    return clipboardType == kPlainTextFormat ? withWindowsLineEnds(text) : text;
                });
}

// ---- The import ---------------------------------------------------------------

IFormattedStringPtr DragDropHandler::ProcessDragDrop(QString& Text, QString& decoratedStr, qint16 theType,
                                                     bool returnShortenedString, const ImportedEntrySink& takeEntry)
{
    Frame f(context(), kModule, "ProcessDragDrop",
            {{"Text", Text},
             {"decoratedStr", decoratedStr},
             {"theType", theType},
             {"returnShortenedString", returnShortenedString}},
            this);
    IFormattedStringPtr result;
    StringArray references;
    QString oldFormatType;
    qint32 originalReferenceIndex = 0;
    bool accepted = false;
    bool restored = false;
    f.locals({{"oldFormatType", oldFormatType}, {"originalReferenceIndex", originalReferenceIndex}});
    // A switched import puts the old style back however it ends.
    const auto restoreOnFailure = qScopeGuard([&] {
        if (!restored && !oldFormatType.isEmpty())
            RestoreOldFormatType(oldFormatType, originalReferenceIndex);
    });

    // 1 to 3. The text trimmed; nothing happens for an empty or an overlong one.
    f.run([&] { Text = strings().superTrim(strings().removeDelimiters(Text, kwstring::prefixOnly)); }) && f.run([&] {
        if (Text.isEmpty())
            return;
        if (Text.size() >= kMaxImportLength) {
            host::msgBox(kTooManyReferencesMessage, host::vbOKOnly | host::vbExclamation, productName());
            return;
        }
        accepted = true;
    });
    if (!accepted)
        return nullptr;

    f.run([&] { references = strings().parseString(Text, kCrLf, -1); }) && f.run([&] {
        const qint32 first = references.lBound();
        const qint32 last = references.uBound();
        const bool addToDatabase = last > first;
        IImportController& theController = importController();
        for (qint32 i = first; i <= last; ++i) {
            QString& reference = references(i);
            cleanupReference(reference);
            QString title = getDecoratedStr(reference, decoratedStr);
            QString subTitle;
            const qint32 theFontType = decoratedType(title, subTitle, reference, theType);
            if (i == first)
                oldFormatType = cacheOldFormatType(reference, theFontType);
            const bool changedFormatType = !oldFormatType.isEmpty();
            theController.exchangeTitleSubtitle(reference, title, subTitle);
            const qint32 referenceIndex = theController.GetReferenceType(reference, title, subTitle, changedFormatType);
            if (i == first)
                originalReferenceIndex = referenceIndex;
            const QString previousAuthor = theController.model()->author();
            if (changedFormatType)
                ChangeFormatType(referenceIndex);
            if (returnShortenedString) {
                if (!formattedStr)
                    formattedStr = std::make_shared<FormattedString>();
                formattedStr->Reset();
                const std::shared_ptr<IImportModel> model = theController.model();
                model->SynchronizeToText(previousAuthor, reference, title, subTitle, false);
                IFormattedStringPtr shortened = formattedStr;
                QString noPage;
                model->toShortenedReferenceString(shortened, nullptr, noPage, false);
                result = formattedStr;
            } else {
                // The caller takes the entry while the style it was
                // recognised in is still current.
                if (!takeEntry)
                    throw Error::objectNotSet(kModule.name());
                ImportedEntry entry{reference,      title,         subTitle, referenceIndex,
                                    previousAuthor, addToDatabase, i == last};
                takeEntry(entry);
            }
        }
    }) &&
        f.run([&] {
            restored = true;
            RestoreOldFormatType(oldFormatType, originalReferenceIndex);
        }) &&
        f.run([&] {
            if (returnShortenedString)
                importController().ResetModel(false, false);
        }) &&
        f.run([&] { importForm().updatePreviewPanes(true, true); });
    return returnShortenedString ? result : nullptr;
}

QString DragDropHandler::getDecoratedStr(const QString& reference, QString& decoratedStr)
{
    return trap(context(), kModule, "getDecoratedStr", {{"reference", reference}, {"decoratedStr", decoratedStr}}, this,
                [&]() -> QString {
                    if (decoratedStr.isEmpty())
                        return {};
                    // 1, 2. The reference's last characters, as they stand in the
                    // decorated text.
                    const QString suffix = reference.right(kSuffixLength);
                    qsizetype index = decoratedStr.indexOf(suffix);
                    if (index >= 0) {
                        const QString piece = decoratedStr.left(index + kSuffixLength);
                        decoratedStr = decoratedStr.mid(index + kSuffixLength);
                        return piece;
                    }
                    // 3. Tags interrupt them: the rest after them in the text without
                    // those tags (from the eighth character when they are not there
                    // either).
                    QString temp = decoratedStr;
                    for (const QString& tag : kDecorationTags)
                        temp = strings().FastReplace(temp, tag, QString());
                    index = temp.indexOf(suffix);
                    temp = temp.mid(index + kSuffixLength);
                    // 4. The piece runs up to where that rest begins. Nothing left
                    // after the reference: the piece is the whole text. The rest not
                    // found (its first characters interrupted by tags too): no piece.
                    QString piece;
                    if (temp.isEmpty()) {
                        piece = decoratedStr;
                    } else {
                        index = decoratedStr.indexOf(temp.left(kRestProbeLength));
                        if (index >= 0)
                            piece = decoratedStr.left(index);
                    }
                    decoratedStr = temp;
                    return piece;
                });
}

void DragDropHandler::cleanupReference(QString& str)
{
    trap(context(), kModule, "cleanupReference", {{"str", str}}, this,
         [&] { str = removeNumberPrefix(strings().trimSpaces(str)); });
}

QString DragDropHandler::removeNumberPrefix(const QString& str)
{
    return trap(context(), kModule, "removeNumberPrefix", {{"str", str}}, this, [&]() -> QString {
        const StringArray words = strings().parseString(str, QStringLiteral("."), 2);
        if (vb::IsNumeric(Variant(words(0))))
            return words(1);
        return str;
    });
}

// ---- A paste in another style ---------------------------------------------------

QString DragDropHandler::cacheOldFormatType(const QString& Text, qint32 decoratedType)
{
    return trap(context(), kModule, "cacheOldFormatType", {{"Text", Text}, {"decoratedType", decoratedType}}, this,
                [&]() -> QString {
                    oldUserFormatType.reset();
                    const QString newFormatType = importController().GetFormatType(Text, decoratedType);
                    if (newFormatType.isEmpty())
                        return {};
                    const QString current = CommonPropertyFunctions::formatType(context());
                    if (newFormatType == current)
                        return {};
                    // A document without a style of its own takes the user's
                    // default too: that one is put back as well.
                    if (CommonPropertyFunctions::formatTypeFromDocument(context()).isEmpty())
                        oldUserFormatType = settingsStore().GlobalUserValue(kFormatTypeKey);
                    CommonPropertyFunctions::setFormatType(context(), newFormatType);
                    return current;
                });
}

void DragDropHandler::ChangeFormatType(qint32 referenceIndex)
{
    Frame f(context(), kModule, "ChangeFormatType", {{"referenceIndex", referenceIndex}}, this);
    f.run([&] { importController().ChangeFormatType(referenceIndex); }) &&
        f.run([&] { importForm().ToggleFormatDependentWidgets(); });
}

void DragDropHandler::RestoreOldFormatType(const QString& oldFormatType, qint32 referenceIndex)
{
    Frame f(context(), kModule, "RestoreOldFormatType",
            {{"oldFormatType", oldFormatType}, {"referenceIndex", referenceIndex}}, this);
    if (oldFormatType.isEmpty())
        return;
    f.run([&] { CommonPropertyFunctions::setFormatType(context(), oldFormatType); }) && f.run([&] {
        if (const std::optional<QString> userValue = std::exchange(oldUserFormatType, std::nullopt))
            settingsStore().setGlobalUserValue(kFormatTypeKey, *userValue);
    }) &&
        f.run([&] { ChangeFormatType(referenceIndex); });
}

}  // namespace quillo::reference
