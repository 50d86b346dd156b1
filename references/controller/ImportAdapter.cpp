// The import's view of the library's live controller and its current model,
// read anew on every call, so that a controller made afresh answers at once.
#include "references/controller/ImportAdapter.h"

#include "platform/automation/Error.h"
#include "references/controller/KwRefController.h"
#include "references/model/KwRefModel.h"

namespace quillo::reference {

namespace {

const QString kSource = QStringLiteral("DragDropHandler");

class LiveImportModel : public IImportModel {
public:
    explicit LiveImportModel(KwRefModelPtr model) : model_(std::move(model)) {}
    QString author() override { return model_->author(); }
    void SynchronizeToText(const QString& previousAuthor, QString& Text, QString& title, QString& subTitle,
                           bool synchronizeGUI) override
    {
        model_->SynchronizeToText(previousAuthor, Text, title, subTitle, synchronizeGUI);
    }
    bool toShortenedReferenceString(IFormattedStringPtr& str, const word::RangePtr& theRange, QString& possiblePage,
                                    bool ibid) override
    {
        return model_->toShortenedReferenceString(str, theRange, possiblePage, ibid);
    }

private:
    KwRefModelPtr model_;
};

class LiveImportController : public IImportController {
public:
    explicit LiveImportController(KwRefControllerSource controller) : controller_(std::move(controller)) {}
    std::shared_ptr<IImportModel> model() override
    {
        KwRefModelPtr current = live().currentModel();
        if (!current)
            throw Error::objectNotSet(kSource);
        return std::make_shared<LiveImportModel>(std::move(current));
    }
    void exchangeTitleSubtitle(const QString& str, QString& title, QString& subTitle) override
    {
        live().exchangeTitleSubtitle(str, title, subTitle);
    }
    qint32 GetReferenceType(const QString& entry, const QString& title, const QString& subTitle,
                            bool changedFormatType) override
    {
        return live().GetReferenceType(entry, title, subTitle, changedFormatType);
    }
    QString GetFormatType(const QString& str, qint32 decoratedType) override
    {
        return live().GetFormatType(str, decoratedType);
    }
    void ChangeFormatType(qint32 specificIndex) override { live().ChangeFormatType(specificIndex); }
    void ResetModel(bool guiSync, bool keepOldValues) override { live().ResetModel(guiSync, keepOldValues); }

private:
    KwRefController& live() const
    {
        const KwRefControllerPtr c = controller_ ? controller_() : nullptr;
        if (!c)
            throw Error::objectNotSet(kSource);
        return *c;
    }

    KwRefControllerSource controller_;
};

}  // namespace

std::shared_ptr<IImportController> makeLiveImportController(KwRefControllerSource controller)
{
    return std::make_shared<LiveImportController>(std::move(controller));
}

}  // namespace quillo::reference
