// The paper's Word styles: the catalogue of the library's own styles and of
// the built-in styles it adjusts, created on demand per document, and the
// setters and tests of their spacing, centring and indents.
#include "paper/params/Constants.h"
#include "paper/params/PaperParams.h"
#include "paper/params/WordAndDocumentValues.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Styles.h"

#include <QRegularExpression>

namespace quillo::paper {

namespace {

const Module kModule("PaperParams");
const Module kConstants("Constants");

// The library's numeric keys are plain signed decimal integers.
bool isNumericKey(const QString& key)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    return number.match(key).hasMatch();
}

word::StylePtr fetchStyle(const QString& key) { return svc::activeDocument()->Styles()->Item(key); }

void SetAsWord2003DefaultFont(const word::FontPtr& font)
{
    font->setName(QStringLiteral("Times New Roman"));
    font->setSize(12);
    font->setColor(word::wdColorAutomatic);
}

}  // namespace

void SetHangingIndent(const word::ParagraphFormatPtr& ParagraphFormat, bool isHanging)
{
    Frame f(context(), kConstants, "SetHangingIndent", {{"isHanging", isHanging}});
    f.run([&] {
        if (isHanging) {
            ParagraphFormat->setLeftIndent(7.2f);
            ParagraphFormat->setFirstLineIndent(-7.2f);
        } else {
            ParagraphFormat->setLeftIndent(0);
            ParagraphFormat->setFirstLineIndent(0);
        }
    });
}

// ---- Look-ups ----------------------------------------------------------------------

std::shared_ptr<Dictionary> PaperParams::getStyleLookup()
{
    Frame f(context(), kModule, "getStyleLookup", {}, this);
    std::shared_ptr<Dictionary> result;
    f.run([&] {
        if (!mDocuments)
            mDocuments = std::make_shared<Dictionary>();
        const word::DocumentPtr doc = svc::activeDocument();
        const QString id = svc::docId(doc);
        if (!mDocuments->Exists(id)) {
            auto lookup = std::make_shared<Dictionary>();
            const word::StylesPtr styles = doc->Styles();
            const int count = styles->Count();
            for (int i = 1; i <= count; ++i)
                lookup->setItem(styles->Item(i)->NameLocal(), qint16(0));
            mDocuments->Add(id, lookup);
        }
        result = std::dynamic_pointer_cast<Dictionary>(mDocuments->Item(id).object());
    });
    return result;
}

bool PaperParams::hasStyle(const QString& str)
{
    Frame f(context(), kModule, "hasStyle", {{"str", str}}, this);
    bool result = false;
    f.run([&] {
        if (svc::documentsCount() == 0)
            return;
        result = getStyleLookup()->Exists(str);
    });
    return result;
}

word::StylePtr PaperParams::Style(const QString& styleName)
{
    Frame f(context(), kModule, "Style[Get]", {{"styleName", styleName}}, this);
    word::StylePtr result;
    f.run([&] {
        if (!hasStyle(styleName))
            AddQuilloPaperStyles(false, VariantArray::fromList({styleName}));
        if (resumeNext([&] { result = fetchStyle(styleName); }))
            return;
        // The lookup lists the style but the document no longer has it (or
        // its creation failed): make it again and fetch it once more.
        AddQuilloPaperStyles(true, VariantArray::fromList({styleName}));
        result = fetchStyle(styleName);
    });
    return result;
}

word::StylePtr PaperParams::getStyleIfItExists(const QString& styleName)
{
    Frame f(context(), kModule, "getStyleIfItExists", {{"styleName", styleName}}, this);
    word::StylePtr result;
    f.run([&] {
        if (svc::documentsCount() == 0)
            return;
        if (isNumericKey(styleName) || hasStyle(styleName))
            result = Style(styleName);
    });
    return result;
}

bool PaperParams::IsCentered(const QString& styleName)
{
    Frame f(context(), kModule, "IsCentered[Get]", {{"styleName", styleName}}, this);
    bool result = false;
    f.run([&] {
        if (const auto style = getStyleIfItExists(styleName))
            result = style->ParagraphFormat()->Alignment() == word::wdAlignParagraphCenter;
    });
    return result;
}

