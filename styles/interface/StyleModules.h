#pragma once
// The modules behind a style library's entry class: what every style
// library (Turabian, MLA, APA, AMA) supplies so that the shared entry class
// `Main2` can forward to it, in three jobs: the style's metadata and the
// start-up dialog's lists, the paper it lays out (its page sequence, a new
// chapter, its sample tables), and its reference kinds. One object of this
// kind belongs to each entry object.
//
//     class TurabianModules : public styles::StyleModules { ... };   // one member per job below
//     Main2::Main2() : styles::Main2(context(), std::make_unique<TurabianModules>()) {}
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"
#include "references/interfaces/ReferenceKind.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/Variant.h"
#include "styles/interface/PaperSkeleton.h"

#include <QList>
#include <QString>

namespace quillo::styles {

class Main2;

// The start-up dialog's index lists and default paper type, each named, as
// the style fills them (through `Main2::IntArray`). A field the style leaves
// alone stays as the dialog handed it over.
struct StartupFormLists {
    Array<qint16>& postGradIndices;  // sections that belong to post-graduate papers (thesis, dissertation)
    Array<qint16>& proIndices;       // sections that belong to professional papers (journal article)
    Array<qint16>& defaultAlwaysOn;  // sections ticked at first for every paper type
    Array<qint16>& defaultPostgrad;  // sections ticked at first for a thesis or a dissertation
    Array<qint16>& defaultPro;       // sections ticked at first for a journal article
    qint16& defaultPaperType;        // the paper type chosen at first
};

// The parameter `Main2::Execute` stored for a command, typed as what the
// command needs (the skeleton of "InitializeBuilder", the page of
// "StartNewChapter"). The style asks for it under its own error trapping,
// so a wrong parameter is reported where the style works:
//
//     paramsSlot() = skeleton.required(QString::fromLatin1(kLibraryName));
template <class T>
class CommandParameter {
public:
    explicit CommandParameter(ObjectPtr object) : object_(std::move(object)) {}

    // The parameter as a T: error 91 when the command was handed none, 438
    // (its source `source`, or `source.member` when a member is named) when
    // it was handed an object of another kind.
    std::shared_ptr<T> required(const QString& source, const char* member = nullptr) const
    {
        return requiredAs<T>(object_, {.source = source, .member = member ? QAnyStringView(member) : QAnyStringView()});
    }
    // The parameter as a T, or nothing.
    std::shared_ptr<T> get() const { return std::dynamic_pointer_cast<T>(object_); }

private:
    ObjectPtr object_;
};

// The style's metadata: its name and entries, the start-up dialog's section
// list, title-page fields and default ticks.
class IStyleMetadata {
public:
    virtual ~IStyleMetadata() = default;
    // Called while the entry object is made; answers through
    // `main.InitializeCalledOnlyByFormatterImplementation(flag)`.
    virtual void InitializeMain(Main2& main) = 0;
    // Adds the style's entries through super.Add / addHeadings / buildStyle;
    // returns the style's display name.
    virtual QString getMetaData(Main2& super) = 0;
    // Fills the section list with instruction strings (super.buildInstruction).
    virtual void initializeSectionInstructions(Main2& super, StringArray& sectionInstructions) = 0;
    // At most seven title-page field labels for the paper type (0 to 3).
    virtual void initTitleInstructions(qint16 paperType, StringArray& titleInstructions) = 0;
    // Fills the lists the style uses (through provider.IntArray).
    virtual void getStartupFormSettings(Main2& provider, StartupFormLists& lists) = 0;
    virtual QString titlePageEntryPostProcessing(const QString& key, const QString& value) = 0;
    virtual bool UpdateFrontMatter() = 0;
};

// The paper the style lays out.
class IPaperSequence {
public:
    virtual ~IPaperSequence() = default;
    // Adds the style's sections to the skeleton and fills their pages.
    virtual void InitializeBuilder(const CommandParameter<IPaperSkeleton>& skeleton, Main2& super) = 0;
    // Fills a page with a new chapter.
    virtual void StartNewChapter(const CommandParameter<IPaperPage>& page) = 0;
    // The table chooser's buttons and their tooltips; returns the value the
    // chooser's `numNoncanonical` starts from.
    virtual qint16 TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips) = 0;
    // The sample table of a button (an ITableTemplate), with its entries of
    // the generator's metadata (indices 0 to 12).
    virtual ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata) = 0;
};

// The style's references: its reference kinds and the style-wide reference
// settings.
class IReferenceKinds {
public:
    virtual ~IReferenceKinds() = default;
    // A new object of the kind (0 Book, 1 Periodical, 2 Reference,
    // 3 WebReference, 4 Email); nothing for any other number.
    virtual ObjectPtr createReferenceKind(qint16 whichType) = 0;
    // Whether createReferenceKind makes the kind, asked without making it;
    // a style that has only some kinds yet answers false for the others.
    virtual bool buildsReferenceKind(qint16 whichType) { return reference::isReferenceKind(whichType); }
    // The style-wide reference switches and part-template options.
    virtual void getKwRefMetaData(const ObjectPtr& formatterSettings) = 0;
    virtual bool firstItalicizedInBookIsTitle(const QString& str) = 0;
    virtual bool ReferenceIsInFormatType(QString str, qint32 decoratedType,
                                         const QList<ObjectPtr>& outputTemplates) = 0;
    virtual qint16 GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates) = 0;
};

// All three jobs of one style library.
class StyleModules : public IStyleMetadata, public IPaperSequence, public IReferenceKinds {};

}  // namespace quillo::styles
