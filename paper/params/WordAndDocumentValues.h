#pragma once
// What the paper parameters use of the paper library's Word interaction and
// document-value modules, in one place: each call goes to the paper
// library's own copy of those modules (paper::context()).
#include "platform/automation/Dictionary.h"
#include "platform/word/om/Word.h"

#include <QString>

#include <memory>

namespace quillo::paper::svc {

// Word's documents: the count (0 means no document open) and the active one
// (Word's error when none is open).
int documentsCount();
word::DocumentPtr activeDocument();
word::ApplicationPtr application();
// True, after telling the user, when no document is open.
bool noDocumentsOpen();
bool isWord2002OrLater();
// The text that identifies an open document; empty for none.
QString docId(const word::DocumentPtr& doc);
// Page width less both margins, less 1 point.
float getRightMarginInPoints(const word::PageSetupPtr& pageSetup);

// The active document's values ("" when missing or no document is open).
QString documentValue(const QString& key);
void setDocumentValue(const QString& key, const QString& value);
bool booleanDocumentValue(const QString& key);
void setBooleanDocumentValue(const QString& key, bool value);
// User settings stored as "true" or "false".
bool booleanUserValue(const QString& key);
void setBooleanUserValue(const QString& key, bool value);

// The current style's display name, and the active document's value
// "FormatType" exactly as stored.
QString formatType();
void setFormatType(const QString& value);
QString formatTypeFromDocument();
// Whether a style library of that display name is installed (false for "").
bool styleInstalled(const QString& name);
// The style's metadata; an empty key is replaced by formatType().
std::shared_ptr<Dictionary> formatMetaData(QString& key);
QString defaultOutputType(const QString& key);
bool useNumberedReferenceStyle(QString& key);
// The stored "OutputType", the format's default when none is stored.
QString outputType();
void setOutputType(const QString& value);
qint16 paperType();
void setPaperType(qint16 value);
// The style library's answer to UpdateFrontMatter (current style); false
// when no library is known for it.
bool formatterUpdatesFrontMatter();

// A message box with an OK button under the paper library's title.
void message(const QString& text);

}  // namespace quillo::paper::svc
