#pragma once
// The modules behind a style library's entry class: what every style
// library (Turabian, MLA, APA, AMA) supplies so that the shared entry class
// `Main2` can forward to it. One object of this kind belongs to each entry
// object.
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QList>
#include <QString>

namespace quillo::styles {

class Main2;

class StyleModules {
public:
    virtual ~StyleModules() = default;

    // ---- FormatterImplementation ----
    // Called while the entry object is made; answers through
    // `main.InitializeCalledOnlyByFormatterImplementation(flag)`.
    virtual void InitializeMain(Main2& main) = 0;
    // Adds the style's entries through super.Add / addHeadings / buildStyle;
    // returns the style's display name.
    virtual QString getMetaData(Main2& super) = 0;
    // The style-wide reference switches and part-template options.
    virtual void getKwRefMetaData(const ObjectPtr& formatterSettings) = 0;
    // Fills the section list with instruction strings (super.buildInstruction).
    virtual void initializeSectionInstructions(Main2& super, StringArray& sectionInstructions) = 0;
    // At most seven title-page field labels for the paper type (0 to 3).
    virtual void initTitleInstructions(qint16 paperType, StringArray& titleInstructions) = 0;
    // Fills the lists the style uses (through provider.IntArray) and leaves
    // the others as they came.
    virtual void getStartupFormSettings(Main2& provider, Array<qint16>& postGradIndices, Array<qint16>& proIndices,
                                        Array<qint16>& defaultAlwaysOn, Array<qint16>& defaultPostgrad,
                                        Array<qint16>& defaultPro, qint16& defaultPaperType) = 0;
    virtual QString titlePageEntryPostProcessing(const QString& key, const QString& value) = 0;
    virtual bool firstItalicizedInBookIsTitle(const QString& str) = 0;
    virtual bool ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates) = 0;
    virtual qint16 GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates) = 0;
    virtual bool UpdateFrontMatter() = 0;
    // Fills a page (the builder's KwPPage) with a new chapter.
    virtual void StartNewChapter(const ObjectPtr& page) = 0;

    // ---- DocumentBuilder ----
    // Fills a document skeleton (the builder's KwPDocument).
    virtual void InitializeBuilder(const ObjectPtr& skeleton, Main2& super) = 0;
    virtual qint16 TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips) = 0;
    virtual ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata) = 0;

    // ---- Reference kinds ----
    // A new object of the kind (0 Book, 1 Periodical, 2 Reference,
    // 3 WebReference, 4 Email); nothing for any other number.
    virtual ObjectPtr createReferenceKind(qint16 whichType) = 0;
};

}  // namespace quillo::styles
