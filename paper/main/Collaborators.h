#pragma once
// The dialogs and helpers of neighbouring parts that the paper commands call:
// the start-up and configuration dialogs, the table chooser and the table
// generator. Each is made by a factory the part that owns it installs; while
// a factory is missing, the command that needs it tells the user so and does
// nothing else.
#include "addin/Implementors.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo {
class Picture;
}

namespace quillo::paper {

class Callback;
class PaperParams;
using PicturePtr = std::shared_ptr<Picture>;

// The modeless start-up dialog: keeps the callback, fills itself and shows
// itself without blocking; its OK arrives as Callback::StartupFormOkWasClicked.
class IStartupForm {
public:
    virtual ~IStartupForm() = default;
    virtual void run(const std::shared_ptr<Callback>& callback, const QString& productName,
                     const PicturePtr& topleftFormIcon) = 0;
    virtual void unload() = 0;
};

// The modal configuration dialog: true when the user confirmed it.
class IConfigureForm {
public:
    virtual ~IConfigureForm() = default;
    virtual bool run(const std::shared_ptr<PaperParams>& params, const QString& format,
                     const addin::ProductInfoPtr& productInfo, const std::shared_ptr<Callback>& callbackToMain) = 0;
    virtual void unload() = 0;
};

// The modal table chooser: the 1-based style button pressed, -1 for Word's
// own table, -2 for the simple table (then `numNoncanonical` holds its column
// count), -3 when cancelled.
class ITableChooser {
public:
    virtual ~ITableChooser() = default;
    virtual qint16 run(StringArray& buttonNames, StringArray& buttonTooltips, qint16& numNoncanonical,
                       const PicturePtr& topleftFormIcon) = 0;
    virtual void unload() = 0;
};

// Builds a formatted table at the selection from a table template.
class ITableGenerator {
public:
    virtual ~ITableGenerator() = default;
    virtual void InsertTable(StringArray& metadata, const ObjectPtr& implementor,
                             const word::StylePtr& styleTableFormat, const word::StylePtr& styleTableNote) = 0;
    // The simple table template, which reads its column count from slot 1.
    virtual ObjectPtr TableSimple() = 0;
};

// The modal paper submission dialog.
class ISubmitForm {
public:
    virtual ~ISubmitForm() = default;
    virtual void run(const QString& productName, const std::shared_ptr<Callback>& callback,
                     const PicturePtr& topleftFormIcon) = 0;
    virtual void unload() = 0;
};

struct Collaborators {
    std::function<std::shared_ptr<IStartupForm>()> startupForm;
    std::function<std::shared_ptr<IConfigureForm>()> configureForm;
    std::function<std::shared_ptr<ITableChooser>()> tableChooser;
    std::function<std::shared_ptr<ITableGenerator>()> tableGenerator;
    std::function<std::shared_ptr<ISubmitForm>()> submitForm;
};

// The paper library's collaborators (one set per run).
Collaborators& collaborators();

}  // namespace quillo::paper
