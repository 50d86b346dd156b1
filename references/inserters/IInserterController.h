#pragma once
// What the inserters ask of the reference controller, and nothing more: the
// current model (the reference being inserted), the bookmark name a citation
// carries, and where a title stands in the bibliography. The controller
// implements it and hands itself to each insertion through it, so that the
// inserters' folder never includes the controller's.
//
//     ReferenceInserter::InsertReference(controller, inserters, style, 2, true);  // controller: an
//     IInserterController& ReferenceInserter::insertionController().FindTitleInBibliographyRange(range);   // inside
//     the insertion
#include "platform/word/om/Word.h"
#include "references/Library.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo::reference {

class KwRefModel;

class IInserterController {
public:
    virtual ~IInserterController() = default;
    // The model of the current reference kind; null while none is current.
    virtual const std::shared_ptr<KwRefModel>& currentModel() const = 0;
    // The model of reference kind `kind` (0 book to 4 e-mail) when the paper
    // has loaded it; null otherwise.
    virtual std::shared_ptr<KwRefModel> loadedModel(qint32 kind) const = 0;
    // Runs `body` with the loaded model of `kind` current, as the form has
    // it current when it renders and writes that kind's works: a stored
    // work's fields render through the current model's templates. The
    // current kind is as before afterwards; nothing runs when the kind is
    // not loaded.
    virtual void asCurrent(qint32 kind, const std::function<void()>& body) = 0;
    // The name of the bookmark the next citation goes under.
    virtual QString bookmarkName() = 0;
    // The title of the bibliography entry in the range, as the current style
    // decorates titles; empty when the range holds none.
    virtual QString FindTitleInBibliographyRange(const word::RangePtr& theRange) = 0;
    virtual QString FindTitleInBibliographyText(const QString& text, const QString& decorated,
                                                const QString& subTitle) = 0;
    // The year test of the default year template (field type 5); null
    // while there is none.
    virtual std::shared_ptr<IYearTest> defaultYearTest() = 0;
};

}  // namespace quillo::reference
