#include "references/editors/EditorForms.h"

#include "platform/forms/PopupForm.h"
#include "references/interfaces/IPartTemplateFactory.h"
#include "references/template/Library.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace quillo::template_ {

namespace {

struct EditorTable {
    QHash<qint16, EditorFormBuilder> builders;
    QList<std::pair<QPointer<QWidget>, reference::IEditorForm*>> built;
};

// Kept in the template library's state, not in a static of its own: each
// library's copy of the registry is its own.
EditorTable& table() { return context().state<EditorTable>(); }

bool stillLoaded(const QPointer<QWidget>& widget)
{
    if (!widget)
        return false;
    auto* popup = dynamic_cast<forms::PopupForm*>(widget.data());
    return !popup || popup->isLoaded();
}

}  // namespace

bool hasPopup(qint16 code)
{
    return code >= 0 && code < qint16(reference::kFieldTypeCodes.size()) &&
           reference::kFieldTypeCodes[size_t(code)].editor != nullptr;
}

bool registerEditorForm(qint16 code, EditorFormBuilder builder)
{
    if (!hasPopup(code) || code == kSearchFormCode || !builder)
        return false;
    table().builders.insert(code, std::move(builder));
    return true;
}

void unregisterEditorForm(qint16 code) { table().builders.remove(code); }

bool isEditorFormRegistered(qint16 code) { return table().builders.contains(code); }

EditorFormBuilder editorFormBuilder(qint16 code) { return table().builders.value(code); }

reference::IEditorForm* buildEditorForm(qint16 code)
{
    auto& t = table();
    const auto builder = t.builders.value(code);
    if (!builder)
        return nullptr;
    reference::IEditorForm* form = builder();
    if (!form)
        return nullptr;
    t.built.removeIf([](const auto& entry) { return !stillLoaded(entry.first); });
    t.built.append({QPointer<QWidget>(form->widget()), form});
    return form;
}

QList<reference::IEditorForm*> loadedEditorForms()
{
    QList<reference::IEditorForm*> forms;
    for (const auto& [widget, form] : table().built)
        if (stillLoaded(widget))
            forms.append(form);
    return forms;
}

}  // namespace quillo::template_
