#include "styles/ama/Metadata.h"

#include "common/errortrap/rirProtector.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/Library.h"
#include "styles/ama/Main2.h"
#include "styles/ama/Sections.h"
#include "styles/interface/Encodings.h"
#include "styles/interface/Main2.h"

namespace quillo::ama {

namespace {

const Module kModule("FormatterImplementation");

// The separator between a title-page key and its tooltip.
const QString kHelpSeparator = QStringLiteral("^^^");

const QString kTitleHelp = QStringLiteral(
    "Titles should be concise, specific, and informative and should contain the key points of the work.  For "
    "scientific manuscripts, overly general titles are not desirable. (AMA 2.1)");
const QString kAuthorHelp = QStringLiteral(
    "The byline or signature block should contain each author's full name, including, for example, Jr, Sr, II, III, "
    "and middle initials, and highest academic degree(s). (AMA 2.2.1)");
const QString kAffiliationHelp = QStringLiteral(
    "The institutions with which an author is professionally affiliated, including locations, are given in a "
    "footnote. (AMA 2.3.3)");

QString withHelp(const QString& key, const QString& help) { return key + kHelpSeparator + help; }

}  // namespace

QStringList titleFields(qint16 paperType)
{
    const QStringList common = {withHelp(QStringLiteral("Title"), kTitleHelp),
                                withHelp(QStringLiteral("Author"), kAuthorHelp),
                                withHelp(QStringLiteral("Affiliation"), kAffiliationHelp)};
    switch (paperType) {
    case styles::paperTypes::TermPaper:
    case styles::paperTypes::MastersThesis:
    case styles::paperTypes::PhdDissertation:
        return common + QStringList{QStringLiteral("College")};
    case styles::paperTypes::JournalArticle:
        return common + QStringList{QStringLiteral("Financial Disclosure"), QStringLiteral("Previous Presentation"),
                                    QStringLiteral("Disclaimer"),
                                    withHelp(QStringLiteral("Corresponding Author"), kAuthorHelp)};
    default:
        return {};
    }
}

void AmaModules::InitializeMain(styles::Main2& Main)
{
    Frame f(context(), kModule, "InitializeMain");
    f.run([&] { Main.InitializeCalledOnlyByFormatterImplementation(true); });
}

QString AmaModules::getMetaData(styles::Main2& super)
{
    Frame f(context(), kModule, "getMetaData");
    const QString T = QStringLiteral("True");
    const QString F = QStringLiteral("False");
    auto add = [&](const Variant& key, const Variant& value) { f.run([&] { super.Add(key, value); }); };
    auto flag = [&](qint32 key, const QString& value) { add(Variant(key), Variant(value)); };
    add(Variant(QStringLiteral("defaultOutputType")), Variant(QStringLiteral("numbered reference")));
    add(Variant(QStringLiteral("outputTypes")),
        Variant(StringArray::fromList({QStringLiteral("citation"), QStringLiteral("numbered reference")})));
    // Page numbers at the right, though a centred one may be chosen; notes
    // keep their superscript numeral; only the references double-spaced.
    flag(styles::kPageNumberingCentered, F);
    flag(styles::kPageCanBeCentered, T);
    flag(styles::kFootnoteTextIsTabbed, F);
    flag(styles::kFootnoteNumberSuperscript, T);
    flag(styles::kDoubleSpaceTOC, F);
    flag(styles::kDoubleSpaceCaptions, F);
    flag(styles::kDoubleSpaceTableGrid, F);
    flag(styles::kDoubleSpaceTableNotes, F);
    flag(styles::kDoubleSpaceReferences, T);
    f.run([&] {
        // Every heading double-spaced and, but for heading 4 (italic), bold;
        // none centred; heading 3 indented.
        super.addHeadings(super.buildStyle({.bold = true, .doubleSpace = true}),
                          super.buildStyle({.bold = true, .doubleSpace = true}),
                          super.buildStyle({.bold = true, .doubleSpace = true}),
                          super.buildStyle({.indented = true, .bold = true, .doubleSpace = true}),
                          super.buildStyle({.italic = true, .doubleSpace = true}));
    });
    return QStringLiteral("AMA");
}

void AmaModules::initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions)
{
    Frame f(context(), kModule, "initializeSectionInstructions");
    f.run([&] {
        VariantArray list(0, qint32(sectionCaptions().size()) - 1);
        for (qsizetype i = 0; i < sectionCaptions().size(); ++i)
            list(qint32(i)) = Variant(super.buildInstruction(sectionCaptions().at(i), 0));
        kwstring::instanceFor(context()).StringArray(sectionInstructions, list);
    });
}

void AmaModules::initTitleInstructions(qint16 PaperType, StringArray& TitleInstructions)
{
    Frame f(context(), kModule, "initTitleInstructions", {{"PaperType", PaperType}});
    f.run([&] {
        const QStringList fields = titleFields(PaperType);
        if (fields.isEmpty())
            return;
        VariantArray list(0, qint32(fields.size()) - 1);
        for (qsizetype i = 0; i < fields.size(); ++i)
            list(qint32(i)) = Variant(fields.at(i));
        kwstring::instanceFor(context()).StringArray(TitleInstructions, list);
    });
}

void AmaModules::getStartupFormSettings(styles::Main2& IntArrayProvider, styles::StartupFormLists& lists)
{
    using namespace parts;
    Frame f(context(), kModule, "getStartupFormSettings");
    // Every section but the appendix and the tables.
    f.run([&] {
        IntArrayProvider.IntArray(lists.defaultAlwaysOn, TitlePage, Abstract, Body, Acknowledgements, References);
    });
    f.run([&] { lists.defaultPaperType = styles::paperTypes::JournalArticle; });
    // postGradIndices, proIndices, defaultPostgrad and defaultPro stay as they came.
}

QString AmaModules::titlePageEntryPostProcessing(const QString&, const QString& value) { return value; }

bool AmaModules::UpdateFrontMatter() { return false; }

void AmaModules::StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& param)
{
    Frame f(context(), kModule, "StartNewChapter");
    f.run([&] {
        const auto page = param.required(QString::fromLatin1(kLibraryName), "addStyle");
        page->addStyle(QStringLiteral("-2"));  // Word's built-in Heading 1
        page->addText(QStringLiteral("CHAPTER "));
        page->AddAutoNumber(QStringLiteral("chapter"));
        page->addText(QStringLiteral(" "));
        page->addOneClick(QStringLiteral("Click here in main text and type your chapter title"));
        page->addCarriageReturns(1);
        page->addStyle(QStringLiteral("Paragraph"));
        page->addOneClick(QStringLiteral("Click here and type your chapter"));
    });
}

}  // namespace quillo::ama
