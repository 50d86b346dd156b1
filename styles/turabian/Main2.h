#pragma once
// "QuilloFormatTurabian.Main2": the style interface's entry class over the
// Turabian modules.
#include "styles/interface/Main2.h"
#include "styles/interface/StyleModules.h"

namespace quillo::turabian {

// The Turabian modules behind the entry class, by job: the metadata
// members are defined in Metadata.cpp, StartNewChapter in Sequence.cpp and
// the entry-kind tests in References.cpp; the others forward to the file of
// their concern (Sequence.h, SampleTables.h, References.h, ReferenceType.h).
class TurabianModules : public styles::StyleModules {
public:
    // ---- Metadata (defined in Metadata.cpp) ----
    void InitializeMain(styles::Main2& main) override;
    QString getMetaData(styles::Main2& super) override;
    void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions) override;
    // Leaves `TitleInstructions` as it came for a paper type outside 0 to 3.
    void initTitleInstructions(qint16 paperType, StringArray& titleInstructions) override;
    // Fills the post-graduate sections and the default ticks of every paper
    // type and of post-graduate papers; the professional lists and the default
    // paper type stay as they came.
    void getStartupFormSettings(styles::Main2& provider, styles::StartupFormLists& lists) override;
    QString titlePageEntryPostProcessing(const QString& key, const QString& value) override;
    bool UpdateFrontMatter() override;

    // ---- The paper ----
    void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& skeleton,
                           styles::Main2& super) override;
    // Fills the page handed to the command with a new chapter (defined in
    // Sequence.cpp).
    void StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& page) override;
    qint16 TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips) override;
    ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata) override;

    // ---- References ----
    ObjectPtr createReferenceKind(qint16 whichType) override;
    bool buildsReferenceKind(qint16 whichType) override;
    void getKwRefMetaData(const ObjectPtr& formatterSettings) override;
    // ---- The entry's kind (the first two defined in References.cpp) ----
    // False when the text holds "excerpt from" (any case), else true.
    bool firstItalicizedInBookIsTitle(const QString& str) override;
    // True when str carries one of the wordings only Turabian references use.
    bool ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates) override;
    // FormatterImplementation::GetReferenceType (ReferenceType.h), which the
    // style's tests and the parse benchmarks also call on their own.
    qint16 GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates) override;
};

class Main2 : public styles::Main2 {
public:
    Main2();
};

}  // namespace quillo::turabian
