#pragma once
// The failures the document engine raises, with Word's numbers where Word has
// one for the case, so callers that test err.Number keep working.
#include "platform/automation/Error.h"

#include <QString>

namespace quillo::word {

enum WordErrorNumber : long {
    wdErrCommandFailed = 4198,    // "Command failed"
    wdErrValueOutOfRange = 4608,  // "Value out of range"
    wdErrBadParameter = 5843,     // a parameter Word refuses
    wdErrBadFile = 5792,          // the file is damaged or not a document
    wdErrFileNotFound = 5174,     // the file could not be found
    wdErrSameNameAsOpen = 5153,   // saving over a document that is open
    wdErrNoSuchMember = 5941,     // "The requested member of the collection does not exist."
    wdErrBadBookmarkName = 5828,  // a bookmark name Word does not allow
    wdErrVariableExists = 5903,   // a document variable of that name exists
    wdErrBadVariableName = 5904,  // a variable name Word does not allow
    wdErrObjectDeleted = 5825,    // "Object has been deleted."
    wdErrNoDocumentOpen = 4248,   // no document is open
};

inline Error wordError(long number, const QString& description, const QString& source = QStringLiteral("Word"))
{
    return Error(number, description, source);
}

inline Error noSuchMember(const QString& source = QStringLiteral("Word"))
{
    return wordError(wdErrNoSuchMember, QStringLiteral("The requested member of the collection does not exist."),
                     source);
}

}  // namespace quillo::word
