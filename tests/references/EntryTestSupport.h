#pragma once
// Shared pieces of the tests of the reference library's entry class: the
// controller fixture (a running Word, scripted styles, the recording
// reference form) with the entry class created by its ProgID and started,
// and a recorder of the library's traced calls, through which the log lines
// (which record nothing else) can be seen.
//
//     class MyTest : public test::EntryFixture {};
//     TEST_F(MyTest, X) {
//         word->Documents()->Add();
//         run("InsertReference");
//         EXPECT_EQ(form->calls.last(), "ShowForm false");
//     }
#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "references/Library.h"
#include "references/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"

#include <QRegularExpression>

namespace quillo::test {

// While it lives, every traced call of the reference library names its
// parameters to the fake error report ("name = value"), in call order.
class TracedReferenceCalls {
public:
    explicit TracedReferenceCalls(FakeErrorReport& fake) : fake_(fake)
    {
        LibraryContext& ctx = reference::context();
        rirInitializeProtector(ctx);
        ProtectorState& st = rirState(ctx);
        traceProc_ = st.rirTraceProc;
        traceParameters_ = st.rirTraceParameters;
        st.rirTraceProc = st.rirTraceParameters = true;
        st.mErrorParams = std::shared_ptr<IErrorReport>(&fake_, [](IErrorReport*) {});
        fake_.parameters.clear();
    }
    ~TracedReferenceCalls()
    {
        ProtectorState& st = rirState(reference::context());
        st.mErrorParams.reset();
        st.rirTraceProc = traceProc_;
        st.rirTraceParameters = traceParameters_;
    }
    TracedReferenceCalls(const TracedReferenceCalls&) = delete;
    TracedReferenceCalls& operator=(const TracedReferenceCalls&) = delete;

    // The texts of the entry class's log lines, in order.
    QStringList logLines() const
    {
        static const QRegularExpression line(
            QStringLiteral("^str = ((command = |HandleCreateDocument for |HandleDocumentChange for |"
                           "Document_Close (end )?for ).*)$"),
            QRegularExpression::DotMatchesEverythingOption);
        QStringList out;
        for (const QString& p : fake_.parameters) {
            const QRegularExpressionMatch m = line.match(p);
            if (m.hasMatch())
                out << m.captured(1);
        }
        return out;
    }
    // How often the log was closed: CloseLog's only parameter is its
    // instance, which Log names too, after its time flag.
    int logCloses() const
    {
        return int(fake_.parameters.count(QStringLiteral("instanceId = -1")) -
                   fake_.parameters.filter(QRegularExpression(QStringLiteral("^outputTime = "))).size());
    }
    // Whether a call named a parameter `name` (with any value).
    bool named(const QString& name) const
    {
        return !fake_.parameters.filter(QRegularExpression(QLatin1Char('^') + name + QStringLiteral(" = "))).isEmpty();
    }

private:
    FakeErrorReport& fake_;
    bool traceProc_ = false;
    bool traceParameters_ = false;
};

class EntryFixture : public ControllerFixture {
public:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        registerQuilloReference(ObjectFactory::instance());
        entry = ObjectFactory::instance().createAs<reference::Main2>(QString::fromLatin1(reference::kEntryProgId));
        ASSERT_TRUE(entry);
        entry->Initialize(word.get(), store, product);
    }
    void TearDown() override
    {
        entry.reset();
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(reference::kEntryProgId));
        ControllerFixture::TearDown();
    }

    // Execute without a value; its answer.
    QString run(const QString& command)
    {
        Variant none;
        return entry->Execute(command, none);
    }
    // The prompts of the message boxes shown so far.
    QStringList prompts() const
    {
        QStringList out;
        for (const host::MessageBoxRequest& r : boxes)
            out << r.prompt;
        return out;
    }
    // The recording form's calls of ShowForm and PasteReference (none while
    // no form was made).
    QStringList formShows() const
    {
        return form ? form->calls.filter(QRegularExpression(QStringLiteral("^(ShowForm|PasteReference)")))
                    : QStringList();
    }

    std::shared_ptr<reference::Main2> entry;
};

}  // namespace quillo::test