bool PaperParams::IsDoubleSpaced(const QString& styleName)
{
    Frame f(context(), kModule, "IsDoubleSpaced[Get]", {{"styleName", styleName}}, this);
    bool result = false;
    f.run([&] {
        if (const auto style = getStyleIfItExists(styleName))
            result = style->ParagraphFormat()->LineSpacingRule() != word::wdLineSpaceSingle;
    });
    return result;
}

bool PaperParams::isTabbed(const QString& styleName)
{
    Frame f(context(), kModule, "isTabbed[Get]", {{"styleName", styleName}}, this);
    bool result = false;
    f.run([&] {
        if (const auto style = getStyleIfItExists(styleName))
            result = style->ParagraphFormat()->FirstLineIndent() > 0;
    });
    return result;
}

// ---- Setters -----------------------------------------------------------------------

void PaperParams::doubleSpaceStyle(const QString& styleName, bool doubleSpace)
{
    Frame f(context(), kModule, "doubleSpaceStyle", {{"styleName", styleName}, {"doubleSpace", doubleSpace}}, this);
    f.run([&] {
        const word::StylePtr style = Style(styleName);
        if (!style)
            return;
        const auto format = style->ParagraphFormat();
        // Double spacing is "at least 26 points", not Word's own double rule.
        if (doubleSpace) {
            format->setLineSpacingRule(word::wdLineSpaceAtLeast);
            format->setLineSpacing(26);
        } else {
            format->setLineSpacingRule(word::wdLineSpaceSingle);
            format->setLineSpacing(12);
        }
    });
}

void PaperParams::centerStyle(const QString& styleName, bool center)
{
    Frame f(context(), kModule, "centerStyle", {{"styleName", styleName}, {"center", center}}, this);
    f.run([&] {
        const word::StylePtr style = Style(styleName);
        if (!style)
            return;
        const auto format = style->ParagraphFormat();
        const int wanted = center ? word::wdAlignParagraphCenter : word::wdAlignParagraphLeft;
        if (format->Alignment() != wanted)
            format->setAlignment(wanted);
    });
}

void PaperParams::initializeStyles(bool theDoubleSpaceQuotations, bool theDoubleSpaceTOC, bool theDoubleSpaceCaptions,
                                   bool theDoubleSpaceTableGrid, bool theDoubleSpaceTableNotes,
                                   bool theCenterFrontMatter, bool theFootnoteTextIsTabbed)
{
    mDoubleSpaceQuotations = theDoubleSpaceQuotations;
    mDoubleSpaceTOC = theDoubleSpaceTOC;
    mDoubleSpaceCaptions = theDoubleSpaceCaptions;
    mDoubleSpaceTableGrid = theDoubleSpaceTableGrid;
    mDoubleSpaceTableNotes = theDoubleSpaceTableNotes;
    mCenterFrontMatter = theCenterFrontMatter;
    mFootnoteTextIsTabbed = theFootnoteTextIsTabbed;
}

QString PaperParams::NormalStyleName()
{
    Frame f(context(), kModule, "NormalStyleName[Get]", {}, this);
    f.run([&] {
        if (mNormalStyleName.isEmpty())
            mNormalStyleName = svc::activeDocument()->Styles()->builtin(word::wdStyleNormal)->NameLocal();
    });
    return mNormalStyleName;
}

// ---- Creation ----------------------------------------------------------------------

void PaperParams::AddQuilloPaperStyles(bool forceAdd, const VariantArray& elements)
{
    Frame f(context(), kModule, "AddQuilloPaperStyles", {{"forceAdd", forceAdd}}, this);
    f.run([&] {
        const std::shared_ptr<Dictionary> lookup = getStyleLookup();
        if (!lookup || !elements.hasStorage())
            return;
        for (qint32 i = elements.lBound(); i <= elements.uBound(); ++i) {
            const QString styleId = elements(i).toString();
            const bool exists = lookup->Exists(styleId);
            if (exists && !forceAdd)
                continue;
            if (!exists)
                lookup->Add(styleId, qint16(0));
            // From here on a failing statement is skipped: the key stays in
            // the lookup, and Style() repairs a style that was not made.
            if (isNumericKey(styleId)) {
                resumeNext([&] { initBuiltInStyle(vb::CInt(styleId), fetchStyle(styleId)); });
            } else if (styleId == QLatin1String("Numbered Reference CrossReference")) {
                resumeNext([&] {
                    initStyle(styleId, svc::activeDocument()->Styles()->Add(styleId, word::wdStyleTypeCharacter));
                });
            } else {
                resumeNext([&] {
                    initStyle(styleId, svc::activeDocument()->Styles()->Add(styleId, word::wdStyleTypeParagraph));
                });
            }
        }
    });
}

