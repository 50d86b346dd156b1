#include "references/inserters/ReferenceInserter.h"

#include "addin/ValueCommands.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/host/AppState.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/automation/RequiredAs.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/IInserterController.h"
#include "references/inserters/InserterCitation.h"
#include "references/inserters/InserterFootnoteEndnote.h"
#include "references/inserters/InserterNumberedReference.h"
#include "references/inserters/ReferenceInserterInternal.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"

namespace quillo::reference {

const InsertionCollaborators& InsertionCollaborators::libraryOwn()
{
    // Nothing in it: every member is the library's own, in every library.
    static const InsertionCollaborators none;
    return none;
}

}  // namespace quillo::reference

namespace quillo::reference::ReferenceInserter {

namespace {

void dumpInserter(LibraryContext&, DumpVariables& d) { variables().dumpModuleVariables(d); }

// The controller and its current model, reached anew on every call.
class ControllerSource : public IBibliographySource {
public:
    IFormattedStringPtr getBibliographySettings(QString& authorPhrase, QString& titlePhrase, QString& yearPhrase,
                                                QString& sameAuthorStr) override
    {
        return model().getBibliographySettings(authorPhrase, titlePhrase, yearPhrase, sameAuthorStr);
    }
    QString FindTitleInBibliographyRange(const word::RangePtr& theRange) override
    {
        return controllerOrFail().FindTitleInBibliographyRange(theRange);
    }
    QString FindTitleInBibliographyText(const QString& text, const QString& decorated, const QString& subTitle) override
    {
        return controllerOrFail().FindTitleInBibliographyText(text, decorated, subTitle);
    }
    QString formatAuthor(QString& str) override { return model().formatStr(0, str, false, QString(), false); }
    QString citedPage() override
    {
        // Only a book cites a page of its own; a periodical's pages are the
        // article's range, which its entry carries.
        const ModelWrapperPtr& record = model().currentItem();
        if (model().referenceType() != 0 || !record)
            return QString();
        const QString page = record->Page().trimmed();
        // A part's own range typed as its page is no cited page.
        if (page.isEmpty() || page == record->PartPageRange().trimmed())
            return QString();
        // A place that is no page ("see chapter 5") makes no page locator.
        return record->isPage(page) ? page : QString();
    }
    // The style by name, the current model (one per kind), its formatter
    // settings and the style's reference object, which the style makes anew
    // each time it is applied to the models.
    QString sortKeyScope() override
    {
        const KwRefModelPtr m = insertionModelPtr();
        return CommonPropertyFunctions::formatType(context()) + QLatin1Char('|') + QString::number(quintptr(m.get())) +
               QLatin1Char('|') + QString::number(quintptr(m->formatterSettings().get())) + QLatin1Char('|') +
               QString::number(quintptr(m->implementor().get()));
    }

private:
    static IInserterController& controllerOrFail() { return insertionController(); }
    static KwRefModel& model() { return insertionModel(); }
};

// The source that answers while the insertion is handed none: the
// controller in the library's state, not in a static of its own.
struct FromController {
    ControllerSource source;
};
IBibliographySource& controllerSource() { return context().state<FromController>().source; }

// The library's own class of an output-type slot, made with the sources of
// `with`; null for a slot that has none.
IReferenceImplementorPtr builtIn(qint32 slot, const InsertionCollaborators& with)
{
    switch (slot) {
    case 1:
        return std::make_shared<InserterCitation>(with.citations);
    case 2:
    case 3:
        return std::make_shared<InserterFootnoteEndnote>(with.noteModel, with.noteReader);
    case 4:
        return std::make_shared<InserterNumberedReference>();
    default:
        return nullptr;
    }
}

// The controller and collaborators handed to the insertion in progress, in
// the library's state: each library's inserters work for their own.
struct Handed {
    IInserterController* controller = nullptr;
    const InsertionCollaborators* collaborators = nullptr;
};
Handed& handed() { return context().state<Handed>(); }

}  // namespace

ControllerHold::ControllerHold(IInserterController& controller, const InsertionCollaborators& collaborators)
    : previous_(handed().controller), previousCollaborators_(handed().collaborators)
{
    handed().controller = &controller;
    handed().collaborators = &collaborators;
}

ControllerHold::~ControllerHold()
{
    handed().controller = previous_;
    handed().collaborators = previousCollaborators_;
}

const InsertionCollaborators& insertionCollaborators()
{
    const InsertionCollaborators* c = handed().collaborators;
    return c ? *c : InsertionCollaborators::libraryOwn();
}

IInserterController& insertionController()
{
    IInserterController* c = handed().controller;
    if (!c)
        throw Error::objectNotSet(QStringLiteral("controller"));
    return *c;
}

KwRefModelPtr insertionModelPtr()
{
    KwRefModelPtr m = insertionController().currentModel();
    if (!m)
        throw Error::objectNotSet(QStringLiteral("controller.model"));
    return m;
}

KwRefModel& insertionModel() { return *insertionModelPtr(); }

const Module kInserterModule("ReferenceInserter", &dumpInserter);

// Kept in the library's state, not in a static of its own: the reference
// form's unload at exit still uses them while the library's state goes.
Variables& variables() { return context().state<Variables>(); }

void Variables::dumpModuleVariables(DumpVariables& d) const
{
    for (int i = 0; i < 6; ++i)
        d(QStringLiteral("mImplementors(%1)").arg(i), mImplementors[size_t(i)]);
}

}  // namespace quillo::reference::ReferenceInserter

