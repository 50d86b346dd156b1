#pragma once
// The error-report object, "QuilloPaperError.Main2", as every library's
// error-trapping layer sees it.
//
// The layer creates the object through the object factory by that ProgID when
// a failure must be asked about, casts it to this interface and calls the
// members below; nothing else of the error-report library is visible to the
// libraries. The error-report library registers its `Main2` under the ProgID
// and implements this interface.
//
// Values cross as quillo::Variant (platform/automation/Variant.h), which
// keeps VB's type of every value: an Integer is not a Long, Empty is not
// Null, an array keeps its bounds, and an object reference is a Variant
// object (Nothing when empty) whose class names itself through TypeNamed.
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace quillo {

// The answer of the error handler: what the failing procedure does next.
enum rirEnumRetCode : qint16 {
    rirEnd = 3,             // end: the layer asks for the restart (rirExitThread), then leaves
    rirRetry = 4,           // run the failed step again
    rirIgnoreLine = 5,      // go on with the next step
    rirAlwaysIgnore = 6,    // as 5, and never ask again about this failure
    rirDebug = 7,           // never produced
    rirDoDumpVariable = 8,  // write the state dump, then ask again with number -1
    rirCollapse = 9,        // never produced
};

// The ProgID under which the error-report library registers its Main2.
inline constexpr const char* kErrorReportProgId = "QuilloPaperError.Main2";

// Number of names the call stack keeps (depths 1 to 64).
inline constexpr int kCallStackSize = 64;

// The members of `_Main2`, in the order of its slots.
class IErrorReport : public Object {
public:
    // The open document of that name has never been saved.
    virtual bool isNewDocument(const QString& documentName) = 0;
    // Saves the open document; after a Save As, documentName receives the new name.
    virtual bool SaveDocument(QString& documentName) = 0;
    // Sends a report (isEditing false) or a paper (true); the service's reply.
    virtual QString Post(const QString& Name, const QString& email, const QString& subject, const QString& message,
                         const QString& fileName, bool isEditing) = 0;

    // Starts the object; only the first call on an object counts.
    virtual void rirInitializeProtector(bool catchException, bool traceLine, bool traceProc, bool callStack,
                                        bool systemInfo, bool Screenshot) = 0;
    // Asks about one failure (ErrNumber -1: the report stage after a dump).
    // stackCalls is the call depth; stack holds the 64 names of the call
    // stack, stack[0] being depth 1. The answer is a rirEnumRetCode.
    virtual qint16 rirErrorHandler(qint32 ErrNumber, const QString& ErrDescription, const QString& ErrProject,
                                   const QString& ErrSource, const QString& ErrProcedure, qint32 ErrLine,
                                   qint16 stackCalls, const QStringList& stack) = 0;

    // Dump lines of one variable (arrays element by element, objects through
    // rirReportObject), at lTab tabs of indent.
    virtual void rirReportVariable(const QString& lName, const Variant& lValue, qint32 lTab) = 0;
    // Dump lines of one object: the error block for an ErrObject, the form
    // and its controls for a DumpForm, else "{Nothing}" or "{Instantiated}".
    virtual void rirReportObject(const QString& lName, const ObjectPtr& lObject, qint32 lTab) = 0;
    // The text of one parameter for the entry trace ("name = value").
    virtual QString rirReportParameter(const QString& lName, const Variant& lValue) = 0;
    virtual QString rirReportParameterByVal(const QString& lName, const Variant& lValue) = 0;
    // Appends one line to the dump file.
    virtual void rirReportToFile(const QString& lString) = 0;
    virtual void rirOpenDumpFile() = 0;
    virtual void rirCloseDumpFile() = 0;
    // Ends the program (the restart after the answer rirEnd).
    virtual void rirExitThread() = 0;
};

// The error object ("Err") that the global part of a dump hands to
// rirReportObject: the failure being handled, as it stood when the trap
// caught it.
class ErrObject : public Object, public TypeNamed {
public:
    QString vbTypeName() const override { return QStringLiteral("ErrObject"); }
    qint32 Number = 0;
    QString Source;
    QString Description;
    qint32 HelpContext = 0;
    QString HelpFile;
    qint32 LastDllError = 0;
};

// A run-time object of the dump's global part ("Hx.App", "Hx.Screen",
// "Hx.Printer"): it is only reported as instantiated.
class RuntimeObject : public Object, public TypeNamed {
public:
    explicit RuntimeObject(QString typeName) : typeName_(std::move(typeName)) {}
    QString vbTypeName() const override { return typeName_; }

private:
    QString typeName_;
};

// Implemented by the objects that stand for a library's loaded forms, so that
// the dump can write "Form <name>" and one line per control. A control of an
// indexed group is named with its index, e.g. "cmdAction(3)".
class DumpForm {
public:
    virtual ~DumpForm() = default;
    virtual QString formName() const = 0;
    virtual QList<std::pair<QString, ObjectPtr>> formControls() const = 0;
};

}  // namespace quillo
