#include "styles/turabian/Pages.h"

#include "common/errortrap/rirProtector.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/Sequence.h"

namespace quillo::turabian::DocumentBuilder {

namespace {

const Module& kModule = builderModule();
const QString CRLF = QStringLiteral("\r\n");
const QString TAB = QStringLiteral("\t");

}  // namespace

void requirePage(const PagePtr& page)
{
    if (!page)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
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
        if (requiredParams()->part(parts::CopyrightNotice))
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
        case styles::paperTypes::TermPaper:
            numReturns = 24;
            break;
        case styles::paperTypes::JournalArticle:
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
        page->addText(QString::fromLatin1(styles::kAuthorMarker));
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
        page->addOneClick(
            QStringLiteral("Dedication: Enter the first name of the person to whom you are dedicating this work to"));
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
        page->addOneClick(QStringLiteral(
            "Enter the author's name, the title of the work, and, if you wish, the date of the quotation."));
        page->addCarriageReturns(1);
        page->addOneClick(
            QStringLiteral("Delete this line: Precede the date by an em dash (or two hyphens). (Turabian A.2.1)"));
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
        page->AddSection(
            QStringLiteral("PREFACE"),
            QStringLiteral(
                "Explain the motivation for the study, its background, scope, and purpose (Turabian A.2.1)."));
    });
}

void AddAcknowledgementsPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddAcknowledgementsPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("ACKNOWLEDGEMENTS"),
                         QStringLiteral("Read, and then delete the following instructions:"));
        page->addOneClick(
            QStringLiteral("Thank those who supported your research, or provided special assistance (such as"));
        page->addOneClick(QStringLiteral(
            "consultation on technical matters or aid in securing special equipment and source materials)."));
        page->addOneClick(
            QStringLiteral("If your only acknowledgements are for routine help by an advisor or a committee,"));
        page->addOneClick(QStringLiteral("include them in the preface or omit them entirely (Turabian A.2.1)."));
    });
}

void AddAbbreviationsPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddAbbreviationsPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("ABBREVIATIONS"),
                         QStringLiteral("Read, and then delete the following instructions:"));
        page->addOneClick(QStringLiteral(
            "1) Include abbreviations for sources cited frequently or for organizations that are not widely known."));
        page->addCarriageReturns(1);
        page->addOneClick(
            QStringLiteral("2) Items are arranged alphabetically by the abbreviation, not by the spelled-out term."));
        page->addCarriageReturns(1);
        page->addOneClick(
            QStringLiteral("3) Keep half an inch of space between the longest abbreviation in the first column and"));
        page->addCarriageReturns(1);
        page->addOneClick(QStringLiteral("the first word in the second column (Turabian A.2.1)."));
        page->addCarriageReturns(1);
        page->addStyle(QStringLiteral("Abbreviation"));
        page->addText(
            QStringLiteral("LADHWMT") + TAB +
            QStringLiteral("Long Abbreviation that Demonstrates How to Wrap Multiple Lines according to Turabian") +
            CRLF + QStringLiteral("SLA") + TAB + QStringLiteral("Single Line Abbreviation") + CRLF);
    });
}

void AddGlossaryPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddGlossaryPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QStringLiteral("GLOSSARY"),
                         QStringLiteral("Read, and then delete the following instructions:"));
        page->addOneClick(
            QStringLiteral("- Define or translate technical or foreign terms and phrases in alphabetical order."));
        page->addOneClick(QStringLiteral(
            "- If you are free to choose, put it in the front matter if readers must know the definitions"));
        page->addOneClick(QStringLiteral("before they begin reading.  Otherwise, put it in the back matter."));
        page->addOneClick(QStringLiteral(
            "- Use a terminating period for all definitions if any of them is longer than a word or phrase."));
        page->addOneClick(
            QStringLiteral("- Otherwise, omit the terminating period for all definitions. (Turabian A.2.1)"));
        page->addCarriageReturns(1);
        page->addOneClick(QStringLiteral("Examples:"));
        page->addCarriageReturns(1);
        page->addStyle(QStringLiteral("Glossary"));
        page->addTextBold(QStringLiteral("Long phrase."));
        page->addText(
            TAB +
            QStringLiteral(
                "This is a sample definition that does not fit on one line.  Use a hanging indent in these cases.") +
            CRLF);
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
        if (document->part(parts::Introduction)) {
            switch (document->PaperType()) {
            case styles::paperTypes::TermPaper:
                page->AddSection(QStringLiteral("INTRODUCTION"), QStringLiteral("Click here and type your paper."),
                                 QStringLiteral("Paragraph"));
                break;
            case styles::paperTypes::JournalArticle:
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
        if (document->part(parts::ListOfFigures))
            page->AddCaption(QString::fromLatin1(kFigureLabel));
        if (document->part(parts::ListOfTables))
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
        page->AddSection(
            QStringLiteral("ILLUSTRATIONS"),
            QStringLiteral(
                "If your document includes photographs, maps, or similar types of figures that are marginally"));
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
        page->AddSection(
            QStringLiteral("APPENDIX"),
            QStringLiteral(
                "Enter related material that is relevant to the text but not suitable for inclusion in it."));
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
        page->AddSection(
            QStringLiteral("NOTES"),
            QStringLiteral("Use footnotes instead of endnotes unless specified by your instructor.  (Turabian 1.46)"));
    });
}

}  // namespace quillo::turabian::DocumentBuilder
