#include "fuzz/ErrorReport.h"

#include "common/errortrap/IErrorReport.h"
#include "platform/automation/ObjectFactory.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quillo::fuzz {

namespace {

// An error report whose handler stops the run: in a fuzz run any failure
// that reaches the error layer is a fault of the parser.
class AbortingErrorReport : public IErrorReport {
public:
    bool isNewDocument(const QString&) override { return false; }
    bool SaveDocument(QString&) override { return false; }
    QString Post(const QString&, const QString&, const QString&, const QString&, const QString&, bool) override
    {
        return {};
    }
    void rirInitializeProtector(bool, bool, bool, bool, bool, bool) override {}
    qint16 rirErrorHandler(qint32 ErrNumber, const QString& ErrDescription, const QString& ErrProject,
                           const QString& ErrSource, const QString& ErrProcedure, qint32 ErrLine, qint16 stackCalls,
                           const QStringList& stack) override
    {
        if (contractErrors().contains(long(ErrNumber)))
            return 0;
        std::fprintf(stderr, "fuzz: error %d reached the error layer: %s\n  in %s (%s, %s, line %d)\n", int(ErrNumber),
                     ErrDescription.toUtf8().constData(), ErrProcedure.toUtf8().constData(),
                     ErrSource.toUtf8().constData(), ErrProject.toUtf8().constData(), int(ErrLine));
        for (int i = 0; i < stackCalls && i < stack.size(); ++i)
            std::fprintf(stderr, "  %2d %s\n", i + 1, stack[i].toUtf8().constData());
        std::abort();
    }
    void rirReportVariable(const QString&, const Variant&, qint32) override {}
    void rirReportObject(const QString&, const ObjectPtr&, qint32) override {}
    QString rirReportParameter(const QString&, const Variant&) override { return {}; }
    QString rirReportParameterByVal(const QString&, const Variant&) override { return {}; }
    void rirReportToFile(const QString&) override {}
    void rirOpenDumpFile() override {}
    void rirCloseDumpFile() override {}
    void rirExitThread() override {}
};

}  // namespace

QList<long>& contractErrors()
{
    static QList<long> numbers;
    return numbers;
}

void installAbortingErrorReport()
{
    static const auto report = std::make_shared<AbortingErrorReport>();
    ObjectFactory::instance().registerClass(QString::fromLatin1(kErrorReportProgId), {}, [] { return report; });
}

}  // namespace quillo::fuzz
