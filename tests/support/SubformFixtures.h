#pragma once
// Fixtures for the field-editor host: a stand-in reference form window, a
// recording subform callback stub that places the windows as the reference
// library does and answers the end of an editor of codes below 12 with a
// hide, fixture editor forms that follow the editor contract, and a
// recording search library ("QuilloHunt.Main2") with its "SearchForm".
//
//     ReferenceFormWindow referenceForm;                   // 9465 x 9525 twips
//     auto stub = std::make_shared<RecordingStub>(&referenceForm);
//     EditorRegistration keywords(11);                     // FixtureEditor for 11
//     host->Initialize(stub, 9525);
//     stub->host = host.get();
//     host->ShowForm(11, ...);
//     keywords.last()->pressOk();
//     EXPECT_EQ(stub->calls, QStringList{...});
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowMessages.h"
#include "references/interfaces/IEditorForm.h"
#include "references/interfaces/ISearchLibrary.h"
#include "references/interfaces/ISubFormProxy.h"
#include "references/interfaces/ISubformCallbackStub.h"
#include "references/editors/Callback.h"
#include "references/editors/EditorForms.h"
#include "references/editors/FieldEditorForm.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace quillo::test {

// The reference form's window: 9465 x 9525 twips, at the screen's top left.
class ReferenceFormWindow : public QWidget {
public:
    ReferenceFormWindow()
    {
        setWindowTitle(QStringLiteral("Reference form"));
        resize(forms::twipsToPixels(9465), forms::twipsToPixels(9525));
        move(30, 40);
    }
};

// Records every call of the host on the stub as text; places the popup as
// the reference library does: beside the reference form's right edge, tops
// level, or the reference form after a moved popup, setting Left and then
// Top (each a move of its own, nesting the next placement).
class RecordingStub : public reference::ISubformCallbackStub {
public:
    explicit RecordingStub(QWidget* referenceForm) : referenceForm_(referenceForm) {}

    QStringList calls;
    // The host, for the hide that ends the processing of codes below 12.
    reference::ISubFormProxy* host = nullptr;
    // Results the relays hand back.
    QString websitePrefix = QStringLiteral("https://service.example/");
    QString persistent = QStringLiteral("Library of Congress");
    ObjectPtr defaultTemplate;
    // Placements nested inside a placement, the deepest seen.
    int placementDepth = 0;
    int deepestPlacement = 0;
    int placements = 0;
    // The next HideFormPostProcessing fails.
    bool failPostProcessingOnce = false;

    void SetFormPosition(bool& subFormMoved, reference::IEditorForm* subForm) override
    {
        calls << QStringLiteral("SetFormPosition(%1,%2)")
                     .arg(subFormMoved ? QStringLiteral("true") : QStringLiteral("false"),
                          subForm ? subForm->Name() : QStringLiteral("Nothing"));
        ++placements;
        ++placementDepth;
        deepestPlacement = std::max(deepestPlacement, placementDepth);
        if (subForm && referenceForm_) {
            const int formLeft = forms::pixelsToTwips(referenceForm_->pos().x());
            const int formTop = forms::pixelsToTwips(referenceForm_->pos().y());
            const int formWidth = forms::pixelsToTwips(referenceForm_->frameGeometry().width());
            if (!subFormMoved) {
                subForm->setLeft(formLeft + formWidth);
                subForm->setTop(formTop);
            } else {
                // Left, then Top: two moves, each raising its own WM_MOVE.
                const int top = subForm->Top();
                referenceForm_->move(forms::twipsToPixels(subForm->Left() - formWidth), referenceForm_->pos().y());
                referenceForm_->move(referenceForm_->pos().x(), forms::twipsToPixels(top));
            }
        }
        --placementDepth;
    }
    void SetParentWidgetsValue(QString& parentVal, QString& secondaryVal) override
    {
        calls << QStringLiteral("SetParentWidgetsValue(%1,%2)").arg(parentVal, secondaryVal);
    }
    void HideFormPostProcessing() override
    {
        calls << QStringLiteral("HideFormPostProcessing");
        if (std::exchange(failPostProcessingOnce, false))
            throw Error(5, QStringLiteral("Invalid procedure call or argument"));
    }
    QString getPersistentValue(QString& key) override
    {
        calls << QStringLiteral("getPersistentValue(%1)").arg(key);
        return persistent;
    }
    void setPersistentValue(QString& key, QString& value) override
    {
        calls << QStringLiteral("setPersistentValue(%1,%2)").arg(key, value);
    }
    ObjectPtr DefaultOutputTemplate(qint16& whichType) override
    {
        calls << QStringLiteral("DefaultOutputTemplate(%1)").arg(whichType);
        return defaultTemplate;
    }
    void ProcessSubformWorkCompleted(qint16& theOutputTemplate) override
    {
        calls << QStringLiteral("ProcessSubformWorkCompleted(%1)").arg(theOutputTemplate);
        // The subform utilities process an edited field of codes 0 to 11 and
        // end with a hide request.
        if (theOutputTemplate < 12 && host) {
            calls << QStringLiteral("{");
            host->HideForm(reference::hide::UserTurnedAway);
            calls << QStringLiteral("}");
        }
    }
    void ReturnFocus() override { calls << QStringLiteral("ReturnFocus"); }
    ObjectPtr myRevizeRodeziroStub() override { return {}; }
    QString WebsiteAddress(QString& fileName) override
    {
        calls << QStringLiteral("WebsiteAddress(%1)").arg(fileName);
        return websitePrefix + fileName;
    }
    void TooltipShow(QString& str) override { calls << QStringLiteral("TooltipShow(%1)").arg(str); }
    void TooltipHide() override { calls << QStringLiteral("TooltipHide"); }
    QString formatAuthor(QString& str) override { return str; }
    void SynchronizeToValues(qint16&, QStringList&) override {}
    void AddReferenceToMyRevizeRodeziro() override {}
    void ShowHelp() override {}

