#include "paper/builder/KwPPage.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "paper/params/PaperParams.h"
#include "paper/builder/Library.h"
#include "paper/builder/StyleSource.h"
#include "platform/automation/RequiredAs.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/DocumentProperty.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/TablesOfContents.h"
#include "platform/word/om/TabStops.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"

namespace quillo::builder {

namespace {

const Module kModule("KwPPage");

const QChar CR(0x000D);
const QString CRLF = QStringLiteral("\r\n");
const QString kHintPersona = QStringLiteral("Professor Marlow");

// The thirteen built-in hint texts, by number.
const char16_t* const kHintTexts[] = {
    u"As you introduce the problem, help the reader understand the importance of the problem to you and to others in "
    u"the world.",
    u"Some of the reasons why a problem might be important include there is a gap in the literature related to the "
    u"problem, the problem impacts others in significant ways and the problem is personally troubling. If you choose "
    u"the last one, make sure you describe how the problem influences you.",
    u"This is the section where you look at what others have written about the problem. Make sure you cite authors "
    u"when you write about their ideas. Many students simply summarize what others have said. Feel free to interact "
    u"critically with other sources and to contrast sources with each other. It is in this rigorous integration of "
    u"external sources that you will sometimes discover novel insights.",
    u"Here is where you get to introduce your proposed solution to the problem based on what you discovered in the "
    u"literature. In some fields, you would call this your hypothesis. Make sure that your purpose or hypothesis flows "
    u"naturally out of the preceding discussion. In fact, a good writing practice is to prepare the reader for your "
    u"statement of the purpose (or hypothesis) by hinting at it the previous sections without explicitly stating it. "
    u"You can do this by asking leading questions or posing dilemmas that cry out for the solution that you propose "
    u"here.",
    u"The important thing to remember here is that your description in the Method\u2019s section should help the "
    u"reader determine the reliability and validity of your results. In addition, you should give enough detail so "
    u"that someone else could replicate your methods.",
    u"One of the challenges of communicating research results is to make appropriate generalizations. To a large "
    u"degree, your sample population determines the generalizability of your results. Be careful not to make sweeping "
    u"generalizations beyond the scope of your sample population. For example, if your sample population is made up of "
    u"university students, use caution when trying to extend the findings to those outside a university context.",
    u"Make sure you describe your sampling procedures with enough detail so that others can replicate your study.",
    u"Be careful in using the word \"significant,\" especially when you are describing a quantitative study. In these "
    u"types of studies, the word \"significant\" is typically used to describe a correlation that is statistically "
    u"significant. I often use the word \"important\" instead of \"significant\" when I am discussing important "
    u"findings in a quantitative study that are not statistically significant.",
    u"Statistical software is great for generating accurate and insightful results. However, make sure that you "
    u"understand all the measures that you report because someone might ask you about the meaning of the measures in "
    u"your study.",
    u"Most universities have some type of ethics review board that must approve any research involving subjects "
    u"(humans and animals). Make sure you check your university's policies before starting a study of this kind.",
    u"For technical descriptions of experimental manipulations or interventions, it is generally acceptable to use "
    u"abbreviations for measures used. For example, you could say that the weightlifter lifted 120 kg for 10 sec (see "
    u"underlined abbreviations).",
    u"Make sure that you include any results that do not support your hypothesis (in addition to the ones that do). "
    u"Your primary role is to generate valid and reliable insights, not to support your hypothesis.",
    u"After you have given a concise summary of your findings, compare and contrast your findings with what you found "
    u"in the literature. It is usually acceptable to draw inferences from your research. One way of doing this is to "
    u"ask questions about what might lay beyond the scope of your research.",
};

// PaperParams.Style(styleName): the paper library's parameters object, or
// another object that hands out styles the same way.
word::StylePtr paperStyle(const ObjectPtr& paperParams, const QString& styleName)
{
    if (!paperParams)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    if (auto params = std::dynamic_pointer_cast<paper::PaperParams>(paperParams))
        return params->Style(styleName);
    auto source =
        requiredAs<IStyleSource>(paperParams, CastErrors::alike(CastError::NotSupported, kLibraryName, "Style"));
    return source->Style(styleName);
}

qint16 toInteger(const QString& text) { return convertTo<qint16>(Variant(text)); }

// Adds a field at the selection and leaves the insertion point behind it.
word::FieldPtr addFieldAtSelection(int type, const QString& text, bool preserveFormatting)
{
    auto sel = shared::selection();
    auto field = sel->Fields()->Add(sel->Range(), type, text, preserveFormatting);
    const int behind = field->end() + 1;
    auto after = shared::selection();
    after->SetRange(behind, behind);
    return field;
}

}  // namespace

KwPPage::KwPPage() : instructions(1, 25) {}

KwPPage::~KwPPage()
{
    if (!mInitialized)
        return;
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { shared::terminateProperties(); });
    f.run([&] { shared::terminateWord(); });
}

