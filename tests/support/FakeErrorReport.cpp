#include "tests/support/FakeErrorReport.h"

namespace quillo::test {

bool FakeErrorReport::isNewDocument(const QString&) { return false; }

bool FakeErrorReport::SaveDocument(QString&) { return false; }

QString FakeErrorReport::Post(const QString&, const QString&, const QString&, const QString&, const QString&, bool)
{
    return {};
}

void FakeErrorReport::rirInitializeProtector(bool catchException, bool traceLine, bool traceProc, bool callStack,
                                             bool systemInfo, bool Screenshot)
{
    calls << QStringLiteral("rirInitializeProtector");
    if (starts++ == 0)
        switches = {catchException, traceLine, traceProc, callStack, systemInfo, Screenshot};
}

qint16 FakeErrorReport::rirErrorHandler(qint32 ErrNumber, const QString& ErrDescription, const QString& ErrProject,
                                        const QString& ErrSource, const QString& ErrProcedure, qint32 ErrLine,
                                        qint16 stackCalls, const QStringList& stack)
{
    calls << QStringLiteral("rirErrorHandler");
    askedOn << QThread::currentThread();
    questions.append({ErrNumber, ErrDescription, ErrProject, ErrSource, ErrProcedure, ErrLine, stackCalls, stack});
    if (whileAsking)
        whileAsking();
    return answers.isEmpty() ? qint16(0) : answers.takeFirst();
}

void FakeErrorReport::rirReportVariable(const QString& lName, const Variant& lValue, qint32 lTab)
{
    calls << QStringLiteral("rirReportVariable");
    variables.append({lName, lValue, lTab});
    dumpLines << lName + QLatin1Char('|') + QString::number(lTab);
}

void FakeErrorReport::rirReportObject(const QString& lName, const ObjectPtr& lObject, qint32 lTab)
{
    calls << QStringLiteral("rirReportObject");
    objects.append({lName, lObject});
    dumpLines << QStringLiteral("object ") + lName + QLatin1Char('|') + QString::number(lTab);
}

QString FakeErrorReport::rirReportParameter(const QString& lName, const Variant& lValue)
{
    parameters << lName + QStringLiteral(" = ") + vb::CStr(lValue);
    return reportParameters ? parameters.last() : QString();
}

QString FakeErrorReport::rirReportParameterByVal(const QString& lName, const Variant& lValue)
{
    return rirReportParameter(lName, lValue);
}

void FakeErrorReport::rirReportToFile(const QString& lString)
{
    calls << QStringLiteral("rirReportToFile");
    dumpedOn << QThread::currentThread();
    failIfAsked(QStringLiteral("rirReportToFile"));
    dumpLines << lString;
}

void FakeErrorReport::rirOpenDumpFile()
{
    calls << QStringLiteral("rirOpenDumpFile");
    failIfAsked(QStringLiteral("rirOpenDumpFile"));
}

void FakeErrorReport::rirCloseDumpFile() { calls << QStringLiteral("rirCloseDumpFile"); }

void FakeErrorReport::rirExitThread() { calls << QStringLiteral("rirExitThread"); }

void FakeErrorReport::failIfAsked(const QString& member)
{
    if (failOnce == member) {
        failOnce.clear();
        throw Error(52, QStringLiteral("Bad file name or number"));
    }
}

FakeErrorReport::Installation::Installation()
    : fake_(std::make_shared<FakeErrorReport>()), created_(std::make_shared<int>(0))
{
    auto fake = fake_;
    auto created = created_;
    ObjectFactory::instance().registerClass(QString::fromLatin1(kErrorReportProgId), {}, [fake, created] {
        ++*created;
        return fake;
    });
}

FakeErrorReport::Installation::~Installation()
{
    ObjectFactory::instance().unregisterClass(QString::fromLatin1(kErrorReportProgId));
    // A dump of the layer's own variables reports the fake itself: what it
    // recorded must not keep it alive.
    fake_->objects.clear();
    fake_->variables.clear();
    fake_->whileAsking = nullptr;
}

}  // namespace quillo::test
