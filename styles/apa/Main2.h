#pragma once
// "QuilloFormatAPA.Main2": the style interface's entry class over the APA
// modules.
//
//     auto style = std::make_shared<apa::Main2>();
//     style->getMetaData(dictionary);   // "APA"
#include "styles/interface/Main2.h"
#include "styles/interface/StyleModules.h"

namespace quillo::apa {

// The APA modules behind the entry class, by job; each member forwards to
// the file of its concern (Metadata.h, Sequence.h, SampleTables.h,
// References.h, ReferenceType.h). Of the reference kinds the book (0), the
// periodical (1) and the reference work (2) are built; the others answer
// error 429.
class ApaModules : public styles::StyleModules {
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
};

}  // namespace quillo::apa
