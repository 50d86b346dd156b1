#include "styles/mla/Metadata.h"

#include "common/errortrap/rirProtector.h"
#include "styles/interface/Encodings.h"
#include "styles/interface/Main2.h"
#include "styles/mla/Library.h"
#include "styles/mla/Main2.h"
#include "styles/mla/Sections.h"

namespace quillo::mla {

namespace {

const Module kModule("FormatterImplementation");

}  // namespace

QStringList titleFields(qint16 paperType)
{
    switch (paperType) {
    case styles::paperTypes::TermPaper:
        return {QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("Course Code"),
                QStringLiteral("Instructor")};
    case styles::paperTypes::JournalArticle:
        return {QStringLiteral("Title"),       QStringLiteral("Research Institution"), QStringLiteral("Department"),
                QStringLiteral("City, State"), QStringLiteral("Email address"),        QStringLiteral("Phone Number"),
                QStringLiteral("Fax Number")};
    default:
        return {QStringLiteral("Title"),
                QStringLiteral("Author"),
                QStringLiteral("College"),
                QStringLiteral("Faculty"),
                QStringLiteral("Degree"),
                QStringLiteral("Advisor"),
                QStringLiteral("Committee members")};
    }
}

void MlaModules::InitializeMain(styles::Main2& Main)
{
    Frame f(context(), kModule, "InitializeMain");
    f.run([&] { Main.InitializeCalledOnlyByFormatterImplementation(true); });
}

QString MlaModules::getMetaData(styles::Main2& super)
{
    Frame f(context(), kModule, "getMetaData");
    const QString T = QStringLiteral("True");
    const QString F = QStringLiteral("False");
    auto add = [&](const Variant& key, const Variant& value) { f.run([&] { super.Add(key, value); }); };
    auto flag = [&](qint32 key, const QString& value) { add(Variant(key), Variant(value)); };
    add(Variant(QStringLiteral("defaultOutputType")), Variant(QStringLiteral("citation")));
    add(Variant(QStringLiteral("outputTypes")), Variant(StringArray::fromList({QStringLiteral("citation")})));
    flag(styles::kPageNumberingCentered, F);
    flag(styles::kFootnoteTextIsTabbed, T);
    flag(styles::kFootnoteNumberSuperscript, T);
    add(Variant(QStringLiteral("MarginLeftPostgrad")), Variant(QStringLiteral("108")));
    f.run([&] {
        // Every heading double-spaced, none italic or underlined, no extra
        // line before. Chapter and heading 1 are centred and plain, as the
        // list's title "Works Cited" stands; headings 2 to 4 bold, heading 3
        // indented.
        super.addHeadings(super.buildStyle({.center = true, .doubleSpace = true}),
                          super.buildStyle({.center = true, .doubleSpace = true}),
                          super.buildStyle({.bold = true, .doubleSpace = true}),
                          super.buildStyle({.indented = true, .bold = true, .doubleSpace = true}),
                          super.buildStyle({.bold = true, .doubleSpace = true}));
    });
    // Entries double-spaced like the text, with no extra space between them.
    flag(styles::kDoubleSpaceReferences, T);
    flag(styles::kSpaceBeforeReferences, F);
    flag(styles::kSpaceAfterReferences, F);
    flag(styles::kDoubleSpaceQuotations, T);
    flag(styles::kDoubleSpaceTOC, F);
    flag(styles::kDoubleSpaceTableGrid, T);
    flag(styles::kDoubleSpaceTableNotes, T);
    flag(styles::kDoubleSpaceCaptions, T);
    flag(styles::kCenterFrontMatter, F);
    add(Variant(QStringLiteral("ShortFigureCaptions")), Variant(T));
    return QStringLiteral("MLA");
}

void MlaModules::initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions)
{
    Frame f(context(), kModule, "initializeSectionInstructions");
    f.run([&] {
        QList<QString> list;
        for (const SectionEntry& e : sectionEntries())
            list << super.buildInstruction(e.caption, e.kind);
        sectionInstructions = StringArray::fromList(list);
    });
}

void MlaModules::initTitleInstructions(qint16 PaperType, StringArray& TitleInstructions)
{
    Frame f(context(), kModule, "initTitleInstructions", {{"PaperType", PaperType}});
    f.run([&] {
        const QStringList fields = titleFields(PaperType);
        TitleInstructions = StringArray::fromList(QList<QString>(fields.begin(), fields.end()));
    });
}

void MlaModules::getStartupFormSettings(styles::Main2& IntArrayProvider, styles::StartupFormLists& lists)
{
    using namespace parts;
    Frame f(context(), kModule, "getStartupFormSettings");
    // Every section but the introduction and the works cited, the endnotes
    // before the glossary and the contributors.
    f.run([&] {
        IntArrayProvider.IntArray(lists.postGradIndices, TitlePage, Approval, Abstract, Biography, CopyrightNotice,
                                  Dedication, Epigraph, Contents, ListOfFigures, ListOfTables, Preface,
                                  Acknowledgements, Appendix, Endnotes, Glossary, Contributors);
    });
    f.run([&] { IntArrayProvider.IntArray(lists.defaultAlwaysOn, Introduction, WorksCited); });
    f.run([&] { IntArrayProvider.IntArray(lists.defaultPostgrad, TitlePage, Approval, Abstract, Contents); });
    // proIndices, defaultPro and defaultPaperType stay as they came.
}

QString MlaModules::titlePageEntryPostProcessing(const QString&, const QString& value) { return value; }

bool MlaModules::UpdateFrontMatter() { return false; }

void MlaModules::StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& param)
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

}  // namespace quillo::mla
