#pragma once
// "QuilloFormatAPA.Main2": the style interface's entry class over the APA
// modules.
//
//     auto style = std::make_shared<apa::Main2>();
//     style->getMetaData(dictionary);   // "APA"
#include "styles/interface/Main2.h"
#include "styles/interface/StyleModules.h"

namespace quillo::apa {

// The APA modules behind the entry class, by job: the metadata
// members and StartNewChapter are defined in Metadata.cpp, the entry-kind
// tests in ReferenceType.cpp; the others forward to the file of their
// concern (Sequence.h, SampleTables.h, References.h, ReferenceType.h). All
// five reference kinds are built (References.cpp): the book (0), the
// periodical (1), the reference work (2), the web page (3) and the e-mail
// (4); any other number makes nothing.
class ApaModules : public styles::StyleModules {
public:
    // ---- Metadata (defined in Metadata.cpp) ----
    // A subtitle does not imply the book type in this style: the reference
    // library asks the style about every entry.
    void InitializeMain(styles::Main2& main) override;
    // Adds the style's entries after the entry class's defaults (replacing
    // those it shares) and returns "APA".
    QString getMetaData(styles::Main2& super) override;
    void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions) override;
    // The title-page fields of paper types 0 to 3, a label with its help text
    // after "^^^"; any other type leaves the array as it is.
    void initTitleInstructions(qint16 paperType, StringArray& titleInstructions) override;
    // Fills the three lists of default ticks; the post-graduate and
    // professional lists and the default paper type stay as they came.
    void getStartupFormSettings(styles::Main2& provider, styles::StartupFormLists& lists) override;
    // A "Title" longer than the running head allows comes back with a warning
    // appended on a line of its own; every other value unchanged.
    QString titlePageEntryPostProcessing(const QString& key, const QString& value) override;
    // False: an APA paper leaves out the style-specific front-matter step.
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
    // True for every text: the first italic run of a book is its title.
    bool firstItalicizedInBookIsTitle(const QString& str) override;
    // Quoted matter at the end cut off (from the last U+201C, then the last
    // U+0022): true when the entry begins "Editorial:", or when a piece between
    // ")." marks, past the first "(" (and past a second one after an editor
    // word), holds a possible date once cut after its "(" and before its last
    // ",". outputTemplates(5) is the year template.
    bool ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates) override;
    // FormatterImplementation::GetReferenceType (ReferenceType.h), which the
    // parse benchmark also times on its own.
    qint16 GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates) override;
};

class Main2 : public styles::Main2 {
public:
    Main2();
};

}  // namespace quillo::apa
