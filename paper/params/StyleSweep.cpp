// Bringing the document's styles in line with the paper parameters: heading
// styles, front matter, quotations, captions, tables, table notes, the
// reference list and footnote text.
#include "paper/params/ListNumbering.h"
#include "paper/params/PaperParams.h"
#include "paper/params/WordAndDocumentValues.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Styles.h"

namespace quillo::paper {

namespace {

const Module kModule("PaperParams");

}  // namespace

// ---- Heading settings --------------------------------------------------------------

QString PaperParams::getHeadingSettings(const QString& styleName)
{
    Frame f(context(), kModule, "getHeadingSettings", {{"styleName", styleName}}, this);
    QString result;
    f.run([&] {
        const word::StylePtr style = must(Style(styleName));
        const auto format = style->ParagraphFormat();
        const auto font = style->Font();
        const bool indented = format->FirstLineIndent() > 0;
        // An indented heading always reads as not centred.
        const bool center = !indented && format->Alignment() == word::wdAlignParagraphCenter;
        const bool bold = font->Bold() != 0;
        const bool italic = font->Italic() != 0;
        const bool underline = font->Underline() == word::wdUnderlineSingle;
        // Double spacing as IsDoubleSpaced reads it (any rule but single), and
        // the extra line as space before: reading back what applying wrote
        // keeps the user's headings when the parameters are stored again.
        const bool doubleSpace = format->LineSpacingRule() != word::wdLineSpaceSingle;
        const bool extraLineBefore = format->SpaceBefore() > 0;
        result = encodeHeading(false, center, indented, bold, italic, underline, doubleSpace, extraLineBefore);
    });
    return result;
}

void PaperParams::UpdateHeadingStyles()
{
    Frame f(context(), kModule, "UpdateHeadingStyles", {}, this);
    // Every step runs with failures skipped; the flags carry over from one
    // level to the next when a level's string is empty or missing.
    bool center = false, indented = false, bold = false, italic = false, underline = false, doubleSpace = false,
         extraLineBefore = false;
    for (int i = 0; i <= 4; ++i) {
        const QString name = mHeadingNames[i];
        resumeNext([&] {
            const QString heading = mHeadings(i);
            decodeHeading(heading, center, indented, bold, italic, underline, doubleSpace, extraLineBefore);
        });
        resumeNext([&] { doubleSpaceStyle(name, doubleSpace); });
        word::StylePtr style;
        resumeNext([&] { style = Style(name); });
        word::ParagraphFormatPtr format;
        word::FontPtr font;
        resumeNext([&] { format = must(style)->ParagraphFormat(); });
        resumeNext([&] { font = must(style)->Font(); });
        resumeNext([&] { must(format)->setSpaceBefore(extraLineBefore ? 12 : 0); });
        resumeNext([&] { must(format)->setSpaceAfter(0); });
        resumeNext([&] { unlinkFromListTemplate(must(style)); });
        resumeNext([&] { must(style)->setNextParagraphStyle(must(Style(QStringLiteral("Paragraph")))->NameLocal()); });
        resumeNext([&] { centerStyle(name, center); });
        resumeNext([&] {
            const double indent = indented ? 36 : 0;
            if (must(format)->FirstLineIndent() != indent)
                format->setFirstLineIndent(indent);
        });
        resumeNext([&] {
            if ((must(font)->Bold() != 0) != bold)
                font->setBold(bold ? -1 : 0);
        });
        resumeNext([&] {
            if ((must(font)->Italic() != 0) != italic)
                font->setItalic(italic ? -1 : 0);
        });
        resumeNext([&] {
            const int wanted = underline ? word::wdUnderlineSingle : word::wdUnderlineNone;
            if (must(font)->Underline() != wanted)
                font->setUnderline(wanted);
        });
    }
}

// ---- The sweep ---------------------------------------------------------------------

void PaperParams::UpdateStylesToCurrentFormat(bool reset)
{
    Frame f(context(), kModule, "UpdateStylesToCurrentFormat", {{"reset", reset}}, this);
    if (reset) {
        resumeNext([&] {
            QString format = svc::formatType();
            this->reset(format);
        });
    }
    resumeNext([&] { AddQuilloPaperStyles(false, VariantArray::fromList({qint32(-1), qint32(-35)})); });
    resumeNext([&] { UpdateHeadingStyles(); });
    resumeNext([&] { centerStyle(QStringLiteral("Front Matter"), mCenterFrontMatter); });
    resumeNext([&] { doubleSpaceStyle(QStringLiteral("Quotation"), mDoubleSpaceQuotations); });
    resumeNext([&] { doubleSpaceStyle(QStringLiteral("-35"), mDoubleSpaceCaptions); });
    resumeNext([&] { doubleSpaceStyle(QStringLiteral("Table Format"), mDoubleSpaceTableGrid); });
    resumeNext([&] { UpdateTableNotesStyle(); });
    resumeNext([&] { updateTOCStyles(); });
    resumeNext([&] { UpdateBibliographyStyle(); });
}

void PaperParams::UpdateBibliographyStyle()
{
    Frame f(context(), kModule, "UpdateBibliographyStyle", {}, this);
    f.run([&] { UpdateBibliographyStyleImpl(); }) && f.run([&] { UpdateFootnoteStyle(); });
}

void PaperParams::UpdateTableNotesStyle()
{
    Frame f(context(), kModule, "UpdateTableNotesStyle", {}, this);
    f.run([&] {
        const word::StylePtr style = Style(QStringLiteral("Table Note"));
        if (!style)
            return;
        const auto format = style->ParagraphFormat();
        if (svc::isWord2002OrLater())
            style->setNoSpaceBetweenParagraphsOfSameStyle(mDoubleSpaceTableNotes);
        if (mDoubleSpaceTableNotes) {
            format->setLineSpacingRule(word::wdLineSpaceAtLeast);
            format->setLineSpacing(16);
            format->setSpaceBefore(0);
            format->setSpaceAfter(0);
        } else {
            format->setLineSpacingRule(word::wdLineSpaceSingle);
            format->setSpaceBefore(3);
            format->setSpaceAfter(5);
        }
    });
}

void PaperParams::UpdateBibliographyStyleImpl()
{
    Frame f(context(), kModule, "UpdateBibliographyStyleImpl", {}, this);
    const QString name = QStringLiteral("Bibliographic Reference");
    f.run([&] {
        doubleSpaceStyle(name, mDoubleSpaceReferences);
        setNumberStyleForBibliographicReference();
        const auto format = must(Style(name))->ParagraphFormat();
        const double indent = mNumberReferences ? double(12.24f) : 36.0;
        format->setLeftIndent(indent);
        format->setFirstLineIndent(-indent);
        format->setSpaceBefore(mSpaceBeforeReferences ? 12 : 0);
        format->setSpaceAfter(mSpaceAfterReferences ? 12 : 0);
    });
}

void PaperParams::UpdateFootnoteStyle()
{
    Frame f(context(), kModule, "UpdateFootnoteStyle", {}, this);
    f.run([&] {
        const auto format = svc::activeDocument()->Styles()->builtin(word::wdStyleFootnoteText)->ParagraphFormat();
        if (mFootnoteTextIsTabbed) {
            format->setFirstLineIndent(36);
            format->setSpaceAfter(10);
            format->setLineSpacingRule(word::wdLineSpaceSingle);
        } else {
            format->setFirstLineIndent(0);
        }
    });
}

}  // namespace quillo::paper
