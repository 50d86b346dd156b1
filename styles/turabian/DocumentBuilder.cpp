#include "styles/turabian/DocumentBuilder.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "platform/automation/VbText.h"
#include "styles/interface/Main2.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/TableComprehensive.h"

namespace quillo::turabian::DocumentBuilder {

namespace {

DocumentPtr& paramsSlot()
{
    static DocumentPtr slot;
    return slot;
}

void dumpModule(LibraryContext&, DumpVariables& d) { d(QStringLiteral("params"), ObjectPtr(paramsSlot())); }
const Module kModule("DocumentBuilder", dumpModule);

const QString CRLF = QStringLiteral("\r\n");
const QString TAB = QStringLiteral("\t");

DocumentPtr requiredParams()
{
    if (!paramsSlot())
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return paramsSlot();
}

// The page every page procedure works on: error 91 when there is none.
void requirePage(const PagePtr& page)
{
    if (!page)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
}

// Adds a section and hands each of its pages, in index order, to the page
// procedure of the index.
void addPages(const std::shared_ptr<builder::KwPSection>& section, std::initializer_list<void (*)(const PagePtr&)> adders)
{
    for (auto adder : adders)
        adder(section->addPage());
}

}  // namespace

DocumentPtr params() { return paramsSlot(); }

PagePtr pageOf(const ObjectPtr& object)
{
    if (!object)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    auto page = std::dynamic_pointer_cast<builder::KwPPage>(object);
    if (!page)
        throw Error::notSupported(QStringLiteral("addStyle"), QString::fromLatin1(kLibraryName));
    return page;
}

// ---- The paper sequence -------------------------------------------------------

void InitializeBuilder(const ObjectPtr& theParam, styles::Main2&)
{
    Frame f(context(), kModule, "InitializeBuilder");
    f.run([&] {
        auto document = std::dynamic_pointer_cast<builder::KwPDocument>(theParam);
        if (!document)
            throw Error(theParam ? 438 : 91,
                        theParam ? QStringLiteral("Object doesn't support this property or method")
                                 : QStringLiteral("Object variable or With block variable not set"),
                        QString::fromLatin1(kLibraryName));
        paramsSlot() = document;
    });
    f.run([&] { AddBeforeTOCMetadata(requiredParams()); });
    f.run([&] { AddBeforeIntroMetadata(requiredParams()); });
    f.run([&] { AddIntroMetadata(requiredParams()); });
    f.run([&] { AddAfterIntroMetadata(requiredParams()); });
    paramsSlot().reset();
}

void AddBeforeTOCMetadata(const DocumentPtr& builder)
{
    Frame f(context(), kModule, "AddBeforeTOCMetadata");
    f.run([&] {
        auto section = builder->AddSection(0, 4, false, false, false, false, false);
        addPages(section, {AddTitlePage, AddBlankPage, AddCopyrightPage, AddDedicationPage, AddEpigraphPage});
    });
}

void AddBeforeIntroMetadata(const DocumentPtr& builder)
{
    Frame f(context(), kModule, "AddBeforeIntroMetadata");
    f.run([&] {
        auto section = builder->AddSection(5, 13, false);
        addPages(section, {AddTOCPage, AddFiguresPage, AddTablesPage, AddPrefacePage, AddAcknowledgementsPage,
                           AddAbbreviationsPage, AddGlossaryPage, AddEditorialPage, AddAbstractPage});
    });
}

void AddIntroMetadata(const DocumentPtr& builder)
{
    Frame f(context(), kModule, "AddIntroMetadata");
    f.run([&] {
        auto section = builder->AddSection(14, 14, true, true, true);
        addPages(section, {AddIntroductionPage});
    });
}

void AddAfterIntroMetadata(const DocumentPtr& builder)
{
    Frame f(context(), kModule, "AddAfterIntroMetadata");
    f.run([&] {
        auto section = builder->AddSection(15, 18, true, true, false, true, false, true);
        addPages(section, {AddIllustrationsPage, AddAppendixPage, AddBibliographyPage, AddEndnotesPage});
    });
}

// ---- Title page ------------------------------------------------------------------

QString titlePrompt(const QString& key)
{
    static const QHash<QString, QString> prompts = {
        {QStringLiteral("Author"), QStringLiteral("The primary author(s) of this paper")},
        {QStringLiteral("College"), QStringLiteral("The college which grants this degree")},
        {QStringLiteral("Title"), QStringLiteral("The title of your paper")},
        {QStringLiteral("Degree"), QStringLiteral("The degree this paper is being written for")},
        {QStringLiteral("Course Code"), QStringLiteral("Course code number")},
        {QStringLiteral("Department"), QStringLiteral("The department which grants your degree")},
        {QStringLiteral("Faculty"), QStringLiteral("The faculty which grants your degree")},
        {QStringLiteral("City, State"), QStringLiteral("City, State")},
        {QStringLiteral("Journal"), QStringLiteral("The journal you are submitting this article for")},
        {QStringLiteral("Editor"), QStringLiteral("The editor of this article")},
        {QStringLiteral("Research Institution"), QStringLiteral("The name of your research institution")},
    };
    return prompts.value(key);
}

void AddTitlePage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTitlePage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("Front Matter"));
        page->addCarriageReturns(1);
        const qint16 paperType = requiredParams()->PaperType();
        if (paperType == 0)
            AddTitlePageTermPaper(page);
        else if (paperType == 3)
            AddTitlePageJournalArticle(page);
        else
            AddTitlePagePostGrad(page, paperType == 1);
    });
}

