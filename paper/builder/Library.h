#pragma once
// The document-builder library (QuilloPaperBuilder): its context, its
// registration with the object factory, and the two library-wide slots that
// every skeleton, section and page of the library shares: the Word
// application and the settings store's properties object.
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"
#include "platform/word/om/Word.h"

namespace quillo::host {
class HostApplication;
}

namespace quillo {
class ObjectFactory;

// Registers "QuilloPaperBuilder.Main2" (the library's DllRegisterServer).
void registerQuilloPaperBuilder(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::builder {

inline constexpr const char* kLibraryName = "QuilloPaperBuilder";
inline constexpr const char* kProgId = "QuilloPaperBuilder.Main2";
inline constexpr const char* kClassId = "{3C5B6305-7239-4965-B97B-8B22BB81275D}";

LibraryContext& context();

// The field code of a one-click prompt showing `caption`, closed by its own
// blank so that a caption's last blank stays in what the field shows:
// "MACROBUTTON  NoMacro [Title] ", "MACROBUTTON  NoMacro counting  ".
QString oneClickCode(const QString& caption);

// The library-wide Word application and properties object, kept by the
// shared Word-interaction and property modules in this library's context.
namespace shared {
// Keeps the properties object (replacing any kept before).
void setProperties(const ObjectPtr& properties);
// Forgets the properties object.
void terminateProperties();
ObjectPtr properties();
// Keeps the Word application; error 12345 "word cannot be nothing" when
// none is given (and then keeps nothing).
void initializeWord(host::HostApplication* word);
void terminateWord();
host::HostApplication* wordApplication();
// The active document and selection of the kept Word application; error 91
// when none is kept, Word's error 4248 when no document is open.
word::DocumentPtr activeDocument();
std::shared_ptr<word::Selection> selection();
}  // namespace shared

}  // namespace quillo::builder