void PaperParams::initStyle(const QString& styleName, const word::StylePtr& style)
{
    Frame f(context(), kModule, "initStyle", {{"styleName", styleName}}, this);
    if (styleName == QLatin1String("Quotation")) {
        f.run([&] { AddQuilloPaperStyles(false, VariantArray::fromList({QStringLiteral("Paragraph")})); });
        // The rest is done statement by statement, failures skipped.
        if (!resumeNext([&] { style->setNextParagraphStyle(QStringLiteral("Paragraph")); })) {
            resumeNext([&] { AddQuilloPaperStyles(true, VariantArray::fromList({QStringLiteral("Paragraph")})); });
            resumeNext([&] { style->setNextParagraphStyle(QStringLiteral("Paragraph")); });
        }
        word::ParagraphFormatPtr format;
        resumeNext([&] { format = style->ParagraphFormat(); });
        resumeNext([&] { must(format)->setAlignment(word::wdAlignParagraphJustify); });
        resumeNext([&] { must(format)->setSpaceAfter(12); });
        resumeNext([&] { must(format)->setSpaceBefore(12); });
        resumeNext([&] { must(format)->setLeftIndent(36); });
        resumeNext([&] { must(format)->setFirstLineIndent(-36); });
        return;
    }
    f.run([&] {
        const auto next = [&](const QString& name) { style->setNextParagraphStyle(name); };
        if (styleName == QLatin1String("Paragraph")) {
            next(styleName);
            const auto format = style->ParagraphFormat();
            format->setFirstLineIndent(36);
            format->setSpaceBefore(0);
            format->setSpaceAfter(0);
        } else if (styleName == QLatin1String("Chapter")) {
            // Its look comes from the heading settings.
        } else if (styleName == QLatin1String("Front Matter") ||
                   styleName == QLatin1String("Bibliographic Reference")) {
            next(styleName);
        } else if (styleName == QLatin1String("Numbered Reference CrossReference")) {
            style->Font()->setSuperscript(-1);
        } else if (styleName == QLatin1String("Glossary") || styleName == QLatin1String("Abbreviation")) {
            const double indent = styleName == QLatin1String("Glossary") ? 36 : 72;
            next(styleName);
            const auto format = style->ParagraphFormat();
            format->setLeftIndent(indent);
            format->setFirstLineIndent(-indent);
            format->setSpaceBefore(12);
        } else if (styleName == QLatin1String("Table Format")) {
            SetHangingIndent(style->ParagraphFormat(), true);
        } else if (styleName == QLatin1String("Table Note")) {
            style->setBaseStyle(NormalStyleName());
            next(styleName);
            style->Font()->setSize(8);
        } else {
            svc::message(QStringLiteral("initStyle ") + styleName + QStringLiteral(" not found!"));
        }
    });
}

void PaperParams::initBuiltInStyle(qint16 styleId, const word::StylePtr& style)
{
    Frame f(context(), kModule, "initBuiltInStyle", {{"styleId", styleId}}, this);
    f.run([&] {
        if (styleId == word::wdStyleNormal) {
            SetAsWord2003DefaultFont(style->Font());
            const auto format = style->ParagraphFormat();
            format->setLineSpacingRule(word::wdLineSpaceAtLeast);
            format->setLineSpacing(26);
            format->setWidowControl(-1);
        } else if (styleId <= -2 && styleId >= -5) {
            SetAsWord2003DefaultFont(style->Font());
            style->ParagraphFormat()->setOutlineLevel(-1 - styleId);
        } else if (styleId == word::wdStyleCaption) {
            SetAsWord2003DefaultFont(style->Font());
            style->Font()->setBold(0);
            style->ParagraphFormat()->setSpaceAfter(0);
        } else if ((styleId <= -20 && styleId >= -23) || styleId == word::wdStyleFootnoteText) {
            // Accepted as they are.
        } else {
            svc::message(QStringLiteral("initBuiltInStyle ") +
                         svc::activeDocument()->Styles()->builtin(styleId)->NameLocal() +
                         QStringLiteral(" not found!"));
        }
    });
}

}  // namespace quillo::paper
