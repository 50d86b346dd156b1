#pragma once
// "QuilloFormatTurabian.Main2": the style interface's entry class over the
// Turabian modules.
#include "styles/interface/Main2.h"
#include "styles/interface/StyleModules.h"

namespace quillo::turabian {

// The Turabian modules behind the entry class.
class TurabianModules : public styles::StyleModules {
public:
    void InitializeMain(styles::Main2& main) override;
    QString getMetaData(styles::Main2& super) override;
    void getKwRefMetaData(const ObjectPtr& formatterSettings) override;
    void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions) override;
    void initTitleInstructions(qint16 paperType, StringArray& titleInstructions) override;
    void getStartupFormSettings(styles::Main2& provider, Array<qint16>& postGradIndices, Array<qint16>& proIndices,
                                Array<qint16>& defaultAlwaysOn, Array<qint16>& defaultPostgrad,
                                Array<qint16>& defaultPro, qint16& defaultPaperType) override;
    QString titlePageEntryPostProcessing(const QString& key, const QString& value) override;
    bool firstItalicizedInBookIsTitle(const QString& str) override;
    bool ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates) override;
    qint16 GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates) override;
    bool UpdateFrontMatter() override;
    void StartNewChapter(const ObjectPtr& page) override;
    void InitializeBuilder(const ObjectPtr& skeleton, styles::Main2& super) override;
    qint16 TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips) override;
    ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata) override;
    ObjectPtr createReferenceKind(qint16 whichType) override;
};

class Main2 : public styles::Main2 {
public:
    Main2();
};

}  // namespace quillo::turabian
