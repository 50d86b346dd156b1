#include "styles/apa/Metadata.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbText.h"
#include "services/string/Main2.h"
#include "styles/interface/Encodings.h"
#include "styles/interface/Main2.h"
#include "styles/apa/Library.h"
#include "styles/apa/Main2.h"
#include "styles/apa/Sections.h"

namespace quillo::apa {

namespace {

const Module kModule("FormatterImplementation");

const QString kTitleHelp = QStringLiteral("The recommended length for a title is no more than words. (APA 2.01)");
const QString kAuthorHelp =
    QStringLiteral("The preferred form of an author's name is first name, middle initial(s), and last name... "
                   "Omit all titles (e.g., Dr, Professor) and degrees (e.g. PhD, PsyD, EdD). (APA 2.02)");
const QString kAffiliationHelp =
    QStringLiteral("Identifies the location where the author or authors were when the research was conducted. "
                   "When an author has no institutional affiliation, list the city and state of residence. "
                   "(APA 2.02)");

}  // namespace

void ApaModules::InitializeMain(styles::Main2& Main)
{
    Frame f(context(), kModule, "InitializeMain");
    f.run([&] { Main.InitializeCalledOnlyByFormatterImplementation(false); });
}

QString ApaModules::getMetaData(styles::Main2& super)
{
    Frame f(context(), kModule, "getMetaData");
    const QString T = QStringLiteral("True");
    const QString F = QStringLiteral("False");
    auto add = [&](const Variant& key, const Variant& value) { f.run([&] { super.Add(key, value); }); };
    auto flag = [&](qint32 key, const QString& value) { add(Variant(key), Variant(value)); };
    add(Variant(QStringLiteral("defaultOutputType")), Variant(QStringLiteral("citation")));
    add(Variant(QStringLiteral("outputTypes")), Variant(StringArray::fromList({QStringLiteral("citation")})));
    // Page number at the right; key 13 stays unset, so at the top.
    flag(styles::kPageNumberingCentered, F);
    flag(styles::kFootnoteTextIsTabbed, F);
    flag(styles::kFootnoteNumberSuperscript, T);
    flag(styles::kDoubleSpaceQuotations, T);
    flag(styles::kDoubleSpaceTOC, F);
    flag(styles::kDoubleSpaceCaptions, T);
    flag(styles::kDoubleSpaceTableGrid, T);
    flag(styles::kDoubleSpaceTableNotes, T);
    f.run([&] {
        // Every heading bold and double-spaced, none underlined, no extra
        // line before; chapter and heading 1 centred, heading 2 flush left,
        // headings 3 and 4 indented, heading 4 also italic.
        const QString chapter = super.buildStyle({.center = true, .bold = true, .doubleSpace = true});
        const QString heading1 = super.buildStyle({.center = true, .bold = true, .doubleSpace = true});
        const QString heading2 = super.buildStyle({.bold = true, .doubleSpace = true});
        const QString heading3 = super.buildStyle({.indented = true, .bold = true, .doubleSpace = true});
        const QString heading4 =
            super.buildStyle({.indented = true, .bold = true, .italic = true, .doubleSpace = true});
        super.addHeadings(chapter, heading1, heading2, heading3, heading4);
    });
    flag(styles::kDoubleSpaceReferences, T);
    flag(styles::kSpaceBeforeReferences, F);
    flag(styles::kSpaceAfterReferences, F);
    return QStringLiteral("APA");
}

void ApaModules::initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions)
{
    Frame f(context(), kModule, "initializeSectionInstructions");
    f.run([&] {
        QList<Variant> list;
        for (const SectionEntry& e : sectionEntries())
            list << Variant(super.buildInstruction(e.caption, e.kind));
        strings().StringArray(sectionInstructions, VariantArray::fromList(list));
    });
}

void ApaModules::initTitleInstructions(qint16 PaperType, StringArray& TitleInstructions)
{
    Frame f(context(), kModule, "initTitleInstructions", {{"PaperType", PaperType}});
    f.run([&] {
        const QString title = QStringLiteral("Title^^^") + kTitleHelp;
        const QString author = QStringLiteral("Author^^^") + kAuthorHelp;
        QList<Variant> fields;
        if (PaperType >= 0 && PaperType <= 2) {
            fields = {Variant(title), Variant(author), Variant(QStringLiteral("College"))};
        } else if (PaperType == 3) {
            fields = {Variant(title), Variant(author), Variant(QStringLiteral("Affiliation^^^") + kAffiliationHelp),
                      Variant(QStringLiteral("2nd Author^^^") + kAuthorHelp),
                      Variant(QStringLiteral("2nd Author's Affil.^^^") + kAffiliationHelp)};
        } else {
            return;
        }
        strings().StringArray(TitleInstructions, VariantArray::fromList(fields));
    });
}

void ApaModules::getStartupFormSettings(styles::Main2& IntArrayProvider, styles::StartupFormLists& lists)
{
    using namespace parts;
    Frame f(context(), kModule, "getStartupFormSettings");
    f.run([&] {
        IntArrayProvider.IntArray(lists.defaultAlwaysOn, TitlePage, Abstract, Body, Introduction, Method, Results,
                                  Discussion, References);
    });
    f.run([&] { IntArrayProvider.IntArray(lists.defaultPostgrad, Contents, ListOfTables, ListOfFigures); });
    f.run([&] { IntArrayProvider.IntArray(lists.defaultPro, Tables, Figures); });
    // postGradIndices, proIndices and defaultPaperType stay as they came.
}

QString ApaModules::titlePageEntryPostProcessing(const QString& key, const QString& value)
{
    Frame f(context(), kModule, "titlePageEntryPostProcessing", {{"key", key}, {"value", value}});
    QString result = value;
    f.run([&] {
        const qsizetype length = vb::Len(value);
        if (key == QStringLiteral("Title") && length > kRunningHeadLimit) {
            result = value + QStringLiteral("\r\n") +
                     QStringLiteral("Warning: Do not exceed 50 characters, including punctuation and spaces. "
                                    "(APA 5.15) ") +
                     QStringLiteral("Your running head is ") + QString::number(length) +
                     QStringLiteral(" characters long; you need to provide a shortened form of your title for the "
                                    "running head.");
        }
    });
    return result;
}

bool ApaModules::UpdateFrontMatter() { return false; }

void ApaModules::StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& param)
{
    Frame f(context(), kModule, "StartNewChapter");
    f.run([&] {
        const auto page = param.required(QString::fromLatin1(kLibraryName), "addStyle");
        page->addStyle(QStringLiteral("-2"));
        page->addText(QStringLiteral("CHAPTER "));
        page->AddAutoNumber(QStringLiteral("chapter"));
        page->addText(QStringLiteral(" "));
        page->addOneClick(QStringLiteral("Click here in main text and type your chapter title"));
        page->addCarriageReturns(1);
        page->addStyle(QStringLiteral("Paragraph"));
        page->addOneClick(QStringLiteral("Click here and type your chapter"));
    });
}

}  // namespace quillo::apa
