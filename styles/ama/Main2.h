#pragma once
// "QuilloFormatAMA.Main2": the style interface's entry class over the AMA
// modules.
//
//     auto style = std::make_shared<ama::Main2>();
//     style->getMetaData(dictionary);   // "AMA"
#include "styles/interface/Main2.h"
#include "styles/interface/StyleModules.h"

namespace quillo::ama {

// The AMA modules behind the entry class, by job: the metadata
// members and StartNewChapter are defined in Metadata.cpp, the entry-kind
// tests in ReferenceType.cpp; the others forward to the file of their
// concern (Sequence.h, SampleTables.h, References.h, ReferenceType.h). All
// five reference kinds are built (ReferenceType.cpp): the book (0), the
// periodical (1), the reference work (2), the web page (3) and the e-mail
// (4); any other number makes nothing.
class AmaModules : public styles::StyleModules {
public:
    // ---- Metadata (defined in Metadata.cpp) ----
    // A subtitle implies the book type in this style.
    void InitializeMain(styles::Main2& main) override;
    // Adds the style's entries after the entry class's defaults (replacing
    // those it shares in place) and returns "AMA". The margins and the keys
    // 0, 2, 8, 9, 10 and 12 keep the defaults.
    QString getMetaData(styles::Main2& super) override;
    // The seven sections, each a plain check box.
    void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions) override;
    // The title-page fields of paper types 0 to 3; any other type leaves
    // `TitleInstructions` as it came.
    void initTitleInstructions(qint16 paperType, StringArray& titleInstructions) override;
    // Ticks the title page, abstract, body, acknowledgements and references for
    // every paper type and chooses the journal article; the other four lists
    // stay as they came.
    void getStartupFormSettings(styles::Main2& provider, styles::StartupFormLists& lists) override;
    // The typed value, unchanged for every key.
    QString titlePageEntryPostProcessing(const QString& key, const QString& value) override;
    // False: an AMA paper leaves out the style-specific front-matter step.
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
    // True: the first italic run of a pasted book is its title.
    bool firstItalicizedInBookIsTitle(const QString& str) override;
    // False for an underlined decorated part (decoratedType 2). Otherwise true
    // for a journal's volume and issue joined by ";" or ":" (every "doi:"
    // removed first, exactly), an entry ending with a year that no date or
    // colon accompanies, a year with a supplement or issue in parentheses at
    // the end, a year after "; ", " Available at: " (any case) or ", e-mail,"
    // (exactly). The lines of a multi-line entry end each test's "$". The
    // templates are not read.
    bool ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates) override;
    // In this order: "@" an e-mail; "in: " (any case) a chapter of a book; ": "
    // after the title followed by no digit, or "; " and a year with a period or
    // colon, a book; with the access date ("Accessed", exactly, the last one)
    // cut off, a digit, a comma and a year a web page, any four digits a
    // periodical; an "http://" or "https://" address (any case) a web page;
    // else -1. The templates are not read.
    qint16 GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates) override;
};

class Main2 : public styles::Main2 {
public:
    Main2();
    // The style interface's builder, with the editors' names surname first.
    ObjectPtr ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings) override;
};

}  // namespace quillo::ama