    // The calls without the placements (which window moves raise as well).
    QStringList withoutPlacements() const
    {
        QStringList rest;
        for (const QString& c : calls)
            if (!c.startsWith(QLatin1String("SetFormPosition")))
                rest << c;
        return rest;
    }

private:
    QPointer<QWidget> referenceForm_;
};

inline const Module kFixtureEditorModule("FixtureEditor");

// An editor form following the contract: a text box, OK (writes the text
// and unloads) and Cancel (unloads); every unload reports its code.
class FixtureEditor : public template_::FieldEditorForm {
public:
    void dumpModuleVariables(DumpVariables&) const override {}  // no variables of its own
    explicit FixtureEditor(qint16 code)
        : template_::FieldEditorForm(QStringLiteral("Fixture%1").arg(code), kFixtureEditorModule, code)
    {
        setWindowTitle(QStringLiteral("Field editor %1").arg(code));
        text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("Text"));
        forms::setGeometryTwips(text, 120, 120, 3600, 315);
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OK"));
        forms::setGeometryTwips(ok, 1320, 600, 1125, 375);
        ok->setDefault(true);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(QStringLiteral("Cancel"));
        forms::setGeometryTwips(cancel, 2595, 600, 1125, 375);
        setCancelButton(cancel);
        setFixedSize(forms::twipsSize(3840, 1110));
        QObject::connect(ok, &QPushButton::clicked, this, [this] { acceptField(okFields()); });
        QObject::connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });
    }

    FieldText okFields() override { return {text->text(), secondary}; }

    void ParentWidgetChanged(const ObjectPtr& defaultTemplate, const ObjectPtr& modelTemplate,
                             const QString& parentText, const QString& secondaryText) override
    {
        refreshes << parentText + QLatin1Char('|') + secondaryText;
        lastDefault = defaultTemplate;
        lastModel = modelTemplate;
        text->setText(parentText);
        secondary = secondaryText;
    }
    void Initialize(const reference::IEditorCallbackPtr& callback, const QString& productName,
                    const QIcon& icon) override
    {
        template_::FieldEditorForm::Initialize(callback, productName, icon);
        initializedWith = productName;
        kept = callback;
    }
    // The reports a person or an editor would make.
    reference::IEditorCallback* reports() const { return kept.get(); }

    QLineEdit* text;
    QPushButton* ok;
    QPushButton* cancel;
    QString secondary;
    QStringList refreshes;
    QString initializedWith;
    ObjectPtr lastDefault, lastModel;
    reference::IEditorCallbackPtr kept;
    int terminates = 0;

protected:
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override
    {
        ++terminates;
        template_::FieldEditorForm::Form_QueryUnload(cancel, mode);
    }
};

// Registers FixtureEditor for a code while it lives; remembers the forms built.
class EditorRegistration {
public:
    explicit EditorRegistration(qint16 code) : code_(code), replaced_(template_::editorFormBuilder(code))
    {
        template_::registerEditorForm(code, [this]() -> reference::IEditorForm* {
            auto* editor = new FixtureEditor(code_);
            built_.append(editor);
            return editor;
        });
    }
    // Puts back the builder it replaced (a real editor's), or none.
    ~EditorRegistration()
    {
        if (replaced_)
            template_::registerEditorForm(code_, replaced_);
        else
            template_::unregisterEditorForm(code_);
    }
    EditorRegistration(const EditorRegistration&) = delete;
    EditorRegistration& operator=(const EditorRegistration&) = delete;

    int builtCount() const { return int(built_.size()); }
    void forgetBuilt() { built_.clear(); }
    FixtureEditor* last() const { return built_.isEmpty() ? nullptr : built_.last().data(); }

private:
    qint16 code_;
    template_::EditorFormBuilder replaced_;
    QList<QPointer<FixtureEditor>> built_;
};

