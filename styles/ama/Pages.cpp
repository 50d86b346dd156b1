#include "styles/ama/Pages.h"

#include "styles/ama/Library.h"

namespace quillo::ama::DocumentBuilder {

namespace {

const Module& kModule = builderModule();
const QString kLineBreak = QStringLiteral("\r\n");
constexpr qint32 kNoEditingHint = -1;

// A page of a heading and one click-to-type prompt, reported under the page
// procedure's own name.
void headingAndPromptPage(const char* procedure, const PagePtr& page, const char* heading, const char* prompt)
{
    Frame f(context(), kModule, procedure);
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(QString::fromLatin1(heading), QString::fromLatin1(prompt));
    });
}

// The structured abstract's headings and prompts; only the last is followed
// by a single paragraph mark.
struct AbstractHeading {
    const char* heading;
    const char* prompt;
};
const AbstractHeading kAbstractHeadings[] = {
    {"Context", "A sentence or two explaining the importance of the study question (AMA 2.5.1)"},
    {"Objective", "The precise objective or study question addressed in the report"},
    {"Design", "The basic design, years of study and duration of follow-up"},
    {"Setting", "The applicability of the report to other circumstances"},
    {"Patients or Other Participants", "The number of participants and how they were selected"},
    {"Intervention",
     "The essential features of any interventions, including their method and duration of administration"},
    {"Main Outcome Measures", "The primary study outcome measurement(s)"},
    {"Results", "The main results of the study, include confidence intervals"},
    {"Conclusions", "Conclusions that are directly supported by the reported evidence"},
    {"Trial Registration", "For clinical trials, provide the name, registration number, and URL of the trial registry"},
};

// The body's subsections with the editing hint each points at (describing
// the method, results that do not support the hypothesis, comparing with
// the literature).
struct BodySubsection {
    const char* heading;
    const char* prompt;
    qint32 editingHint;
};
const BodySubsection kBodySubsections[] = {
    {"METHODS", "[Describe the study type, what was studied, sample details, etc.]", 4},
    {"RESULTS", "[Results should be specific and relevant to the research hypothesis]", 11},
    {"COMMENT", "[Give a formal consideration and critical examination of the study]", 12},
};

}  // namespace

void AddAbstractPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddAbstractPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddCenteredParagraph(QStringLiteral("ABSTRACT"), true);
        page->addStyle(QStringLiteral("-1"));  // Normal
    });
    const qsizetype last = qsizetype(std::size(kAbstractHeadings)) - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const AbstractHeading& h = kAbstractHeadings[i];
        f.run([&] {
            AddAbstractHeading(page, QString::fromLatin1(h.heading), QString::fromLatin1(h.prompt), i == last);
        });
    }
}

void AddAbstractHeading(const PagePtr& page, const QString& heading, const QString& description, bool suppressCR)
{
    Frame f(context(), kModule, "AddAbstractHeading",
            {{"heading", heading}, {"description", description}, {"suppressCR", suppressCR}});
    f.run([&] {
        requirePage(page);
        page->addTextBold(heading + QLatin1Char(':'));
        page->addText(QStringLiteral(" "));
        page->addOneClick(description);
        page->addCarriageReturns(suppressCR ? 1 : 2);
    });
}

void AddMainTextPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddMainTextPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("Paragraph"));
        page->addOneClick(QStringLiteral("[Click to add introduction. It is not usually given a heading (AMA 2.8)]"));
        page->addCarriageReturns(1);
    });
    for (const BodySubsection& s : kBodySubsections) {
        f.run(
            [&] { AddSubSection(page, QString::fromLatin1(s.heading), QString::fromLatin1(s.prompt), s.editingHint); });
    }
}

void AddSubSection(const PagePtr& page, const QString& heading, const QString& Text, qint32 editingHintId)
{
    Frame f(context(), kModule, "AddSubSection",
            {{"heading", heading}, {"Text", Text}, {"editingHintId", editingHintId}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("-2"));  // Heading 1
        page->addText(heading + kLineBreak);
        page->addStyle(QStringLiteral("Paragraph"));
        page->addOneClick(Text);
        if (editingHintId != kNoEditingHint)
            page->AddEditingHint(qint16(editingHintId));
        page->addCarriageReturns(1);
    });
}

void AddReferencesPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddReferencesPage");
    f.locals({{"page", page}});
    // The bookmarks mark the reference list for the reference manager; the
    // page ends at "ReferencesEnd", without the builder's closing paragraph.
    // The reference style numbers its paragraphs: the empty paragraph where
    // the entries go shows no number, and the paragraph after the list is
    // in Normal, the style that follows a numbered entry, so that the list
    // numbers its entries only.
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("-2"));
        page->addBookmark(QStringLiteral("References"));
        page->addText(QStringLiteral("REFERENCES") + kLineBreak);
        page->addStyle(QStringLiteral("Bibliographic Reference"));
        page->removeNumbers();
        page->addCarriageReturns(1);
        page->addBookmark(QStringLiteral("ReferencesEnd"));
        page->addStyle(QStringLiteral("-1"));  // Normal
        page->suppressCarriageReturn();
    });
}

void AddAcknowledgementPage(const PagePtr& page)
{
    headingAndPromptPage("AddAcknowledgementPage", page, "ACKNOWLEDGEMENTS",
                         "[Acknowledgements are unnumbered endnotes that precede the references (AMA 2.10)]");
}

void AddAppendixPage(const PagePtr& page)
{
    headingAndPromptPage("AddAppendixPage", page, "APPENDIX",
                         "[AMA journals generally do not use appendixes, but you can have them (AMA 2.11)]");
}

void AddTablesPage(const PagePtr& page)
{
    headingAndPromptPage("AddTablesPage", page, "Table 1. Sample table caption.",
                         "Each table should be submitted on a separate sheet of standard paper (AMA 2.13.11)");
}

}  // namespace quillo::ama::DocumentBuilder