void KwPPage::dumpModuleVariables(DumpVariables& d) const
{
    StringArray texts(1, instructions.uBound());
    for (qint32 i = 1; i <= instructions.uBound(); ++i)
        texts(i) = instructions(i).text();
    d(QStringLiteral("instructions"), texts);
    d(QStringLiteral("instructionsPointer"), instructionsPointer);
    d(QStringLiteral("mSkip"), mSkip);
    d(QStringLiteral("mSuppressPageBreak"), mSuppressPageBreak);
    d(QStringLiteral("mInitialized"), mInitialized);
}

void KwPPage::Initialize(host::HostApplication* word, const ObjectPtr& theProperties)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    f.run([&] { shared::setProperties(theProperties); }) && f.run([&] { shared::initializeWord(word); }) &&
        f.run([&] { mInitialized = true; });
}

void KwPPage::skipProcessing() { mSkip = true; }
void KwPPage::suppressPageBreak() { mSuppressPageBreak = true; }

void KwPPage::addInstruction(PageOp op, const QString& param, qint16 index)
{
    const qint32 instruction = qint32(op);
    Frame f(context(), kModule, "addInstruction", {{"instruction", instruction}, {"param", param}, {"index", index}},
            this);
    f.run([&] {
        const PageInstruction text{op, param};
        if (index == -1) {
            if (instructionsPointer == 32767)
                throw Error::overflow(QString::fromLatin1(kLibraryName));
            instructions(qint32(instructionsPointer) + 1) = text;  // a free position always waits
            ++instructionsPointer;
            if (instructionsPointer % 25 == 0)
                instructions.reDimPreserve(1, instructions.uBound() + 25);
        } else {
            instructions(index) = text;  // error 9 outside the storage
        }
    });
}

void KwPPage::addStyle(const QString& Style) { addInstruction(PageOp::Style, Style, -1); }
void KwPPage::addBookmark(const QString& bookmarkName) { addInstruction(PageOp::Bookmark, bookmarkName, -1); }
void KwPPage::addText(const QString& Text, qint16 index) { addInstruction(PageOp::Text, Text, index); }
void KwPPage::addHyperLink(const QString& Text, const QString& link, qint16 index)
{
    addInstruction(PageOp::Hyperlink, Text + QStringLiteral("^^^") + link, index);
}
void KwPPage::addAlignment(qint16 whichType) { addInstruction(PageOp::Alignment, QString::number(whichType), -1); }
void KwPPage::addOneClick(const QString& Text) { addInstruction(PageOp::ClickToType, Text, -1); }
void KwPPage::addPageBreak() { addInstruction(PageOp::PageBreak, QString(), -1); }
void KwPPage::footnoteStart() { addInstruction(PageOp::FootnoteStart, QString(), -1); }
void KwPPage::footnoteEnd() { addInstruction(PageOp::FootnoteEnd, QString(), -1); }

void KwPPage::addCarriageReturns(qint16 repeat, qint16 index)
{
    Frame f(context(), kModule, "addCarriageReturns", {{"repeat", repeat}, {"index", index}}, this);
    QString text;
    if (f.run([&] {
            if (repeat < 0)
                throw Error::invalidProcedureCall(QString::fromLatin1(kLibraryName));
            text = QString(repeat, CR);
        }))
        addInstruction(PageOp::Text, text, index);
}

void KwPPage::AddEditingHint(qint16 editingHintId)
{
    addInstruction(PageOp::EditingHint, QString::number(editingHintId), -1);
}
void KwPPage::addDate() { addInstruction(PageOp::Year, QString(), -1); }
void KwPPage::addTextBold(const QString& Text) { addInstruction(PageOp::BoldText, Text, -1); }
void KwPPage::addTextPlain(const QString& Text) { addInstruction(PageOp::PlainText, Text, -1); }
void KwPPage::addTOC(qint16 whichType) { addInstruction(PageOp::Contents, QString::number(whichType), -1); }
void KwPPage::addTabStop() { addInstruction(PageOp::RightTab, QString(), -1); }
void KwPPage::AddAutoNumber(const QString& tag) { addInstruction(PageOp::CaptionNumber, tag, -1); }
void KwPPage::suppressCarriageReturn() { addInstruction(PageOp::NoClosingParagraph, QString(), -1); }
void KwPPage::removeNumbers() { addInstruction(PageOp::NoNumbering, QString(), -1); }