namespace quillo::reference {

void Insertion::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("target.author"), target.author);
    d(QStringLiteral("target.year"), target.year);
    d(QStringLiteral("target.title"), target.title);
    d(QStringLiteral("sameAuthorStr"), sameAuthorStr);
    d(QStringLiteral("compared.author"), compared.author);
    d(QStringLiteral("compared.year"), compared.year);
    d(QStringLiteral("compared.title"), compared.title);
    d(QStringLiteral("implementor"), implementor);
    d(QStringLiteral("workingRange"), workingRange);
    d(QStringLiteral("entryRange"), entryRange);
    d(QStringLiteral("citedPage"), citedPage);
}

}  // namespace quillo::reference

namespace quillo::reference::ReferenceInserter {

IBibliographySource& bibliographySource()
{
    const IBibliographySourcePtr& handedSource = insertionCollaborators().bibliography;
    return handedSource ? *handedSource : controllerSource();
}

word::DocumentPtr activeDocument() { return CommonWordInteractionFunctions::ActiveDocument(context()); }

QString& keyAt(TargetPhrases& keys, qint32 i)
{
    if (i < 0 || i > 2)
        throw Error::subscriptOutOfRange(QStringLiteral("ReferenceInserter"));
    return keys[size_t(i)];
}

const QString& keyAt(const TargetPhrases& keys, qint32 i) { return keyAt(const_cast<TargetPhrases&>(keys), i); }

void InsertReference(IInserterController& controller, const InsertionCollaborators& collaborators,
                     const QString& format, qint32 citationCmd, bool enterBibliography)
{
    const ControllerHold hold(controller, collaborators);
    Insertion insertion;
    Frame f(context(), kInserterModule, "InsertReference",
            {{"format", format}, {"citationCmd", citationCmd}, {"enterBibliography", enterBibliography}}, &insertion);
    f.run([&] {
        if (CommonWordInteractionFunctions::Documents(context())->Count() == 0)
            return;
        addin::commands::resetToFormatDefaults(context(), format);
        IFormattedStringPtr bibliographyStr = Initialize(insertion);
        insertion.citedPage = bibliographySource().citedPage();
        word::RangePtr bibliographyRange = insertion.workingRange ? insertion.workingRange->Duplicate() : nullptr;
        const bool numbered = CommonPropertyFunctions::UseNumberedReferenceStyle(context());
        if (enterBibliography) {
            InsertBibliographicEntry(insertion, bibliographyStr);
        } else if (numbered && insertion.implementor && insertion.workingRange) {
            // The numbered inserter cites the entry already listed; it finds
            // it without changing the document.
            word::RangePtr probe = insertion.workingRange->Duplicate();
            auto* entry = dynamic_cast<FormattedString*>(bibliographyStr.get());
            if (entry && insertion.implementor->FindListedEntry(*entry, probe) && probe)
                bibliographyRange = probe;
        }
        // The numbered inserter cites the entry the bibliography step found,
        // moved or wrote.
        if (numbered && enterBibliography && insertion.entryRange)
            bibliographyRange = insertion.entryRange;
        IReferenceImplementorPtr outputter = implementor(citationCmd);
        if (auto* numberedCitation = dynamic_cast<InserterNumberedReference*>(outputter.get()))
            numberedCitation->setCitedPage(insertion.citedPage);
        if (outputter)
            outputter->InsertReference(bibliographyRange, insertion);
        // An entry inserted without its citation in a paper of in-text
        // citations still makes a second work of its author: the author's
        // citations in the text take their titles all the same.
        if (!outputter && enterBibliography && !numbered &&
            CommonPropertyFunctions::outputType(context()) == QLatin1String("citation"))
            if (auto* citations = dynamic_cast<InserterCitation*>(implementor(1).get()))
                citations->giveTitlesToEarlierCitations();
        if (auto* app = CommonWordInteractionFunctions::Application(context()))
            app->Browser()->setTarget(1);
    });
}

IFormattedStringPtr Initialize(Insertion& insertion)
{
    return trap(context(), kInserterModule, "Initialize", {}, &insertion, [&] {
        IFormattedStringPtr result = readInsertion(insertion);
        addin::commands::style(context(), QStringLiteral("Bibliographic Reference"));
        return result;
    });
}

IFormattedStringPtr readInsertion(Insertion& insertion)
{
    return trap(context(), kInserterModule, "readInsertion", {}, &insertion, [&] {
        TargetPhrases& target = insertion.target;
        target = {};
        IFormattedStringPtr result = bibliographySource().getBibliographySettings(target.author, target.title,
                                                                                  target.year, insertion.sameAuthorStr);
        // A reference without an author sorts by its title.
        if (target.title == target.author) {
            RemoveArticleFromTitle(target.title);
            target.author = target.title;
        } else {
            RemoveArticleFromTitle(target.title);
        }
        bool isBibliography = false;
        insertion.workingRange = FindBibliographyRange(isBibliography);
        if (CommonPropertyFunctions::UseNumberedReferenceStyle(context()))
            insertion.implementor = implementor(4);
        else if (isBibliography)
            insertion.implementor = implementor(2);
        else
            insertion.implementor = implementor(1);
        return result;
    });
}

IFormattedStringPtr citationAtCaret(IInserterController& controller, const InsertionCollaborators& collaborators)
{
    const ControllerHold hold(controller, collaborators);
    Insertion insertion;
    return trap(context(), kInserterModule, "citationAtCaret", {}, &insertion, [&]() -> IFormattedStringPtr {
        if (CommonWordInteractionFunctions::Documents(context())->Count() == 0)
            return nullptr;
        auto* citations = dynamic_cast<InserterCitation*>(implementor(1).get());
        if (!citations)
            return nullptr;
        readInsertion(insertion);
        return citations->citationAtCaret(insertion.workingRange, insertion);
    });
}

IReferenceImplementorPtr implementor(qint32 citationCmd)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "implementor[Get]", {{"citationCmd", citationCmd}}, &v, [&] {
        if (citationCmd < 0 || citationCmd > 5)
            throw Error::subscriptOutOfRange(QStringLiteral("ReferenceInserter.implementor"));
        IReferenceImplementorPtr& slot = v.mImplementors[size_t(citationCmd)];
        if (!slot && citationCmd >= 1 && citationCmd <= 4) {
            const InsertionCollaborators& with = insertionCollaborators();
            const ImplementorFactory& make = with.implementors[size_t(citationCmd)];
            slot = make ? make() : builtIn(citationCmd, with);
        }
        return slot;
    });
}

