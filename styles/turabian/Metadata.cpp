#include "styles/turabian/Metadata.h"

#include "common/errortrap/rirProtector.h"
#include "styles/interface/Encodings.h"
#include "styles/interface/Main2.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/Sequence.h"

namespace quillo::turabian {

namespace {

const Module kModule("FormatterImplementation");

}  // namespace

QStringList titleFields(qint16 paperType)
{
    switch (paperType) {
    case styles::paperTypes::TermPaper:
        return {QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("Course Code")};
    case styles::paperTypes::MastersThesis:
    case styles::paperTypes::PhdDissertation:
        return {QStringLiteral("Title"),      QStringLiteral("Author"),  QStringLiteral("Degree"),
                QStringLiteral("Department"), QStringLiteral("Faculty"), QStringLiteral("College"),
                QStringLiteral("City, State")};
    case styles::paperTypes::JournalArticle:
        return {QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("Journal"), QStringLiteral("Editor"),
                QStringLiteral("Research Institution")};
    default:
        return {};
    }
}

void TurabianModules::InitializeMain(styles::Main2& Main)
{
    Frame f(context(), kModule, "InitializeMain");
    // In this style an entry with a subtitle is taken for a book.
    f.run([&] { Main.InitializeCalledOnlyByFormatterImplementation(true); });
}

QString TurabianModules::getMetaData(styles::Main2& super)
{
    Frame f(context(), kModule, "getMetaData");
    const QString T = QStringLiteral("True");
    const QString F = QStringLiteral("False");
    auto add = [&](const Variant& key, const Variant& value) { f.run([&] { super.Add(key, value); }); };
    add(Variant(QStringLiteral("defaultOutputType")), Variant(QStringLiteral("footnote")));
    add(Variant(QStringLiteral("outputTypes")),
        Variant(StringArray::fromList(
            {QStringLiteral("citation"), QStringLiteral("endnote"), QStringLiteral("footnote")})));
    f.run([&] {
        super.addHeadings(
            super.buildStyle({.center = true, .doubleSpace = true}),
            super.buildStyle({.center = true, .bold = true, .doubleSpace = true}),
            super.buildStyle({.center = true, .doubleSpace = true, .extraLineBefore = true}),
            super.buildStyle({.bold = true, .italic = true, .doubleSpace = true, .extraLineBefore = true}),
            super.buildStyle({.doubleSpace = true, .extraLineBefore = true}));
    });
    add(Variant(qint32(styles::kFootnoteTextIsTabbed)), Variant(T));
    add(Variant(qint32(styles::kFootnoteNumberSuperscript)), Variant(F));
    add(Variant(qint32(styles::kPageCanBeCentered)), Variant(T));
    add(Variant(qint32(styles::kPageCanBeAtBottom)), Variant(T));
    add(Variant(QStringLiteral("ShortFigureCaptions")), Variant(F));
    add(Variant(qint32(styles::kDoubleSpaceTOC)), Variant(T));
    add(Variant(qint32(styles::kDoubleSpaceCaptions)), Variant(F));
    add(Variant(qint32(styles::kDoubleSpaceTableGrid)), Variant(F));
    add(Variant(qint32(styles::kDoubleSpaceTableNotes)), Variant(F));
    add(Variant(QStringLiteral("SeparateChapterStyling")), Variant(T));
    add(Variant(qint32(styles::kUpdateTOCWithChapterNames)), Variant(T));
    return QStringLiteral("Turabian / Chicago Manual of Style");
}

void TurabianModules::initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions)
{
    Frame f(context(), kModule, "initializeSectionInstructions");
    f.run([&] {
        QList<QString> list;
        for (const SectionEntry& e : sectionEntries())
            list << super.buildInstruction(e.caption, e.kind);
        sectionInstructions = StringArray::fromList(list);
    });
}

void TurabianModules::initTitleInstructions(qint16 PaperType, StringArray& TitleInstructions)
{
    Frame f(context(), kModule, "initTitleInstructions", {{"PaperType", PaperType}});
    f.run([&] {
        const QStringList fields = titleFields(PaperType);
        if (!fields.isEmpty())
            TitleInstructions = StringArray::fromList(QList<QString>(fields.begin(), fields.end()));
    });
}

void TurabianModules::getStartupFormSettings(styles::Main2& IntArrayProvider, styles::StartupFormLists& lists)
{
    using namespace parts;
    Frame f(context(), kModule, "getStartupFormSettings");
    f.run([&] {
        IntArrayProvider.IntArray(lists.postGradIndices, CopyrightNotice, Dedication, Epigraph, ListOfFigures,
                                  ListOfTables, Preface, Acknowledgements, Abbreviations, Appendix, Glossary,
                                  EditorialMethod, Abstract);
    });
    f.run([&] {
        IntArrayProvider.IntArray(lists.defaultAlwaysOn, TitlePage, BlankPage, Contents, Introduction, Bibliography);
    });
    f.run([&] {
        IntArrayProvider.IntArray(lists.defaultPostgrad, CopyrightNotice, ListOfFigures, ListOfTables, Preface,
                                  Abstract, Appendix);
    });
    // proIndices, defaultPro and defaultPaperType stay as they came.
}

QString TurabianModules::titlePageEntryPostProcessing(const QString&, const QString& value) { return value; }

bool TurabianModules::UpdateFrontMatter() { return true; }

}  // namespace quillo::turabian
