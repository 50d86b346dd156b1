#include "styles/apa/Pages.h"

#include "styles/apa/Library.h"
#include "styles/apa/Sections.h"

namespace quillo::apa::DocumentBuilder {

namespace {

const Module& kModule = builderModule();
const QString kHeadingBreak = QStringLiteral("\r\n");

// One prompt of a page and the editing hint that explains it.
struct Prompt {
    const char* text;
    qint16 hint;
};

// One subsection of the method or results page: its heading, its prompt
// and its editing hint (-1 for none).
struct SubSection {
    const char* heading;
    const char* prompt;
    qint32 hint;
};

const Prompt kIntroductionPrompts[] = {
    {"1) Introduce the problem (APA 2.05)", 0},
    {"2) Explore importance of the problem (APA 2.05)", 1},
    {"3) Describe relevant scholarship (APA 2.05)", 2},
    {"4) State hypotheses and their correspondence to research design (APA 2.05)", 3},
};

const SubSection kMethodSubSections[] = {
    {"Participant (subject) characteristics", "Detail the sample's major demographic characteristics (APA 2.06)", 5},
    {"Sampling procedures", "Describe the procedures for selecting participants (APA 2.06)", 6},
    {"Sample size, power, and precision",
     "Demonstrate that sample size has sufficient power for results' precision (APA 2.06)", 7},
    {"Measures and covariates", "Define primary and secondary outcome measures and covariates (APA 2.06)", 8},
    {"Research design", "Specify the research design (APA 2.06)", 9},
    {"Experimental manipulations or interventions",
     "Describe the content, setting, properties, and participants of the intervention (APA 2.06)", 10},
};

const SubSection kResultsSubSections[] = {
    {"Recruitment", "Provide dates of when you recruited subjects, plus follow-up (APA 2.07)", -1},
    {"Statistics and data analysis", "Analyze the data to disprove the null hypothesis (APA 2.07)", -1},
    {"Ancillary analyses", "Report any other analyses performed (e.g. for subgroups) (APA 2.07)", -1},
    {"Participant flow", "Describe the flow of partipants through the study (APA 2.07)", -1},
    {"Intervention or manipulation fidelity",
     "Provide evidence that intervention was administered correctly (APA 2.07)", -1},
    {"Baseline data", "Provide baseline demographic and/or clinical characteristics of each group (APA 2.07)", -1},
    {"Adverse events", "Deatail all events with serious consequences (APA 2.07)", -1},
};

const QString kIntroductionOpening =
    QStringLiteral("Click here and type your paper.  In the Introduction, you should:");
const QString kSeparatePage = QStringLiteral("Start each on a separate page (APA 8.03)");

// A term paper or a journal article runs its main-text parts on.
bool runsOn()
{
    const qint16 type = requiredParams()->PaperType();
    return type == styles::paperTypes::TermPaper || type == styles::paperTypes::JournalArticle;
}

// The sample captions the ticked lists collect: figure first, then table.
void addSampleCaptions(const PagePtr& page)
{
    const auto builder = requiredParams();
    if (builder->part(parts::ListOfFigures))
        page->AddCaption(QStringLiteral("Figure"));
    if (builder->part(parts::ListOfTables))
        page->AddCaption(QStringLiteral("Table"));
}

void addSubSections(const PagePtr& page, const SubSection* begin, const SubSection* end)
{
    for (const SubSection* s = begin; s != end; ++s)
        AddSubSection(page, QString::fromUtf8(s->heading), QString::fromUtf8(s->prompt), s->hint);
}

// A back-matter page: one heading and one prompt.
void backMatterPage(const char* procedure, const PagePtr& page, const QString& heading, const QString& prompt)
{
    Frame f(context(), kModule, procedure);
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddSection(heading, prompt);
    });
}

void listPage(const char* procedure, const PagePtr& page, const char* heading, qint32 kind)
{
    Frame f(context(), kModule, procedure);
    f.locals({{"page", page}});
    f.run([&] { AddTable(page, QString::fromLatin1(heading), kind); });
}

}  // namespace

// ---- Contents, lists and abstract ----

void AddTable(const PagePtr& page, const QString& heading, qint32 whichType)
{
    Frame f(context(), kModule, "AddTable", {{"heading", heading}, {"whichType", whichType}});
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->AddCenteredParagraph(heading, true);
        page->addTOC(qint16(whichType));
        page->addStyle(QStringLiteral("-1"));
    });
}