void KwPPage::AddCenteredParagraph(const QString& Text, bool partHeading)
{
    if (partHeading) {
        addStyle(QStringLiteral("-2"));
    } else {
        addStyle(QStringLiteral("-1"));
        addAlignment(0);
    }
    addText(Text + CRLF);
    addAlignment(1);
}

void KwPPage::AddSection(const QString& heading, const QString& Text, const QString& styleName)
{
    AddCenteredParagraph(heading, true);
    addStyle(styleName);
    addOneClick(Text);
}

void KwPPage::AddCaption(const QString& enumType)
{
    addStyle(QStringLiteral("-35"));
    addText(enumType + QLatin1Char(' '));
    AddAutoNumber(enumType);
    if (enumType.startsWith(QLatin1Char('F'), Qt::CaseSensitive))
        addText(QStringLiteral(". DELETE ME: Sample figure caption") + CRLF);
    else
        addText(QStringLiteral(". DELETE ME: Sample table caption") + CRLF);
    addStyle(QStringLiteral("Paragraph"));
}

bool KwPPage::Buildable() const { return instructionsPointer != 0 && !mSkip; }

// ---- Editing hints --------------------------------------------------------

QString KwPPage::editingHints(qint32 whichHint)
{
    Frame f(context(), kModule, "editingHints[Get]", {{"whichHint", whichHint}}, this);
    QString text;
    f.run([&] {
        if (!hints.hasStorage()) {
            QList<QString> all;
            for (const char16_t* h : kHintTexts)
                all << QString::fromUtf16(h);
            hints = StringArray::fromList(all);
        }
        text = hints(whichHint);
    });
    return text;
}

void KwPPage::AddEditingHintImpl(const QString& editingURL, QString& hint, QString& productNameForFirstHint,
                                 qint16 index)
{
    Frame f(context(), kModule, "AddEditingHintImpl", {{"editingURL", editingURL}, {"hint", hint}, {"index", index}},
            this);
    f.run([&] {
        if (!productNameForFirstHint.isEmpty()) {
            hint = hint + QStringLiteral("  Make sure you \"Delete Hints from Professor Marlow\" from the ") +
                   productNameForFirstHint + QStringLiteral(" menu before you hand in your paper!");
            productNameForFirstHint.clear();
        }
        if (index == -1) {
            addCarriageReturns(1);
            addText(QStringLiteral("Hint from "));
            addHyperLink(kHintPersona, editingURL);
            addText(QStringLiteral(": ") + hint);
            return;
        }
        instructions.reDimPreserve(1, instructions.uBound() + 4);
        for (qint32 p = instructionsPointer; p >= index; --p)
            instructions(p + 3) = instructions(p);
        instructionsPointer = qint16(instructionsPointer + 3);
        addCarriageReturns(1, index);
        addText(QStringLiteral("Hint from "), qint16(index + 1));
        addHyperLink(kHintPersona, editingURL, qint16(index + 2));
        addText(QStringLiteral(": ") + hint, qint16(index + 3));
    });
}

// ---- Build ------------------------------------------------------------------

bool KwPPage::build(bool& hasPreviousBreak, bool insertSectionBreak, const ObjectPtr& PaperParams)
{
    QString noProduct;
    return build(hasPreviousBreak, insertSectionBreak, PaperParams, QString(), QString(), noProduct);
}

