#include "styles/mla/Pages.h"

#include "styles/mla/Library.h"
#include "styles/mla/TitlePage.h"

namespace quillo::mla::DocumentBuilder {

namespace {

const Module& kModule = builderModule();
const QString kBreak = QStringLiteral("\r\n");

// A page of a heading and one click-to-type prompt, reported under the page
// procedure's own name.
void promptPage(const char* procedure, const PagePtr& Page, const char* heading, const char* prompt)
{
    Frame f(context(), kModule, procedure);
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        Page->AddSection(QString::fromLatin1(heading), QString::fromUtf8(prompt));
    });
}

// A page of a heading and a contents field, under the procedure's name.
void listPage(const char* procedure, const PagePtr& Page, const char* heading, qint32 kind)
{
    Frame f(context(), kModule, procedure);
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        AddTable(Page, QString::fromLatin1(heading), kind);
    });
}

}  // namespace

void AddApprovalPage(const PagePtr& Page)
{
    promptPage("AddApprovalPage", Page, "Approval",
               "Some guidelines require the inclusion of... an approval page (MLA 5.5.2).");
}

void AddAbstractPage(const PagePtr& Page)
{
    promptPage("AddAbstractPage", Page, "Abstract",
               "Some guidelines require the inclusion of... an abstract page (MLA 5.5.2).");
}

void AddBiographyPage(const PagePtr& Page)
{
    promptPage("AddBiographyPage", Page, "Biography",
               "Some guidelines require the inclusion of... a short biography (MLA 5.5.2).");
}

void AddTOCPage(const PagePtr& Page) { listPage("AddTOCPage", Page, "Table of Contents", kContents); }

void AddFiguresPage(const PagePtr& Page) { listPage("AddFiguresPage", Page, "List of Figures", kListOfFigures); }

void AddTablesPage(const PagePtr& Page) { listPage("AddTablesPage", Page, "List of Tables", kListOfTables); }

void AddPrefacePage(const PagePtr& Page)
{
    promptPage("AddPrefacePage", Page, "Preface", "Click and enter your preface here.");
}

void AddAcknowledgementsPage(const PagePtr& Page)
{
    promptPage("AddAcknowledgementsPage", Page, "Acknowledgements", "Click and enter your acknowledgements here.");
}

void AddAppendixPage(const PagePtr& Page)
{
    promptPage("AddAppendixPage", Page, "Appendix", "Click and enter your appendix here.");
}

void AddContributorsPage(const PagePtr& Page)
{
    promptPage("AddContributorsPage", Page, "Contributors", "Click and type in your contributors here.");
}

void AddEndnotesPage(const PagePtr& Page)
{
    promptPage("AddEndnotesPage", Page, "Notes",
               "Endnotes are preferred over footnotes (MLA section B.1.4).  Click and delete.");
}

void AddTable(const PagePtr& Page, const QString& heading, qint32 whichType)
{
    Frame f(context(), kModule, "AddTable", {{"heading", heading}, {"whichType", whichType}});
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        Page->AddCenteredParagraph(heading, true);
        // The field stands in a Normal paragraph: left in the heading's
        // style, it and the paragraphs after it (the page's hint) would be
        // listed in the table of contents as headings.
        Page->addStyle(QStringLiteral("-1"));
        Page->addTOC(qint16(whichType));
    });
}

void AddCopyrightPage(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddCopyrightPage");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        Page->addStyle(QStringLiteral("-1"));
        Page->addCarriageReturns(21);
        Page->addAlignment(kCentred);
        Page->addText(QStringLiteral("Copyright \u00A9 "));
        Page->addDate();
        Page->addText(QStringLiteral(" by "));
        AddTitlePageLine(Page, QStringLiteral("Author"));
        Page->addText(QStringLiteral("All rights reserved."));
    });
}

void AddDedicationPage(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddDedicationPage");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        // No style: the paragraph keeps the one in force where the page begins.
        Page->addCarriageReturns(1);
        Page->addAlignment(kCentred);
        Page->addText(QStringLiteral("To "));
        Page->addOneClick(
            QStringLiteral("Dedication: Enter the first name of the person to whom you are dedicating this work to"));
        Page->addCarriageReturns(1);
    });
}

void AddEpigraphPage(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddEpigraphPage");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        Page->addCarriageReturns(1);
        Page->addStyle(QStringLiteral("-1"));
        Page->addAlignment(kCentred);
        Page->addOneClick(QStringLiteral("Epigraph: Enter your quotation here."));
        Page->addCarriageReturns(1);
    });
}

void AddGlossaryPage(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddGlossaryPage");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        Page->AddSection(QStringLiteral("Glossary"),
                         QStringLiteral("Read, and then delete the following instructions:"));
        Page->addOneClick(QStringLiteral("Define or translate technical or foreign terms and phrases in this part."));
        Page->addCarriageReturns(1);
        Page->addStyle(QStringLiteral("Glossary"));
        Page->addText(QStringLiteral("Long phrase:\tThis is a sample definition that does not fit on one line.  Use a "
                                     "hanging indent in these cases.") +
                      kBreak + QStringLiteral("Short phrase:\tThis is a sample definition that fits on one line.") +
                      kBreak);
    });
}

void AddWorksCitedPage(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddWorksCitedPage");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        Page->addStyle(QStringLiteral("-2"));
        Page->addBookmark(QStringLiteral("References"));
        // In-text citations only (exactly "citation") make a works-cited list.
        const bool citations = requiredParams()->outputType() == QLatin1String("citation");
        Page->addText((citations ? QStringLiteral("Works Cited") : QStringLiteral("Bibliography")) + kBreak);
        Page->addStyle(QStringLiteral("Bibliographic Reference"));
        Page->addCarriageReturns(1);
        Page->addBookmark(QStringLiteral("ReferencesEnd"));
        Page->suppressCarriageReturn();
    });
}

}  // namespace quillo::mla::DocumentBuilder
