#pragma once
// The forms of one library that are loaded now (between their load and
// their unload), in the order they were loaded. The global part of the
// library's error dumps lists them: "Form <name>", then one line for each
// named control.
//
//     loadedForms(paper::context()).load(this, QStringLiteral("StartupForm"));  // as it loads
//     loadedForms(paper::context()).unload(this);                               // as it unloads
//     reportLoadedForms(paper::context());  // once, when the library registers
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace quillo {

class LoadedForms {
public:
    // Marks the form loaded; loading a loaded form again keeps its place.
    void load(QWidget* form, const QString& name);
    void unload(const QWidget* form);
    bool isLoaded(const QWidget* form) const;
    // The names of the loaded forms that still exist, in load order.
    QStringList names() const;
    // The loaded forms that still exist, in load order.
    QList<QWidget*> widgets() const;
    // Unloads every loaded form: each that still exists is unloaded as by
    // code (a PopupForm) or closed, then the list is empty.
    void unloadAll();
    // The loaded forms that still exist, as the dump reports them: each is
    // a DumpForm named by its form name.
    QList<std::pair<QString, ObjectPtr>> dumpObjects() const;

private:
    QList<std::pair<QPointer<QWidget>, QString>> forms_;
};

// The library's loaded forms (one list for all its threads).
LoadedForms& loadedForms(LibraryContext& ctx);

// Has the global part of the library's dumps list its loaded forms.
void reportLoadedForms(LibraryContext& ctx);

}  // namespace quillo