bool KwPPage::build(bool& hasPreviousBreak, bool insertSectionBreak, const ObjectPtr& PaperParams,
                    const QString& editingURL, const QString& sectionHint, QString& productNameForFirstHint)
{
    Frame f(context(), kModule, "build",
            {{"hasPreviousBreak", hasPreviousBreak},
             {"insertSectionBreak", insertSectionBreak},
             {"editingURL", editingURL},
             {"sectionHint", sectionHint}},
            this);
    bool result = false;
    const bool hasEditingHint = !sectionHint.isEmpty();
    bool suppressClosing = false;
    f.run([&] {
        if (mSuppressPageBreak && Buildable())
            removeClosingBlankBefore();
    });
    f.run([&] {
        if (hasEditingHint && sectionHint != QLatin1String(kHasEditingHint)) {
            QString hint = sectionHint;
            AddEditingHintImpl(editingURL, hint, productNameForFirstHint, -1);
        }
    });
    if (f.left() || !Buildable())
        return false;
    if (!mSuppressPageBreak)
        insertPageBreak(hasPreviousBreak, insertSectionBreak);
    result = true;
    // Expansions of hint instructions raise the count on the way: every
    // position up to the final count is processed once.
    for (qint16 i = 1; i <= instructionsPointer && !f.left(); ++i) {
        f.run([&] {
            const PageInstruction instruction = instructions(i);
            qint16 next = i;
            perform(i, instruction, PaperParams, editingURL, hasEditingHint, productNameForFirstHint, suppressClosing,
                    next);
            i = next;
        });
    }
    if (f.left())
        return result;
    f.run([&] {
        if (suppressClosing)
            return;
        const int start = shared::selection()->Start();
        shared::selection()->TypeParagraph();
        shared::selection()->setStyle(paperStyle(PaperParams, QStringLiteral("Paragraph")));
        shared::selection()->TypeText(QStringLiteral(" "));
        if (start == boldEnd)
            shared::activeDocument()->Range(start, shared::selection()->Start())->Font()->setBold(0);
    });
    return result;
}

void KwPPage::perform(qint16 i, const PageInstruction& instruction, const ObjectPtr& PaperParams,
                      const QString& editingURL, bool hasEditingHint, QString& productNameForFirstHint,
                      bool& suppressClosing, qint16& next)
{
    const QString& param = instruction.param;
    auto sel = shared::selection();
    const int pendingBoldEnd = boldEnd;
    boldEnd = -1;
    if (instruction.op == PageOp::Text)
        boldEnd = pendingBoldEnd;
    switch (instruction.op) {
    case PageOp::Text: {
        QString text = param;
        if (text == QLatin1String(kAuthorMarker)) {
            text = shared::activeDocument()->BuiltInDocumentProperties(QStringLiteral("Author"))->Value();
            // A document without an author still names the author's place
            // (a copyright line must not end in "by ").
            if (text.isEmpty())
                text = QStringLiteral("Author");
        }
        const int start = sel->Start();
        sel->TypeText(text);
        if (start == boldEnd)
            shared::activeDocument()->Range(start, shared::selection()->Start())->Font()->setBold(0);
        boldEnd = -1;
        break;
    }
    case PageOp::ClickToType:
        addFieldAtSelection(word::wdFieldEmpty, oneClickCode(param), false);
        break;
    case PageOp::Style:
        sel->setStyle(paperStyle(PaperParams, param));
        break;
    case PageOp::Bookmark:
        shared::activeDocument()->Bookmarks()->Add(param, sel->Range());
        break;
    case PageOp::Alignment:
        switch (toInteger(param)) {
        case 0:
            sel->ParagraphFormat()->setAlignment(word::wdAlignParagraphCenter);
            break;
        case 1:
            sel->ParagraphFormat()->setAlignment(word::wdAlignParagraphLeft);
            break;
        case 2:
            sel->ParagraphFormat()->setAlignment(word::wdAlignParagraphRight);
            break;
        default:
            break;
        }
        break;
    case PageOp::Year: {
        auto dateField = addFieldAtSelection(word::wdFieldDate, QStringLiteral("DATE  \\@ \"yyyy\" "), true);
        dateField->Unlink();
        break;
    }
    case PageOp::BoldText: {
        // Bold on for the text, off behind it. The engine keeps no
        // formatting for an empty insertion point, so the text is made bold
        // once typed, and text typed right behind it is made plain again.
        const int start = sel->Start();
        sel->TypeText(param);
        boldEnd = shared::selection()->Start();
        shared::activeDocument()->Range(start, boldEnd)->Font()->setBold(1);
        break;
    }
    case PageOp::PlainText: {
        const int start = sel->Start();
        sel->TypeText(param);
        shared::activeDocument()->Range(start, shared::selection()->Start())->Font()->setBold(0);
        break;
    }
    case PageOp::Hyperlink: {
        const qsizetype at = param.indexOf(QStringLiteral("^^^"));
        const QString text = at < 0 ? param : param.left(at);
        const QString address = at < 0 ? QString() : param.mid(at + 3).section(QStringLiteral("^^^"), 0, 0);
        const int start = sel->Start();
        sel->TypeText(text);
        auto doc = shared::activeDocument();
        doc->Hyperlinks()->Add(doc->Range(start, shared::selection()->Start()), address);
        break;
    }
    case PageOp::Contents:
        switch (toInteger(param)) {
        case 0:
            addTOCImpl(false, QStringLiteral("\\u \\o \"1-4\""));
            break;
        case 1:
            addTOCImpl(true, QStringLiteral("\\c \"Fig.\""));
            break;
        case 2:
            addTOCImpl(true, QStringLiteral("\\c \"Figure\""));
            break;
        case 3:
            addTOCImpl(true, QStringLiteral("\\c \"Table\""));
            break;
        case 4:
            addTOCImpl(true, QStringLiteral("\\c \"TABLE\""));
            break;
        default:
            break;
        }
        break;
    case PageOp::PageBreak: {
        // A break behind text ends that text's paragraph first: what follows
        // the break (a chapter heading) starts a paragraph of its own, and a
        // style set there does not reach back over the text before it.
        const int at = sel->Start();
        if (at > sel->Paragraphs()->Item(1)->Range()->Start())
            sel->TypeParagraph();
        sel->InsertBreak(word::wdPageBreak);
        break;
    }
    case PageOp::RightTab:
        sel->ParagraphFormat()->TabStops()->Add(
            CommonWordInteractionFunctions::GetRightMarginInPoints(sel->Sections()->First()->PageSetup()), 2, 0);
        break;
    case PageOp::CaptionNumber:
        addFieldAtSelection(word::wdFieldSequence, param, false);
        break;
    case PageOp::FootnoteStart:
        footnote = shared::activeDocument()->Footnotes()->Add(sel->Range(), QStringLiteral("*"));
        break;
    case PageOp::FootnoteEnd:
        if (!footnote)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        footnote->Reference()->Select();
        footnote.reset();
        shared::selection()->MoveRight();
        break;
    case PageOp::NoClosingParagraph:
        suppressClosing = true;
        break;
    case PageOp::NoNumbering:
        sel->Range()->ListFormat()->RemoveNumbers();
        break;
    case PageOp::EditingHint:
        if (hasEditingHint) {
            QString hint = editingHints(toInteger(param));
            AddEditingHintImpl(editingURL, hint, productNameForFirstHint, i);
            next = qint16(i - 1);
        }
        break;
    default:
        break;
    }
}

