#pragma once
// A stand-in for the error-report object ("QuilloPaperError.Main2") that
// answers from a script and records every call, for tests of code that runs
// under the error-trapping layer.
//
//     FakeErrorReport::Installation fake;          // registered in the factory
//     fake->answers = {rirDoDumpVariable, rirIgnoreLine};
//     ...
//     EXPECT_EQ(fake->questions.size(), 2);
//
// The members are compiled once, in FakeErrorReport.cpp (part of the test
// support library; a benchmark that uses the fake compiles that file too).
#include "common/errortrap/IErrorReport.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include "platform/automation/VbConvert.h"

#include <functional>
#include <memory>

namespace quillo::test {

class FakeErrorReport : public IErrorReport {
public:
    struct Question {
        qint32 number;
        QString description, project, source, procedure;
        qint32 line;
        qint16 depth;
        QStringList stack;
    };
    struct Variable {
        QString name;
        Variant value;
        qint32 indent;
    };

    // Answers handed out in order; 0 once they run out.
    QList<qint16> answers;
    // Called inside rirErrorHandler before it answers (code that runs while
    // the dialog is shown).
    std::function<void()> whileAsking;
    // Texts the parameter reporters return (name = text).
    bool reportParameters = false;
    // A member that fails (error 52) the next time it is called.
    QString failOnce;

    QList<Question> questions;
    QStringList calls;         // member names in call order
    QList<QThread*> askedOn;   // the thread of each question
    QList<QThread*> dumpedOn;  // the thread of each dump line
    QStringList dumpLines;     // rirReportToFile texts, and "name|indent" of variables and objects
    QList<Variable> variables;
    QList<std::pair<QString, ObjectPtr>> objects;
    QStringList parameters;  // every parameter the entry trace asked about
    int starts = 0;
    QList<bool> switches;  // of the first start

    bool isNewDocument(const QString&) override;
    bool SaveDocument(QString&) override;
    QString Post(const QString&, const QString&, const QString&, const QString&, const QString&, bool) override;
    void rirInitializeProtector(bool catchException, bool traceLine, bool traceProc, bool callStack, bool systemInfo,
                                bool Screenshot) override;
    qint16 rirErrorHandler(qint32 ErrNumber, const QString& ErrDescription, const QString& ErrProject,
                           const QString& ErrSource, const QString& ErrProcedure, qint32 ErrLine, qint16 stackCalls,
                           const QStringList& stack) override;
    void rirReportVariable(const QString& lName, const Variant& lValue, qint32 lTab) override;
    void rirReportObject(const QString& lName, const ObjectPtr& lObject, qint32 lTab) override;
    QString rirReportParameter(const QString& lName, const Variant& lValue) override;
    QString rirReportParameterByVal(const QString& lName, const Variant& lValue) override;
    void rirReportToFile(const QString& lString) override;
    void rirOpenDumpFile() override;
    void rirCloseDumpFile() override;
    void rirExitThread() override;

    // Fails with error 52 when `member` is the one named in failOnce (once).
    void failIfAsked(const QString& member);

    // Registers one fake under the error-report ProgID for the life of the
    // installation; every creation hands out that same fake and is counted.
    class Installation {
    public:
        Installation();
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

        FakeErrorReport* operator->() const { return fake_.get(); }
        FakeErrorReport& operator*() const { return *fake_; }
        // How often the layer created the object.
        int created() const { return *created_; }

    private:
        std::shared_ptr<FakeErrorReport> fake_;
        std::shared_ptr<int> created_;
    };
};

}  // namespace quillo::test