// Takes the codes' editors out of the table while it lives, as editors
// not in this build, and puts their builders back when it ends.
class EditorsWithdrawn {
public:
    explicit EditorsWithdrawn(std::initializer_list<qint16> codes)
    {
        for (qint16 code : codes) {
            saved_.append({code, template_::editorFormBuilder(code)});
            template_::unregisterEditorForm(code);
        }
    }
    ~EditorsWithdrawn()
    {
        for (const auto& [code, builder] : saved_)
            if (builder)
                template_::registerEditorForm(code, builder);
    }
    EditorsWithdrawn(const EditorsWithdrawn&) = delete;
    EditorsWithdrawn& operator=(const EditorsWithdrawn&) = delete;

private:
    QList<std::pair<qint16, template_::EditorFormBuilder>> saved_;
};

// The search library's single form: "SearchForm", designed 6000 x 4500 twips.
class FixtureSearchForm : public template_::FieldEditorForm {
public:
    void dumpModuleVariables(DumpVariables&) const override {}  // no variables of its own
    FixtureSearchForm()
        : template_::FieldEditorForm(QString::fromLatin1(reference::kSearchFormName), kFixtureEditorModule, 16)
    {
        setWindowTitle(QStringLiteral("Library search"));
        resize(forms::twipsSize(6000, 4500));
    }
    void ParentWidgetChanged(const ObjectPtr&, const ObjectPtr&, const QString& parentText,
                             const QString& secondaryText) override
    {
        refreshes << parentText + QLatin1Char('|') + secondaryText;
    }
    // The search form sends nothing through OK.
    FieldText okFields() override { return QString(); }
    // Stops the search, has the controller report the end through the kept
    // callback, then hides (the form stays loaded).
    void CloseForm() override
    {
        ++closes;
        if (controllerCallback) {
            qint16 code = 16;
            controllerCallback->Terminate(code);
        }
        hide();
    }

    reference::IEditorCallbackPtr controllerCallback;
    QStringList refreshes;
    int closes = 0;

protected:
    // The search form ends its own way: the controller's callback hears it.
    void Form_QueryUnload(bool&, UnloadMode) override {}
    void Form_Unload(bool&) override
    {
        if (controllerCallback) {
            qint16 code = 16;
            controllerCallback->Terminate(code);
        }
    }
};

// The search library as the host sees it, recording its calls.
class RecordingSearchLibrary : public Object, public reference::ISearchLibrary {
public:
    static constexpr int kMinWidthPixels = 400;   // 6000 twips
    static constexpr int kMinHeightPixels = 300;  // 4500 twips

    void Initialize(const reference::IEditorCallbackPtr& callbackToSubformController,
                    const reference::ISubformCallbackStubPtr& callbackToSubformUtilities,
                    float parentFormHeight) override
    {
        calls << QStringLiteral("Initialize(%1)").arg(double(parentFormHeight));
        callback = callbackToSubformController;
        utilities = callbackToSubformUtilities;
        form = new FixtureSearchForm;
        form->controllerCallback = callback;
    }
    reference::IEditorForm* getSearchForm() override { return form.data(); }
    ObjectPtr SearchController() override { return controller; }
    void ShowForm(reference::IEditorForm* theForm) override
    {
        calls << QStringLiteral("ShowForm(%1)").arg(theForm ? theForm->Name() : QStringLiteral("Nothing"));
        if (theForm && theForm->Name() == QLatin1String(reference::kSearchFormName))
            form->CloseForm();
    }
    bool HideForm(qint16 command) override
    {
        calls << QStringLiteral("HideForm(%1)").arg(command);
        if (command != 1)
            return false;
        form->CloseForm();
        return true;
    }
    void EnforceMinimumFormSize(qint32 lParam) override
    {
        calls << QStringLiteral("EnforceMinimumFormSize");
        if (forms::MinMaxInfo* info = forms::minMaxInfo(lParam))
            info->ptMinTrackSize = QPoint(kMinWidthPixels, kMinHeightPixels);
    }

    QStringList calls;
    reference::IEditorCallbackPtr callback;
    reference::ISubformCallbackStubPtr utilities;
    QPointer<FixtureSearchForm> form;
    ObjectPtr controller = std::make_shared<Object>();
};

// Registers a RecordingSearchLibrary as "QuilloHunt.Main2" while it lives.
class SearchLibraryRegistration {
public:
    SearchLibraryRegistration() : library(std::make_shared<RecordingSearchLibrary>())
    {
        auto lib = library;
        ObjectFactory::instance().registerClass(QString::fromLatin1(reference::kSearchLibraryProgId), {},
                                                [lib] { return lib; });
    }
    ~SearchLibraryRegistration()
    {
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(reference::kSearchLibraryProgId));
        if (library->form)
            delete library->form.data();
    }
    SearchLibraryRegistration(const SearchLibraryRegistration&) = delete;
    SearchLibraryRegistration& operator=(const SearchLibraryRegistration&) = delete;

    std::shared_ptr<RecordingSearchLibrary> library;
};

}  // namespace quillo::test
