#pragma once
// CommonPropertyFunctions: a library's settings store, the per-document
// values, and the style libraries.
//
// Each library keeps its own settings store object and its own tables of the
// installed style libraries in its LibraryContext; `Terminate` and
// `ResetFormatter` in one library leave every other library's alone.
//
// Document values live in the Word document's variables and are mirrored in
// the settings store's value map of that document, named by `docId`; every
// read first makes sure the map exists (filled from the variables).
//
// The members that Word can fail in run under the error-trapping layer,
// named after this module; the accessors that need the active document
// (isKwPDocument) let Word's error reach the caller's frame.
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/word/om/Word.h"
#include "services/properties/Properties.h"
#include "services/tooltip/Tooltip.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace quillo {
class LibraryContext;
}

namespace quillo::CommonPropertyFunctions {

// The output-type words a document can carry.
inline const QStringList kOutputTypes = {QStringLiteral("citation"), QStringLiteral("footnote"),
                                         QStringLiteral("endnote"), QStringLiteral("numbered reference")};

// ---- The settings store ---------------------------------------------------

// Keeps `properties` (the "Properties.Main2" object) as this library's
// settings store, replacing any kept before; nothing is checked.
void setProperties(LibraryContext& ctx, const ObjectPtr& properties);
// The kept settings store; nullptr when none is kept (or it is no settings
// store).
std::shared_ptr<properties::IMain2> properties(LibraryContext& ctx);
// The kept object as it was handed over.
ObjectPtr propertiesObject(LibraryContext& ctx);

// Forgets the cached current style and empties the tables of the style
// libraries, so that the next style request looks them up again.
void ReInitialize(LibraryContext& ctx);
// ReInitialize, then lets go of the settings store.
void Terminate(LibraryContext& ctx);

// The settings store's shared objects and folders, read on every call.
// Error 91 when no settings store is kept. The tooltip is nullptr when the
// store holds none (or an object that is no tooltip).
std::shared_ptr<tooltip::IMain2> tooltip(LibraryContext& ctx);
ObjectPtr http(LibraryContext& ctx);
QString InstallPath(LibraryContext& ctx);
QString CommonAppPath(LibraryContext& ctx);

// A new, empty keyed dictionary comparing keys exactly, keeping the order
// in which they were added.
std::shared_ptr<::quillo::Dictionary> Dictionary();

// ---- Documents and their values ------------------------------------------

// The decimal text of a nonzero 32-bit number that names this document and
// no other document of the run; "" for no document.
QString docId(const word::DocumentPtr& doc);

// Gives the document a value map in the settings store, filled from its
// variables, unless it has one.
void InitializeDocumentValueMap(LibraryContext& ctx, const word::DocumentPtr& doc);

// The document's value under `key` (doc nullptr: the active document); ""
// when the key has none or no document is open.
QString DocumentValue(LibraryContext& ctx, const QString& key, const word::DocumentPtr& doc = nullptr);
// Writes the value into the document variable `key` and into the document's
// value map (which tells the listeners); nothing when no document is open.
void setDocumentValue(LibraryContext& ctx, const QString& key, const QString& value,
                      const word::DocumentPtr& doc = nullptr);

// The active document's value is exactly "true"; written as "true"/"false".
bool BooleanDocumentValue(LibraryContext& ctx, const QString& key);
void setBooleanDocumentValue(LibraryContext& ctx, const QString& key, bool value);

// The active document's value when not empty, else the user setting, else
// the machine setting; "" when none is set.
QString PropertyValue(LibraryContext& ctx, const QString& key);

// The document value "FileFormat" of `doc` ("4.1", "2.0", ...); "" when it
// has none or no document is open.
QString FileFormatVersion(LibraryContext& ctx, const word::DocumentPtr& doc);
void setFileFormatVersion(LibraryContext& ctx, const word::DocumentPtr& doc, const QString& value);

// Whether the active document holds paper data of file format "2.0" or
// later (its "FileFormat" compared as text). Word's error 4248 when no
// document is open.
bool isKwPDocument(LibraryContext& ctx);

// The active document's "PaperType" as a number (0 when not numeric);
// written as decimal text.
qint16 PaperType(LibraryContext& ctx);
void setPaperType(LibraryContext& ctx, qint16 value);

// ---- Styles ---------------------------------------------------------------

// The display names of the style libraries that can be created, sorted
// ascending; collected on first use.
QStringList formatDisplayNames(LibraryContext& ctx);

// The current style's display name: the active document's "FormatType" when
// that style is installed, else the user setting "FormatType" (default
// "APA") when installed, else the first installed style ("" when none is).
QString formatType(LibraryContext& ctx);
// Stores the active document's "FormatType"; when the document had none
// yet, also the user setting "FormatType".
void setFormatType(LibraryContext& ctx, const QString& value);
// The active document's "FormatType" as stored, without any fallback.
QString formatTypeFromDocument(LibraryContext& ctx);

// The entry object of the style library with that display name; an empty
// name stands for the current style, whose name is cached until
// ResetFormatter. nullptr when no installed library has the name.
ObjectPtr formatter(LibraryContext& ctx, const QString& formatKey = {});
// Forgets the cached current style.
void ResetFormatter(LibraryContext& ctx);

// The metadata of the style with that display name; an empty key is first
// replaced by formatType, in the caller's variable too. nullptr for a style
// that is not installed.
std::shared_ptr<::quillo::Dictionary> formatMetaData(LibraryContext& ctx, QString& key);
std::shared_ptr<::quillo::Dictionary> formatMetaData(LibraryContext& ctx, const QString& key);

// The style's metadata entry "outputTypes", in the style's order.
QStringList outputTypes(LibraryContext& ctx, const QString& formatType);
// The style's metadata entry "defaultOutputType" (empty key: the current style).
QString defaultOutputType(LibraryContext& ctx, const QString& key = {});
// defaultOutputType is exactly "numbered reference"; an empty key is
// replaced by formatType, in the caller's variable too.
bool UseNumberedReferenceStyle(LibraryContext& ctx, QString& key);
bool UseNumberedReferenceStyle(LibraryContext& ctx, const QString& key = {});

// The active document's "OutputType" when it is one of kOutputTypes, else
// the current style's default output type.
QString outputType(LibraryContext& ctx);
void setOutputType(LibraryContext& ctx, const QString& value);

// ---- Commands -------------------------------------------------------------

// Hands the command and its parameter to the settings store, which passes
// them through the template to the library that owns the command; its answer.
ObjectPtr ExecuteKwPCommand(LibraryContext& ctx, const QString& command,
                            const std::optional<QVariant>& param = std::nullopt);

}  // namespace quillo::CommonPropertyFunctions
