#pragma once
// A running Word (the document window), a settings store and a stand-in
// style library registered under the Turabian library's ProgID, for the
// tests of the Word-interaction modules. Message boxes are answered from a
// script and recorded.
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/FormatterMetaData.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Variables.h"
#include "services/properties/Main2.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quillo::test {

// A style library's entry object: display name and metadata as given.
class StandInFormatter : public Object, public IFormatterMetaData {
public:
    StandInFormatter(QString displayName, QString defaultOutputType, QStringList outputTypes)
        : displayName_(std::move(displayName)), default_(std::move(defaultOutputType)), types_(std::move(outputTypes))
    {
    }
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override
    {
        ++metaDataCalls;
        obj->Add(QStringLiteral("defaultOutputType"), default_);
        obj->Add(QStringLiteral("outputTypes"), StringArray::fromList(types_));
        obj->Add(qint16(0), QStringLiteral("True"));
        return displayName_;
    }
    int metaDataCalls = 0;

private:
    QString displayName_, default_;
    QStringList types_;
};

inline const QString kTurabian = QStringLiteral("Turabian / Chicago Manual of Style");

// Registers a stand-in under "<library>.Main2" for the life of the object.
class StandInLibrary {
public:
    StandInLibrary(QString library, QString displayName, QString defaultOutputType = QStringLiteral("footnote"),
                   QStringList outputTypes = {QStringLiteral("footnote"), QStringLiteral("endnote")})
        : progId_(library + QStringLiteral(".Main2"))
    {
        ObjectFactory::instance().registerClass(progId_, QString(), [=, this] {
            ++creations;
            last = std::make_shared<StandInFormatter>(displayName, defaultOutputType, outputTypes);
            return last;
        });
    }
    ~StandInLibrary() { ObjectFactory::instance().unregisterClass(progId_); }
    int creations = 0;
    std::shared_ptr<StandInFormatter> last;

private:
    QString progId_;
};

class WordFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
            boxes.push_back(r);
            return answers.isEmpty() ? host::defaultMessageBoxAnswer(r.buttons) : answers.takeFirst();
        });
        word = std::make_unique<host::HostApplication>();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
        CommonWordInteractionFunctions::Initialize(ctx, word.get());
        CommonPropertyFunctions::setProperties(ctx, store);
    }
    void TearDown() override
    {
        CommonPropertyFunctions::Terminate(ctx);
        CommonWordInteractionFunctions::Terminate(ctx);
        store->Quit();
        word.reset();
        host::setMessageBoxAnswerer({});
    }
    word::DocumentPtr newDocument() { return word->Documents()->Add(); }

    // Every failure that reaches the error-trapping layer is recorded here.
    FakeErrorReport::Installation errors;
    LibraryContext ctx{QStringLiteral("QuilloPaper")};
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    std::vector<host::MessageBoxRequest> boxes;
    QList<int> answers;
};

}  // namespace quillo::test
