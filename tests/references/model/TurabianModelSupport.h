#pragma once
// A reference model bound to the real Turabian library and made the
// controller's current model, for tests that render, parse or insert
// through the style itself.
#include "styles/turabian/Main2.h"
#include "tests/references/model/ModelTestSupport.h"

namespace quillo::test {

// The controller's current model as the records reach it: this model's
// dates and part templates, fields rendered by its formatter settings.
class ModelAsCurrent : public reference::IKwRefModel {
public:
    explicit ModelAsCurrent(std::shared_ptr<reference::KwRefModel> model) : model(std::move(model)) {}
    QString formatStr(qint16 whichType, QString& str, bool isFootnote, const QString& previousStr,
                      bool shortenedVersion) override
    {
        return model->formatterSettings()->formatStr(whichType, str, isFootnote, previousStr, shortenedVersion);
    }
    QString formatAuthorField(QString& str, bool isFootnote, bool shortenedVersion) override
    {
        return model->formatterSettings()->formatAuthorField(str, isFootnote, shortenedVersion);
    }
    ObjectPtr outputTemplate(qint16 whichType) override { return model->outputTemplate(whichType); }
    QString FormatDate(const QString& str, bool isAccessDate, bool useDefaults) override
    {
        return model->FormatDate(str, isAccessDate, useDefaults);
    }

    std::shared_ptr<reference::KwRefModel> model;
};

// The model fixture with the Turabian library as the style.
class TurabianModelFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ObjectFactory::instance().unregisterClass(kStyleProgId);
        ObjectFactory::instance().registerClass(kStyleProgId, QString(),
                                                [] { return std::make_shared<turabian::Main2>(); });
    }
    // The kind's model, bound and current.
    std::shared_ptr<reference::KwRefModel> currentModelOf(ReferenceKind kind)
    {
        auto model = makeModel(kind);
        controller->modelType = kind;
        controller->current = std::make_shared<ModelAsCurrent>(model);
        return model;
    }
};

}  // namespace quillo::test
