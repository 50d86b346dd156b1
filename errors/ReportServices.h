#pragma once
// The document and sending services of QuilloPaperError.Main2 that the error
// dialog and the paper library's submission form use. Reached by casting the
// object the factory creates for "QuilloPaperError.Main2".
#include <QString>

namespace quillo::errors {

class ReportServices {
public:
    virtual ~ReportServices() = default;

    // True when Word's open document of that name was never saved; fails
    // when it is not open or there is no Word.
    virtual bool isNewDocument(QString& documentName) = 0;
    // Saves the document (asking for a file name when it is new); true when
    // it was saved. `documentName` receives the new name after a Save As.
    virtual bool SaveDocument(QString& documentName) = 0;
    // Sends a report (or, with isEditing, a paper) to the service; the
    // service's reply, empty when none came.
    virtual QString Post(QString& Name, QString& email, QString& subject, QString& message, QString& fileName,
                         bool& isEditing) = 0;
};

}  // namespace quillo::errors
