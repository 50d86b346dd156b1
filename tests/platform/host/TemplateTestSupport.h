#pragma once
// The template's glue as the host tests see it: a stand-in registered under
// the glue's ProgID that records what the template hands it (FakeGlue), and
// a fixture with a fresh host over it (TemplateTest).
//
//     TEST_F(TemplateTest, ...) { host->Run("ApplyQuilloPaper"); EXPECT_EQ(FakeGlue::calls, ...); }
#include "platform/automation/ObjectFactory.h"
#include "platform/host/HostApplication.h"
#include "platform/host/TemplateModule.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace quillo::host::fixtures {

// Records what the template hands to the glue and answers from a table.
class FakeGlue : public Object, public ITemplateGlue {
public:
    static inline QStringList calls;
    static inline QHash<QString, Variant> answers;
    ObjectPtr HookIntoWord(HostApplication&) override
    {
        calls << QStringLiteral("HookIntoWord");
        return nullptr;
    }
    void Initialize(HostApplication&) override { calls << QStringLiteral("Initialize"); }
    void DocumentOpen(const word::DocumentPtr& doc) override { calls << QStringLiteral("DocumentOpen ") + doc->Name(); }
    Variant Execute(const QString& command) override
    {
        calls << command;
        return answers.value(command, Variant(QString()));
    }
    Variant ExecuteWithParameter(const QString& command, const Variant& value) override
    {
        calls << command + QLatin1Char('=') + value.toString();
        return Variant(QStringLiteral("with"));
    }
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeGlue::calls.clear();
        FakeGlue::answers.clear();
        ObjectFactory::instance().registerClass(QString::fromLatin1(kTemplateGlueProgId), {},
                                                [] { return std::make_shared<FakeGlue>(); });
        host = std::make_unique<HostApplication>();
    }
    void TearDown() override
    {
        host.reset();
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(kTemplateGlueProgId));
    }
    std::unique_ptr<HostApplication> host;
};

}  // namespace quillo::host::fixtures