void AddTitlePageLine(const PagePtr& page, const QString& key, bool doUCase)
{
    Frame f(context(), kModule, "AddTitlePageLine");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        QString value;
        if (key == QLatin1String("Submission Date"))
            value = vb::Format(Variant(vb::Date()), QStringLiteral("mmmm d, yyyy"));
        else if (key == QLatin1String("Convocation"))
            value = vb::Format(Variant(vb::Date()), QStringLiteral("mmmm yyyy"));
        else
            value = requiredParams()->UserConfigurationValue(key);
        if (!value.isEmpty()) {
            page->addText(doUCase ? vb::UCase(value) : value);
            return;
        }
        const QString prompt = titlePrompt(key);
        page->addOneClick(QLatin1Char('[') + (doUCase ? vb::UCase(prompt) : prompt) + QLatin1Char(']'));
        page->addCarriageReturns(1);
    });
}

void AddTitlePageTermPaper(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTitlePageTermPaper");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addCarriageReturns(6);
        AddTitlePageLine(page, QStringLiteral("Title"), true);
        page->addCarriageReturns(7);
        AddTitlePageLine(page, QStringLiteral("Author"), false);
        page->addCarriageReturns(1);
        AddTitlePageLine(page, QStringLiteral("Course Code"), false);
        page->addCarriageReturns(1);
        AddTitlePageLine(page, QStringLiteral("Submission Date"), false);
    });
}

void AddTitlePageJournalArticle(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTitlePageJournalArticle");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        AddTitlePageLine(page, QStringLiteral("Journal"), true);
        page->addCarriageReturns(2);
        AddTitlePageLine(page, QStringLiteral("Title"), true);
        page->addText(CRLF + CRLF + QStringLiteral("A JOURNAL ARTICLE SUBMITTED TO ") + CRLF);
        AddTitlePageLine(page, QStringLiteral("Editor"), true);
        page->addCarriageReturns(5);
        page->addText(QStringLiteral("BY") + CRLF);
        AddTitlePageLine(page, QStringLiteral("Author"), true);
        page->addCarriageReturns(1);
        AddTitlePageLine(page, QStringLiteral("Research Institution"), true);
        page->addCarriageReturns(2);
        AddTitlePageLine(page, QStringLiteral("Submission Date"), true);
    });
}