void InsertBibliographicEntry(Insertion& insertion, const IFormattedStringPtr& bibliographyStr)
{
    trap(context(), kInserterModule, "InsertBibliographicEntry", {}, &insertion, [&] {
        FormattedString* entry = requiredAs<FormattedString>(
                                     bibliographyStr, CastErrors::alike(CastError::TypeMismatch,
                                                                        "ReferenceInserter.InsertBibliographicEntry"))
                                     .get();
        // Numbered lists keep their own end (the paragraph after them is in
        // the style that ends the numbering).
        const bool endsDocument = !CommonPropertyFunctions::UseNumberedReferenceStyle(context()) && listEndsDocument();
        if (NeedToInsertBibliographicEntry(insertion, *entry))
            insertBibliographicEntryImpl(insertion, *entry);
        if (insertion.workingRange && CommonPropertyFunctions::UseNumberedReferenceStyle(context()))
            insertion.entryRange = insertion.workingRange->Duplicate();
        SetWorkingRangeToEnd(insertion.workingRange);
        trimTrailingCarriageReturns(insertion.workingRange);
        if (endsDocument)
            endListWithItsLastEntry();
    });
}

void Terminate()
{
    Variables& v = variables();
    trap(context(), kInserterModule, "Terminate", {}, &v, [&] {
        for (auto& slot : v.mImplementors)
            slot.reset();
    });
}

}  // namespace quillo::reference::ReferenceInserter
