#pragma once
// UnaskedInserterController: the controller a test or a benchmark hands an
// insertion whose questions all go to the stand-in sources it hands the
// insertion (InsertionCollaborators: bibliography, citations, noteModel).
// It has no current reference, and
// each question put to it fails with error 91, as when there is no
// controller: a step that reaches it shows that a stand-in was left out.
//
//     test::UnaskedInserterController controller;
//     reference::ReferenceInserter::InsertReference(controller, standIns, kTurabian, 2, true);
#include "platform/automation/Error.h"
#include "references/inserters/IInserterController.h"

namespace quillo::test {

class UnaskedInserterController : public reference::IInserterController {
public:
    const std::shared_ptr<reference::KwRefModel>& currentModel() const override { return none_; }
    std::shared_ptr<reference::KwRefModel> loadedModel(qint32) const override { return nullptr; }
    void asCurrent(qint32, const std::function<void()>&) override { throw notSet(); }
    QString bookmarkName() override { throw notSet(); }
    QString FindTitleInBibliographyRange(const word::RangePtr&) override { throw notSet(); }
    QString FindTitleInBibliographyText(const QString&, const QString&, const QString&) override { throw notSet(); }
    std::shared_ptr<reference::IYearTest> defaultYearTest() override { throw notSet(); }

private:
    static Error notSet() { return Error::objectNotSet(QStringLiteral("controller")); }
    std::shared_ptr<reference::KwRefModel> none_;
};

}  // namespace quillo::test