void AddTitlePagePostGrad(const PagePtr& page, bool isThesis)
{
    Frame f(context(), kModule, "AddTitlePagePostGrad");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        AddTitlePageLine(page, QStringLiteral("College"), true);
        page->addCarriageReturns(2);
        AddTitlePageLine(page, QStringLiteral("Title"), true);
        page->addCarriageReturns(2);
        page->addText(isThesis ? QStringLiteral("A THESIS SUBMITTED TO") : QStringLiteral("A DISSERTATION SUBMITTED TO"));
        page->addCarriageReturns(1);
        page->addText(QStringLiteral("THE FACULTY OF "));
        AddTitlePageLine(page, QStringLiteral("Faculty"), true);
        page->addText(CRLF + QStringLiteral("IN CANDIDACY FOR THE DEGREE OF") + CRLF);
        AddTitlePageLine(page, QStringLiteral("Degree"), true);
        page->addCarriageReturns(2);
        page->addText(QStringLiteral("DEPARTMENT OF "));
        AddTitlePageLine(page, QStringLiteral("Department"), true);
        page->addCarriageReturns(3);
        page->addText(QStringLiteral("BY") + CRLF);
        AddTitlePageLine(page, QStringLiteral("Author"), true);
        page->addCarriageReturns(2);
        AddTitlePageLine(page, QStringLiteral("City, State"), true);
        page->addCarriageReturns(1);
        AddTitlePageLine(page, QStringLiteral("Convocation"), true);
    });
}

// ---- Front matter ----------------------------------------------------------------

void AddBlankPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddBlankPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        // With the copyright notice chosen too, the notice takes the blank
        // page's place after the title page.
        if (requiredParams()->part(2))
            page->skipProcessing();
        else
            page->addCarriageReturns(1);
    });
}

void AddCopyrightPage(const PagePtr& page)
{
    qint16 numReturns = 0;
    Frame f(context(), kModule, "AddCopyrightPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        switch (requiredParams()->PaperType()) {
        case 0:
            numReturns = 24;
            break;
        case 3:
            numReturns = 23;
            break;
        default:
            numReturns = 19;
            break;
        }
        page->addCarriageReturns(numReturns);
        page->addText(QStringLiteral("Copyright \u00A9 "));
        page->addDate();
        page->addText(QStringLiteral(" by "));
        // The document's author (the word "Author" when the document names
        // none).
        page->addText(QString::fromLatin1(builder::kAuthorMarker));
        page->addText(CRLF + QStringLiteral("All rights reserved."));
    });
}

void AddDedicationPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddDedicationPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addCarriageReturns(1);
        page->addAlignment(0);
        page->addText(QStringLiteral("To "));
        page->addOneClick(QStringLiteral("Dedication: Enter the first name of the person to whom you are dedicating this work to"));
        page->addCarriageReturns(1);
    });
}

void AddEpigraphPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddEpigraphPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addCarriageReturns(6);
        page->addAlignment(0);
        page->addOneClick(QStringLiteral("Epigraph: Enter your quotation here without quotation marks."));
        page->addCarriageReturns(1);
        page->addAlignment(2);
        page->addOneClick(QStringLiteral("Enter the author's name, the title of the work, and, if you wish, the date of the quotation."));
        page->addCarriageReturns(1);
        page->addOneClick(QStringLiteral("Delete this line: Precede the date by an em dash (or two hyphens). (Turabian A.2.1)"));
    });
}

void AddTOCPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTOCPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("Front Matter"));
        page->addTextBold(QStringLiteral("CONTENTS"));
        page->addCarriageReturns(2);
        page->addAlignment(1);
        page->addTOC(0);
    });
}

void addTableHeading(const PagePtr& page, const QString& caption, const QString& heading, qint16 whichType)
{
    Frame f(context(), kModule, "addTableHeading");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddCenteredParagraph(heading, true);
        page->addStyle(QStringLiteral("-1"));
        page->addText(caption);
        page->addTabStop();
        page->addText(TAB + QStringLiteral("Page"));
        page->addCarriageReturns(1);
        page->addTOC(whichType);
    });
}

void AddFiguresPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddFiguresPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        addTableHeading(page, QStringLiteral("Figure"), QStringLiteral("FIGURES"), kListOfFigures);
    });
}

void AddTablesPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTablesPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        addTableHeading(page, QStringLiteral("Table"), QStringLiteral("TABLES"), kListOfTables);
    });
}

void AddPrefacePage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddPrefacePage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("PREFACE"),
                         QStringLiteral("Explain the motivation for the study, its background, scope, and purpose (Turabian A.2.1)."));
    });
}

void AddAcknowledgementsPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddAcknowledgementsPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("ACKNOWLEDGEMENTS"), QStringLiteral("Read, and then delete the following instructions:"));
        page->addOneClick(QStringLiteral("Thank those who supported your research, or provided special assistance (such as"));
        page->addOneClick(QStringLiteral("consultation on technical matters or aid in securing special equipment and source materials)."));
        page->addOneClick(QStringLiteral("If your only acknowledgements are for routine help by an advisor or a committee,"));
        page->addOneClick(QStringLiteral("include them in the preface or omit them entirely (Turabian A.2.1)."));
    });
}

void AddAbbreviationsPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddAbbreviationsPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("ABBREVIATIONS"), QStringLiteral("Read, and then delete the following instructions:"));
        page->addOneClick(QStringLiteral("1) Include abbreviations for sources cited frequently or for organizations that are not widely known."));
        page->addCarriageReturns(1);
        page->addOneClick(QStringLiteral("2) Items are arranged alphabetically by the abbreviation, not by the spelled-out term."));
        page->addCarriageReturns(1);
        page->addOneClick(QStringLiteral("3) Keep half an inch of space between the longest abbreviation in the first column and"));
        page->addCarriageReturns(1);
        page->addOneClick(QStringLiteral("the first word in the second column (Turabian A.2.1)."));
        page->addCarriageReturns(1);
        page->addStyle(QStringLiteral("Abbreviation"));
        page->addText(QStringLiteral("LADHWMT") + TAB +
                      QStringLiteral("Long Abbreviation that Demonstrates How to Wrap Multiple Lines according to Turabian") + CRLF +
                      QStringLiteral("SLA") + TAB + QStringLiteral("Single Line Abbreviation") + CRLF);
    });
}

void AddGlossaryPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddGlossaryPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("GLOSSARY"), QStringLiteral("Read, and then delete the following instructions:"));
        page->addOneClick(QStringLiteral("- Define or translate technical or foreign terms and phrases in alphabetical order."));
        page->addOneClick(QStringLiteral("- If you are free to choose, put it in the front matter if readers must know the definitions"));
        page->addOneClick(QStringLiteral("before they begin reading.  Otherwise, put it in the back matter."));
        page->addOneClick(QStringLiteral("- Use a terminating period for all definitions if any of them is longer than a word or phrase."));
        page->addOneClick(QStringLiteral("- Otherwise, omit the terminating period for all definitions. (Turabian A.2.1)"));
        page->addCarriageReturns(1);
        page->addOneClick(QStringLiteral("Examples:"));
        page->addCarriageReturns(1);
        page->addStyle(QStringLiteral("Glossary"));
        page->addTextBold(QStringLiteral("Long phrase."));
        page->addText(TAB + QStringLiteral("This is a sample definition that does not fit on one line.  Use a hanging indent in these cases.") + CRLF);
        page->addTextBold(QStringLiteral("Short phrase."));
        page->addText(TAB + QStringLiteral("This is a sample definition that fits on one line.") + CRLF);
    });
}

void AddEditorialPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddEditorialPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("EDITORIAL METHOD"),
                         QStringLiteral("Explain your editorial practice or discuss variant texts (Turabian A.2.1)."));
    });
}

void AddAbstractPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddAbstractPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("ABSTRACT"),
                         QStringLiteral("Briefly summarize the thesis and contents of the paper (Turabian A.2.1)."));
    });
}

// ---- Main text and back matter ---------------------------------------------------

void AddIntroductionPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddIntroductionPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        auto document = requiredParams();
        if (document->part(14)) {
            switch (document->PaperType()) {
            case 0:
                page->AddSection(QStringLiteral("INTRODUCTION"), QStringLiteral("Click here and type your paper."),
                                 QStringLiteral("Paragraph"));
                break;
            case 3:
                page->AddSection(QStringLiteral("INTRODUCTION"), QStringLiteral("Click here and type your article."),
                                 QStringLiteral("Paragraph"));
                break;
            default:
                page->AddSection(QStringLiteral("INTRODUCTION"), QStringLiteral("Read and then delete instructions:"),
                                 QStringLiteral("Paragraph"));
                page->addText(QStringLiteral(
                    "Many thesis and dissertations begin with a section that previews the content and argument of the "
                    "entire paper and is so distinct that the writer separates it from the rest of the paper.  (The "
                    "background of the project and any issues that informed the research should be covered in the "
                    "preface.)... If the substance of your introductory material is not clearly distinct from the "
                    "following chapters, consider incorporating it into your first chapter. (Turabian A.2.2)"));
                page->addPageBreak();
                AddChapter(page);
                break;
            }
        }
        page->addCarriageReturns(1);
        // Sample captions under the labels the lists collect.
        if (document->part(6))
            page->AddCaption(QString::fromLatin1(kFigureLabel));
        if (document->part(7))
            page->AddCaption(QString::fromLatin1(kTableLabel));
    });
}

void AddChapter(const PagePtr& page)
{
    Frame f(context(), kModule, "AddChapter");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("Chapter"));
        page->addText(QStringLiteral("Chapter "));
        page->AddAutoNumber(QStringLiteral("chapter"));
        page->addCarriageReturns(1);
        page->addStyle(QStringLiteral("-2"));
        page->addOneClick(QStringLiteral("Click here in main text and type your chapter title"));
        page->addCarriageReturns(2);
        page->addStyle(QStringLiteral("Paragraph"));
        page->addOneClick(QStringLiteral("Click here and type your chapter"));
    });
}

void AddIllustrationsPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddIllustrationsPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("ILLUSTRATIONS"),
                         QStringLiteral("If your document includes photographs, maps, or similar types of figures that are marginally"));
        page->addCarriageReturns(1);
        page->addOneClick(QStringLiteral("relevant to your topic or too large to put into the text,"));
        page->addOneClick(QStringLiteral("make them the first element in the back matter (Turabian A.2.3)."));
    });
}

void AddAppendixPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddAppendixPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("APPENDIX"),
                         QStringLiteral("Enter related material that is relevant to the text but not suitable for inclusion in it."));
    });
}

void AddBibliographyPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddBibliographyPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("-2"));
        page->addBookmark(QStringLiteral("References"));
        if (requiredParams()->outputType() == QLatin1String("citation"))
            page->addText(QStringLiteral("REFERENCES") + CRLF);
        else
            page->addText(QStringLiteral("BIBLIOGRAPHY") + CRLF);
        page->addStyle(QStringLiteral("Bibliographic Reference"));
        page->addCarriageReturns(1);
        page->addBookmark(QStringLiteral("ReferencesEnd"));
        page->suppressCarriageReturn();
    });
}

void AddEndnotesPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddEndnotesPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("NOTES"),
                         QStringLiteral("Use footnotes instead of endnotes unless specified by your instructor.  (Turabian 1.46)"));
    });
}

// ---- Sample tables -----------------------------------------------------------------

qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips)
{
    Frame f(context(), kModule, "TableFormMetaData[Get]");
    f.run([&] {
        ButtonNames = StringArray::fromList({QStringLiteral("Comprehensive &Example")});
        ButtonTooltips = StringArray::fromList({QStringLiteral(
            "Insert an example that demonstrates all the Turabian rules for tables found in Turabian 26.2, pg 363.")});
    });
    return 0;
}

ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    Frame f(context(), kModule, "TableTemplate[Get]", {{"buttonClickedIndex", buttonClickedIndex}});
    ObjectPtr result;
    f.run([&] { metadata(9) = QStringLiteral("Source:"); });
    f.run([&] { result = std::make_shared<TableComprehensive>(); });
    return result;
}

}  // namespace quillo::turabian::DocumentBuilder
