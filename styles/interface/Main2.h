#pragma once
// The entry class every style library exposes (`QuilloFormatTurabian.Main2`,
// `QuilloFormatMLA.Main2`, ...): the one door through which the paper,
// reference and toolbar libraries reach a style. The class is the same in
// every style library; each library derives its own `Main2` from it and hands
// it the style's modules, to which nearly every member forwards.
//
//     class Main2 : public styles::Main2 {   // in the Turabian library
//     public:
//         Main2() : styles::Main2(context(), std::make_unique<TurabianModules>()) {}
//     };
//
// Commands run by name through `Execute` are exactly "InitializeBuilder" and
// "StartNewChapter"; no other member can be reached that way.
#include "common/errortrap/rirProtector.h"
#include "helpers/word/FormatterMetaData.h"
#include "platform/automation/CommandTable.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IReferenceBuilderSource.h"
#include "references/interfaces/IStyleRecognition.h"
#include "styles/interface/Encodings.h"
#include "styles/interface/StyleModules.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quillo::styles {

class Main2 : public Object,
              public IFormatterMetaData,
              public reference::IReferenceBuilderSource,
              public reference::IStyleRecognition,
              public ModuleVariables {
public:
    // `ctx` is the style library's own context (its error trapping, its
    // name as the message-box caption and error project).
    Main2(LibraryContext& ctx, std::unique_ptr<StyleModules> modules);
    ~Main2() override;

    // Runs the command named `command` ("InitializeBuilder" or
    // "StartNewChapter", in any letter case) with `theParam` (an object) as
    // its parameter; a parameter left out keeps the one held. A name that is
    // no command, or a parameter that is no object, runs nothing and shows
    // "Error in <source>. <description>" in a message box; nothing is raised.
    void Execute(const QString& command, std::optional<Variant> theParam = std::nullopt);

    // A new reference-kind object (0 book ... 4 e-mail) with `formatterSettings`
    // (an IKwRefFormatterSettings) filled for the style.
    ObjectPtr ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings) override;
    // Whether the style makes references of the kind (the modules' answer).
    bool buildsReferenceKind(qint16 whichType) override;
    // Fills an empty collection with the defaults, then the style's
    // entries; returns the style's display name.
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override;
    // `words` becomes 0 to n-1 holding the elements as 16-bit whole numbers;
    // error 9 without elements, 13 or 6 for an element that is no such number.
    void IntArray(Array<qint16>& words, const QList<Variant>& elements);
    template <class... E>
    void IntArray(Array<qint16>& words, E... elements)
    {
        IntArray(words, QList<Variant>{Variant(elements)...});
    }
    // The start-up dialog's settings: the section list, the title-page
    // field table (0 to 3 by 0 to 6) and whichever of the six index lists and
    // the default paper type the style fills.
    void getStartupFormSettings(StringArray& theSectionInstructions, StringArray& theTitleInstructions,
                                Array<qint16>& postGradIndices, Array<qint16>& proIndices,
                                Array<qint16>& defaultAlwaysOn, Array<qint16>& defaultPostgrad,
                                Array<qint16>& defaultPro, qint16& defaultPaperType);
    bool firstItalicizedInBookIsTitle(const QString& str) override;
    QString titlePageEntryPostProcessing(const QString& key, const QString& value);
    bool ReferenceIsInFormatType(QString str, qint16 decoratedStrType,
                                 const QList<ObjectPtr>& outputTemplates) override;
    qint16 GetReferenceType(const QString& entry, QString& decoratedStr,
                            const QList<ObjectPtr>& outputTemplates) override;
    bool subTitleImpliesBookType() const override { return mSubTitleImpliesBookType; }
    // The two commands; they consume the parameter `Execute` stored.
    void InitializeBuilder();
    void StartNewChapter();
    bool UpdateFrontMatter();
    QString buildInstruction(const QString& caption, qint16 instruction = 0) const;
    QString buildPageHeader(const QString& caption, qint16 instruction) const;
    // Sets a metadata entry while getMetaData runs (error 91 at other times).
    void Add(const Variant& key, const Variant& value);
    void addHeadings(const QString& chapter, const QString& heading1, const QString& heading2, const QString& heading3,
                     const QString& heading4);
    QString buildStyle(bool centered = true, bool indented = false, bool bold = false, bool italic = false,
                       bool underline = false, bool doubleSpace = true, bool extraLineBefore = false) const;
    // The same, the flags named: buildStyle({.center = true, .bold = true, .doubleSpace = true}).
    QString buildStyle(const HeadingFlags& flags) const;
    qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips);
    ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata);

    // Only the style's InitializeMain calls this.
    void InitializeCalledOnlyByFormatterImplementation(bool subTitleImpliesBookType);

    // The parameter held for the next command (nothing once a command has
    // consumed it).
    ObjectPtr heldParameter() const { return mParam; }

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    StyleModules& modules() { return *modules_; }
    LibraryContext& context() const { return ctx_; }

private:
    void initializeTitleInstructions(StringArray& retValue);

    LibraryContext& ctx_;
    std::unique_ptr<StyleModules> modules_;
    CommandTable commands_;
    bool mSubTitleImpliesBookType = false;
    ObjectPtr mParam;
    std::shared_ptr<Dictionary> mMetaData;
};

}  // namespace quillo::styles
