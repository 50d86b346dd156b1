#pragma once
// "QuilloFormatMLA.Main2": the style interface's entry class over the MLA
// modules.
//
//     auto style = std::make_shared<mla::Main2>();
//     style->getMetaData(dictionary);   // "MLA"
#include "styles/interface/Main2.h"
#include "styles/interface/StyleModules.h"

namespace quillo::mla {

// The MLA modules behind the entry class, by job: the metadata
// members and StartNewChapter are defined in Metadata.cpp, the entry-kind
// tests in ReferenceType.cpp; the others forward to the file of their
// concern (Sequence.h, SampleTables.h, References.h, ReferenceType.h).
class MlaModules : public styles::StyleModules {
public:
    // ---- Metadata (defined in Metadata.cpp) ----
    // A subtitle implies the book type in this style.
    void InitializeMain(styles::Main2& main) override;
    // Adds the style's entries after the entry class's defaults (replacing
    // those it shares) and returns "MLA".
    QString getMetaData(styles::Main2& super) override;
    void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions) override;
    void initTitleInstructions(qint16 paperType, StringArray& titleInstructions) override;
    // Fills the post-graduate sections and the default ticks of every paper
    // type and of post-graduate papers; the professional lists and the default
    // paper type stay as they came.
    void getStartupFormSettings(styles::Main2& provider, styles::StartupFormLists& lists) override;
    // The typed value, unchanged for every key.
    QString titlePageEntryPostProcessing(const QString& key, const QString& value) override;
    // False: an MLA paper leaves out the style-specific front-matter step.
    bool UpdateFrontMatter() override;

    // ---- The paper ----
    void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& skeleton,
                           styles::Main2& super) override;
    // Appends the eight instructions of a new chapter: "CHAPTER ", its number
    // from the "chapter" sequence and the title prompt in heading 1, then the
    // chapter's prompt in "Paragraph" (defined in Metadata.cpp).
    void StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& page) override;
    qint16 TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips) override;
    ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata) override;

    // ---- References ----
    ObjectPtr createReferenceKind(qint16 whichType) override;
    bool buildsReferenceKind(qint16 whichType) override;
    void getKwRefMetaData(const ObjectPtr& formatterSettings) override;
    // ---- The entry's kind (defined in ReferenceType.cpp) ----
    // False: MLA does not take a book's first italic run for its title.
    bool firstItalicizedInBookIsTitle(const QString& str) override;
    // True for an underlined run (decoratedType 2), or a text holding ". Print."
    // or ". Web." (exactly), an online entry's close or a message's words.
    bool ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates) override;
    // The kind of an entry by its markers, the text after its first colon (the
    // page template, element 6 of outputTemplates, tells a page), its dates and
    // what follows its decorated title; -1 when nothing decides.
    qint16 GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates) override;
};

class Main2 : public styles::Main2 {
public:
    Main2();
};

}  // namespace quillo::mla
