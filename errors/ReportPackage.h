#pragma once
// The report package: the error text file and the screenshot, packed into
// one zip archive in the report folder.
#include <QString>
#include <QStringList>

namespace quillo::errors {

// The "Author" setting made safe as part of a file name: no path
// separators, no control characters and no "..".
QString safeFileNamePart(const QString& text);

// Packs the files into a standard zip archive, each under its own file name;
// files that do not exist are left out. False when the archive could not be
// made (a file that cannot be read, nothing to pack, no room).
bool zipFiles(const QString& archive, const QStringList& files);

// Adds a text to an existing package as "<baseName> <n>.txt", n being the
// first number from 1 that no entry uses yet. False when the package cannot
// be opened or written.
bool addTextToPackage(const QString& archive, const QString& baseName, const QByteArray& text);

// Gives the error text file its final name ("Error for " + author + ".txt")
// and packs it with "Screenshot.bmp" into "Error for " + author + ".zip".
// The "Author" setting is empty until the user has typed an author on a
// title page (a new user, a failure while the reference form or the local
// database loads, the synchroniser program): the package is then named
// after `project`, the library or program that failed ("Error for
// QuilloPaperSynchronizer.zip"), else after the product.
// Returns the package's path, or empty when packing failed; throws
// quillo::Error when the error text file cannot be renamed.
QString buildReportPackage(const QString& reportFolder, const QString& errorFile, const QString& author,
                           const QString& project = QString());

}  // namespace quillo::errors
