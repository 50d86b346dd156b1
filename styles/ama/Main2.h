#pragma once
// "QuilloFormatAMA.Main2": the style interface's entry class over the AMA
// modules.
//
//     auto style = std::make_shared<ama::Main2>();
//     style->getMetaData(dictionary);   // "AMA"
#include "styles/interface/Main2.h"
#include "styles/interface/StyleModules.h"

namespace quillo::ama {

// The AMA modules behind the entry class, by job; each member forwards to
// the file of its concern (Metadata.h, Sequence.h, SampleTables.h,
// References.h, ReferenceType.h). Of the reference kinds only the book
// (Book.h) is built: createReferenceKind raises error 429 for the others.
class AmaModules : public styles::StyleModules {
public:
    // ---- Metadata ----
    void InitializeMain(styles::Main2& main) override;
    QString getMetaData(styles::Main2& super) override;
    void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions) override;
    void initTitleInstructions(qint16 paperType, StringArray& titleInstructions) override;
    void getStartupFormSettings(styles::Main2& provider, styles::StartupFormLists& lists) override;
    QString titlePageEntryPostProcessing(const QString& key, const QString& value) override;
    bool UpdateFrontMatter() override;

    // ---- The paper ----
    void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& skeleton,
                           styles::Main2& super) override;
    void StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& page) override;
    qint16 TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips) override;
    ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata) override;

    // ---- References ----
    ObjectPtr createReferenceKind(qint16 whichType) override;
    bool buildsReferenceKind(qint16 whichType) override;
    void getKwRefMetaData(const ObjectPtr& formatterSettings) override;
    bool firstItalicizedInBookIsTitle(const QString& str) override;
    bool ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates) override;
    qint16 GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates) override;
};

class Main2 : public styles::Main2 {
public:
    Main2();
    // The style interface's builder, with the editors' names surname first.
    ObjectPtr ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings) override;
};

}  // namespace quillo::ama
