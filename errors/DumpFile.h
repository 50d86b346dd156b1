#pragma once
// The dump file and the texts of values in it.
//
// When the user reports a failure, the failing library hands every variable
// of its state dump to the error-report object, which turns each into lines
// of the error text file:
//
//     <tabs>name = value text (Type)             a simple value
//     <tabs>name = "text<CrLf>more" (String)     a string, quoted, line breaks shown
//     <tabs>Array grid(1 To 3,0 To 4) As Variant()
//     <tabs>    grid(1,0) = ... one line per element, first index fastest
//     Form ErrorHandlerForm, then one line per control
//
// and turns a procedure's parameters into the "name = value" texts of the
// entry trace.
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QFile>
#include <QString>

namespace quillo::errors {

// The failure as it stood when its handling began; the error block of a
// dump shows these values even after the failure was cleared.
struct SavedError {
    qint32 Number = 0;
    QString Source;
    QString Description;
    qint32 HelpContext = 0;
    QString HelpFile;
    qint32 LastDllError = 0;
};

// The dump's form of a string: a text ending in "}" unchanged; otherwise cut
// to 128 characters (129 when the 128th and 129th are CR LF) with "{...}"
// after a longer one, CR LF, CR and LF shown as <CrLf>, <Cr> and <Lf>, and
// the whole in double quotes.
QString dumpString(const QString& text);

// The value text: the ordinary conversion to text; Empty and Null give none.
QString valueText(const Variant& value);

class DumpFile {
public:
    // The error text file of the report in progress (empty: none).
    void setFileName(const QString& path) { fileName_ = path; }
    const QString& fileName() const { return fileName_; }
    void setSavedError(const SavedError& error) { saved_ = error; }
    const SavedError& savedError() const { return saved_; }
    // 0 until the file was first opened, then a positive number that stays
    // after the file is closed.
    int fileNumber() const { return fileNumber_; }

    // Opens the file for appending; error 75 when there is no file name or
    // the file cannot be opened.
    void rirOpenDumpFile();
    void rirCloseDumpFile();
    // Appends one line. Opens the file first when it never was open; a line
    // that arrives after the file was closed opens it again (errors ignored).
    void rirReportToFile(const QString& line);

    void rirReportVariable(const QString& name, const Variant& value, qint32 tab);
    void rirReportObject(const QString& name, const ObjectPtr& object, qint32 tab);

    static QString rirReportParameter(const QString& name, const Variant& value);

private:
    void writeLine(const QString& line);
    void reportValueLine(const QString& name, const Variant& value, qint32 tab);

    QString fileName_;
    QFile file_;
    int fileNumber_ = 0;
    SavedError saved_;
};

}  // namespace quillo::errors
