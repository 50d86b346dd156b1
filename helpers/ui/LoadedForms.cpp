#include "helpers/ui/LoadedForms.h"

#include "common/errortrap/IErrorReport.h"
#include "common/errortrap/rirProtector.h"
#include "platform/forms/PopupForm.h"

namespace quillo {

namespace {

// One loaded form as the dump sees it: its name and its named controls
// (Qt's own helper widgets, named "qt_...", are not the form's controls).
class FormInDump : public Object, public DumpForm, public TypeNamed {
public:
    FormInDump(QWidget* form, QString name) : form_(form), name_(std::move(name)) {}
    QString formName() const override { return name_; }
    QString vbTypeName() const override { return name_; }
    QList<std::pair<QString, ObjectPtr>> formControls() const override
    {
        QList<std::pair<QString, ObjectPtr>> controls;
        if (!form_)
            return controls;
        for (const QWidget* control : form_->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
                controls.append({name, std::make_shared<Object>()});
        }
        return controls;
    }

private:
    QPointer<QWidget> form_;
    QString name_;
};

}  // namespace

void LoadedForms::load(QWidget* form, const QString& name)
{
    if (!form || isLoaded(form))
        return;
    forms_.append({form, name});
}

void LoadedForms::unload(const QWidget* form)
{
    forms_.removeIf([form](const auto& entry) { return !entry.first || entry.first == form; });
}

bool LoadedForms::isLoaded(const QWidget* form) const
{
    for (const auto& [loaded, name] : forms_)
        if (loaded && loaded == form)
            return true;
    return false;
}

QStringList LoadedForms::names() const
{
    QStringList out;
    for (const auto& [form, name] : forms_)
        if (form)
            out.append(name);
    return out;
}

QList<QWidget*> LoadedForms::widgets() const
{
    QList<QWidget*> out;
    for (const auto& [form, name] : forms_)
        if (form)
            out.append(form);
    return out;
}

void LoadedForms::unloadAll()
{
    // A form's own close handler may unload it from the list: walk a copy.
    const auto forms = forms_;
    for (const auto& [form, name] : forms) {
        if (!form)
            continue;
        // A form with unload handlers unloads as by code, which a form that
        // hides itself on its close box lets go ahead.
        if (auto* popup = dynamic_cast<forms::PopupForm*>(form.data()))
            popup->Unload();
        else
            form->close();
    }
    forms_.clear();
}

QList<std::pair<QString, ObjectPtr>> LoadedForms::dumpObjects() const
{
    QList<std::pair<QString, ObjectPtr>> objects;
    for (const auto& [form, name] : forms_)
        if (form)
            objects.append({name, std::make_shared<FormInDump>(form, name)});
    return objects;
}

LoadedForms& loadedForms(LibraryContext& ctx) { return ctx.state<LoadedForms>(); }

void reportLoadedForms(LibraryContext& ctx)
{
    rirConfig(ctx).loadedForms = [&ctx] { return loadedForms(ctx).dumpObjects(); };
}

}  // namespace quillo