void AddTOCPage(const PagePtr& page) { listPage("AddTOCPage", page, "Table of Contents", kContents); }
void AddListOfTablesPage(const PagePtr& page)
{
    listPage("AddListOfTablesPage", page, "List of Tables", kListOfTables);
}
void AddListOfFiguresPage(const PagePtr& page)
{
    listPage("AddListOfFiguresPage", page, "List of Figures", kListOfFigures);
}

void AddAbstractPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddAbstractPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        // A level-1 heading, so the contents list takes it, set plain as
        // APA sets the abstract's and the references' labels.
        page->addStyle(QStringLiteral("-2"));
        page->addTextPlain(QStringLiteral("Abstract") + kHeadingBreak);
        page->addAlignment(1);
        page->addStyle(QStringLiteral("-1"));
        page->addOneClick(QStringLiteral(
            "Summarize the paper in 150 to 250 words with a single paragraph without indentation (APA 2.04)."));
    });
}

// ---- Main text ----

void AddIntroductionPage(const PagePtr& page, bool addBody)
{
    Frame f(context(), kModule, "AddIntroductionPage", {{"addBody", addBody}});
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        if (addBody) {
            if (runsOn()) {
                QString title = requiredParams()->UserConfigurationValue(QStringLiteral("Title"));
                if (title.isEmpty())
                    title = QStringLiteral("The title of your paper");
                page->AddCenteredParagraph(title, false);
                page->addStyle(QStringLiteral("Paragraph"));
                page->addOneClick(kIntroductionOpening);
                page->addCarriageReturns(1);
            } else {
                page->AddSection(QStringLiteral("Introduction"), kIntroductionOpening);
            }
            page->addCarriageReturns(1);
            for (const Prompt& p : kIntroductionPrompts) {
                page->addOneClick(QString::fromUtf8(p.text));
                page->AddEditingHint(p.hint);
                page->addCarriageReturns(2);
            }
        }
        addSampleCaptions(page);
    });
}

void AddMethodPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddMethodPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        if (runsOn())
            page->suppressPageBreak();
        page->AddSection(QStringLiteral("Method"),
                         QStringLiteral("Describe in detail how the study was conducted. (APA 2.06)"));
        page->AddEditingHint(4);
        page->addCarriageReturns(1);
        addSubSections(page, std::begin(kMethodSubSections), std::end(kMethodSubSections));
    });
}

void AddResultsPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddResultsPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        if (runsOn())
            page->suppressPageBreak();
        page->AddSection(QStringLiteral("Results"),
                         QStringLiteral("Report and summarize the results of your experiment (APA 2.07)"));
        page->AddEditingHint(11);
        page->addCarriageReturns(1);
        addSubSections(page, std::begin(kResultsSubSections), std::end(kResultsSubSections));
    });
}

void AddDiscussionPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddDiscussionPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        if (runsOn())
            page->suppressPageBreak();
        page->AddSection(
            QStringLiteral("Discussion"),
            QStringLiteral(
                "Examine and interpret the results to draw inferences and conclusions from them (APA 2.08)"));
        page->AddEditingHint(12);
    });
}

void AddReferencesPage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddReferencesPage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("-2"));
        page->addBookmark(QStringLiteral("References"));
        page->addTextPlain(QStringLiteral("References") + kHeadingBreak);
        page->addStyle(QStringLiteral("Bibliographic Reference"));
        page->addCarriageReturns(1);
        page->addBookmark(QStringLiteral("ReferencesEnd"));
        page->suppressCarriageReturn();
    });
}

void AddSubSection(const PagePtr& page, const QString& heading, const QString& Text, qint32 editingHintId)
{
    Frame f(context(), kModule, "AddSubSection",
            {{"heading", heading}, {"Text", Text}, {"editingHintId", editingHintId}});
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("-3"));
        page->addText(heading + kHeadingBreak);
        page->addStyle(QStringLiteral("Paragraph"));
        page->addOneClick(Text);
        if (editingHintId != -1)
            page->AddEditingHint(qint16(editingHintId));
        page->addCarriageReturns(1);
    });
}

// ---- Back matter ----

void AddTablesPage(const PagePtr& page)
{
    backMatterPage("AddTablesPage", page, QStringLiteral("Table 1. Sample table caption."), kSeparatePage);
}

void AddFiguresPage(const PagePtr& page)
{
    backMatterPage("AddFiguresPage", page, QStringLiteral("Figure 1. Sample figure caption."), kSeparatePage);
}

void AddAppendixPage(const PagePtr& page)
{
    backMatterPage(
        "AddAppendixPage", page, QStringLiteral("Appendix"),
        QStringLiteral("Use appendices only if they help to understand, evaluate, or replicate the study (APA 2.13)"));
}

}  // namespace quillo::apa::DocumentBuilder