void KwPPage::removeClosingBlankBefore()
{
    // A page closes with a paragraph that holds one blank. A page that runs
    // on from it (no break) starts in that paragraph: the blank goes, so
    // that the page's heading is "Method", not " Method".
    auto sel = shared::selection();
    const int at = sel->Start();
    if (at != sel->End() || at - 1 != sel->Paragraphs()->Item(1)->Range()->Start())
        return;
    if (shared::activeDocument()->Range(at - 1, at)->Text() == QLatin1String(" "))
        sel->TypeBackspace();
}

void KwPPage::insertPageBreak(bool& hasPreviousPage, bool insertSectionBreak)
{
    Frame f(context(), kModule, "insertPageBreak", {{"hasPreviousPage", hasPreviousPage}}, this);
    f.run([&] {
        if (!hasPreviousPage) {
            hasPreviousPage = true;
            return;
        }
        auto sel = shared::selection();
        if (insertSectionBreak) {
            sel->InsertBreak(word::wdSectionBreakNextPage);
            return;
        }
        // A break behind the text of the page before (its closing blank)
        // ends that text's paragraph: the page's first paragraph (a list
        // heading) is a paragraph of its own, whose style every word
        // processor reads, not the rest of a paragraph split by the break.
        const bool behindText = sel->Start() > sel->Paragraphs()->Item(1)->Range()->Start();
        sel->InsertBreak(word::wdPageBreak);
        if (behindText)
            sel->TypeParagraph();
    });
}

void KwPPage::addTOCImpl(bool tablesOfFigures, const QString& formatStr)
{
    Frame f(context(), kModule, "addTOCImpl", {{"formatStr", formatStr}}, this);
    f.run([&] {
        auto doc = shared::activeDocument();
        if (tablesOfFigures)
            doc->TablesOfFigures()->setFormat(0);
        else
            doc->TablesOfContents()->setFormat(0);
        addFieldAtSelection(-1, QStringLiteral("TOC \\h \\z ") + formatStr, true);
        // Every table of the collection gets dot leaders.
        if (tablesOfFigures) {
            auto tables = doc->TablesOfFigures();
            for (int k = 1; k <= tables->Count(); ++k)
                tables->Item(k)->setTabLeader(1);
        } else {
            auto tables = doc->TablesOfContents();
            for (int k = 1; k <= tables->Count(); ++k)
                tables->Item(k)->setTabLeader(1);
        }
    });
}

}  // namespace quillo::builder
