// Reading the paper parameters from a formatted document or from the style's
// metadata, and storing them back into the document and the user settings.
#include "paper/params/PaperParams.h"

#include "helpers/word/StyleMetadata.h"
#include "paper/params/WordAndDocumentValues.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"

namespace quillo::paper {

namespace {

const Module kModule("PaperParams");

float metaMargin(const std::shared_ptr<Dictionary>& meta, const char* key)
{
    return marginFromText(metadata::entryText(meta, Variant(QString::fromLatin1(key))));
}

}  // namespace

// ---- Reading -----------------------------------------------------------------------

bool PaperParams::reset(QString& formatType)
{
    Frame f(context(), kModule, "reset", {{"formatType", formatType}}, this);
    bool result = false;
    f.run([&] {
        if (svc::documentsCount() == 0)
            return;
        // A style that is not installed has no settings to read: the paper
        // keeps an installed one, and the caller learns which.
        if (!formatType.isEmpty() && !svc::styleInstalled(formatType)) {
            const QString missing = formatType;
            formatType = installedFormatInPlaceOf();
            tellStyleNotInstalled(missing, formatType);
            if (formatType.isEmpty())
                return;
        }
        const qint32 id = svc::docId(svc::activeDocument()).toInt();
        if (id == mDocPtr && mFormatType == formatType)
            return;
        mDocPtr = id;
        if (readFromPermanentStorage(formatType)) {
            result = true;
            return;
        }
        const std::shared_ptr<Dictionary> meta = svc::formatMetaData(formatType);
        if (!meta) {
            // No style is installed at all: the record is left as it is,
            // rather than filled with zero margins.
            tellStyleNotInstalled(formatType, QString());
            return;
        }
        result = true;
        const Variant headings = meta->Item(QStringLiteral("headings"));
        Initialize(
            metaMargin(meta, "MarginTop"), metaMargin(meta, "MarginLeft"), metaMargin(meta, "MarginBottom"),
            metaMargin(meta, "MarginRight"), metaMargin(meta, "MarginTopStart"), metaMargin(meta, "MarginLeftPostgrad"),
            mShowOutline, mShowQuickBookmark, metadata::isFalse(meta, metadata::kPageNumberingCentered),
            metadata::isFalse(meta, metadata::kPageNotAtBottom), metadata::isTrue(meta, metadata::kPageCanBeCentered),
            metadata::isTrue(meta, metadata::kPageCanBeAtBottom), headings,
            metadata::isTrue(meta, metadata::kDoubleSpaceReferences), svc::useNumberedReferenceStyle(formatType),
            metadata::isTrue(meta, metadata::kSpaceBeforeReferences),
            metadata::isTrue(meta, metadata::kSpaceAfterReferences),
            metadata::isTrue(meta, metadata::kUpdateTOCWithChapterNames), formatType,
            svc::defaultOutputType(formatType), svc::paperType());
        initializeStyles(metadata::isTrue(meta, metadata::kDoubleSpaceQuotations),
                         metadata::isTrue(meta, metadata::kDoubleSpaceTOC),
                         metadata::isTrue(meta, metadata::kDoubleSpaceCaptions),
                         metadata::isTrue(meta, metadata::kDoubleSpaceTableGrid),
                         metadata::isTrue(meta, metadata::kDoubleSpaceTableNotes),
                         metadata::isTrue(meta, metadata::kCenterFrontMatter),
                         metadata::isTrue(meta, metadata::kFootnoteTextIsTabbed));
    });
    return result;
}

QString PaperParams::installedFormatInPlaceOf()
{
    const qint32 id = svc::docId(svc::activeDocument()).toInt();
    if (id == mDocPtr && svc::styleInstalled(mFormatType))
        return mFormatType;
    return svc::formatType();
}

void PaperParams::tellStyleNotInstalled(const QString& missing, const QString& kept)
{
    // With no style installed at all, one message says so for every name.
    const QString told = kept.isEmpty() ? QString() : missing;
    if (mStylesToldMissing.contains(told))
        return;
    mStylesToldMissing.append(told);
    if (missing.isEmpty())
        svc::message(QStringLiteral("No style guide is installed, so the paper's settings are left as they are."));
    else if (kept.isEmpty())
        svc::message(QStringLiteral("The style \"%1\" is not installed, and no other style guide is installed, so the "
                                    "paper's settings are left as they are.")
                         .arg(missing));
    else
        svc::message(QStringLiteral("The style \"%1\" is not installed, so the paper keeps the style \"%2\".")
                         .arg(missing, kept));
}

bool PaperParams::readFromPermanentStorage(QString& formatType)
{
    Frame f(context(), kModule, "readFromPermanentStorage", {{"formatType", formatType}}, this);
    bool result = false;
    f.run([&] {
        const QString stored = svc::formatTypeFromDocument();
        if (stored.isEmpty() || stored != formatType)
            return;
        // Only a paper stores its record: a document whose references were
        // inserted before it was set up names their style but keeps Word's
        // plain styles, which are not the paper's settings.
        if (svc::documentValue(QStringLiteral("PaperType")).isEmpty())
            return;
        const word::PageSetupPtr setup = svc::activeDocument()->PageSetup();
        const float top = float(setup->TopMargin());
        const float left = float(setup->LeftMargin());
        const float bottom = float(setup->BottomMargin());
        const float right = float(setup->RightMargin());
        const bool showOutline = svc::booleanUserValue(QStringLiteral("ShowOutline"));
        const bool showBookmark = svc::booleanUserValue(QStringLiteral("ShowBookmark"));
        const bool pageUpperRight = svc::booleanDocumentValue(QStringLiteral("PageUpperRight"));
        const bool pageBottomCenter = svc::booleanDocumentValue(QStringLiteral("PageBottomCenter"));
        const std::shared_ptr<Dictionary> meta = svc::formatMetaData(formatType);
        const bool canBeCentered = metadata::isTrue(meta, metadata::kPageCanBeCentered);
        const bool canBeAtBottom = metadata::isTrue(meta, metadata::kPageCanBeAtBottom);
        const bool chapterPrefixes = metadata::isTrue(meta, metadata::kUpdateTOCWithChapterNames);
        const StringArray headings = currentHeadings();
        const bool doubleSpaced = IsDoubleSpaced(QStringLiteral("Bibliographic Reference"));
        const bool numbered = bibliographyIsNumbered();
        const bool spaceBefore = bibliographyIsSpaceBefore();
        const bool spaceAfter = bibliographyIsSpaceAfter();
        // The stored output type, so that storing the record again never
        // switches the paper's output type; the format's default when none.
        const QString outputType = svc::outputType();
        Initialize(top, left, bottom, right, top, left, showOutline, showBookmark, pageUpperRight, pageBottomCenter,
                   canBeCentered, canBeAtBottom, Variant(headings), doubleSpaced, numbered, spaceBefore, spaceAfter,
                   chapterPrefixes, svc::formatType(), outputType, svc::paperType());
        initializeStyles(IsDoubleSpaced(QStringLiteral("Quotation")), IsDoubleSpaced(QStringLiteral("-20")),
                         IsDoubleSpaced(QStringLiteral("-35")), IsDoubleSpaced(QStringLiteral("Table Format")),
                         IsDoubleSpaced(QStringLiteral("Table Note")), IsCentered(QStringLiteral("Front Matter")),
                         isTabbed(QStringLiteral("-30")));
        result = true;
    });
    return result;
}

StringArray PaperParams::currentHeadings()
{
    Frame f(context(), kModule, "currentHeadings[Get]", {}, this);
    StringArray result;
    f.run([&] {
        InitializeMetadata();
        StringArray headings(4);
        for (int i = 0; i <= 4; ++i)
            headings(i) = getHeadingSettings(mHeadingNames[i]);
        result = headings;
    });
    return result;
}

bool PaperParams::bibliographyIsSpaceBefore()
{
    Frame f(context(), kModule, "bibliographyIsSpaceBefore[Get]", {}, this);
    bool result = false;
    f.run([&] {
        const QString name = QStringLiteral("Bibliographic Reference");
        if (hasStyle(name))
            result = must(Style(name))->ParagraphFormat()->SpaceBefore() > 0;
    });
    return result;
}

bool PaperParams::bibliographyIsSpaceAfter()
{
    Frame f(context(), kModule, "bibliographyIsSpaceAfter[Get]", {}, this);
    bool result = false;
    f.run([&] {
        const QString name = QStringLiteral("Bibliographic Reference");
        if (hasStyle(name))
            result = must(Style(name))->ParagraphFormat()->SpaceAfter() > 0;
    });
    return result;
}

// ---- Storing -----------------------------------------------------------------------

void PaperParams::writeToPermanentStorage(bool updateDocument)
{
    Frame f(context(), kModule, "writeToPermanentStorage", {{"updateDocument", updateDocument}}, this);
    f.run([&] { svc::setFormatType(mFormatType); }) && f.run([&] { svc::setOutputType(mOutputType); }) &&
        f.run([&] { svc::setPaperType(mPaperType); }) && f.run([&] {
            if (!updateDocument) {
                UpdateStylesToCurrentFormat(false);
                return;
            }
            // The page numbers and margins compare the record with the
            // position and margins stored by the previous run, so they
            // run before those are stored again below.
            UpdatePageNumberPosition();
            UpdateMargins();
            AddQuilloPaperStyles(
                false, VariantArray::fromList({QStringLiteral("Bibliographic Reference"), QStringLiteral("Paragraph"),
                                               QStringLiteral("Quotation"), QStringLiteral("Front Matter")}));
            UpdateStylesToCurrentFormat(false);
            InitializeMetadata();
            for (int index = 0; index <= 5; ++index)
                svc::setDocumentValue(mMarginKeyLookup[index], marginText(mMargins(index)));
        }) &&
        f.run([&] {
            svc::setBooleanUserValue(QStringLiteral("ShowOutline"), mShowOutline);
            svc::setBooleanUserValue(QStringLiteral("ShowBookmark"), mShowQuickBookmark);
        }) &&
        f.run([&] {
            svc::setBooleanDocumentValue(QStringLiteral("PageUpperRight"), mPageAtRight);
            svc::setBooleanDocumentValue(QStringLiteral("PageBottomCenter"), mPageAtBottom);
        });
}

}  // namespace quillo::paper
