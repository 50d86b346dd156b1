#pragma once
// The field-editor host with the template library's real editors: a stand-in
// reference form, a recording subform callback stub, the real subclasser,
// and the library registered (its entry class and its editors). open<F>()
// shows the editor of a code through the host and returns it.
//
//     EditorHost h;
//     KeywordsForm* form = h.open<KeywordsForm>(11, QStringLiteral("mice"));
//     form->OkButton()->click();
//     h.stub->withoutPlacements();   // {"SetParentWidgetsValue(mice,)", ...}
//     auto* year = h.open<YearForm>(5, QStringLiteral("1999"), defaultYear, styleYear, QString());
#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/WindowHandles.h"
#include "references/template/Library.h"
#include "references/template/Main2.h"
#include "references/editors/SubFormProxy.h"
#include "services/subclasser/SubclasserImpl.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/SubformFixtures.h"

#include <QCoreApplication>
#include <QIcon>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace quillo::test {

class EditorHost {
public:
    EditorHost()
    {
        rirResetProtector(template_::context());
        registerQuilloTemplate(ObjectFactory::instance());
        ObjectFactory::instance().registerClass(subclasser::kProgId, {},
                                                [] { return std::make_shared<subclasser::Subclasser>(); });
        referenceForm.show();
        // The editors place themselves beside a shown form; a form the
        // platform never exposed would make every placement test meaningless.
        if (!QTest::qWaitForWindowExposed(&referenceForm))
            throw std::runtime_error("the reference form stand-in was never shown");
        stub = std::make_shared<RecordingStub>(&referenceForm);
        host = std::make_shared<template_::SubFormProxy>();
        host->Initialize(stub, 9525);
        stub->host = host.get();
    }
    ~EditorHost()
    {
        host.reset();
        stub->host = nullptr;
        ObjectFactory::instance().unregisterClass(subclasser::kProgId);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EditorHost(const EditorHost&) = delete;
    EditorHost& operator=(const EditorHost&) = delete;

    // Shows (or refreshes) the editor of `code` with the field's two
    // templates (the controller's and the style's), its text and its
    // secondary text.
    bool show(qint16 code, const QString& parentText, const ObjectPtr& defaultTemplate = nullptr,
              const ObjectPtr& modelTemplate = nullptr, const QString& secondaryText = QStringLiteral("second"))
    {
        return host->ShowForm(code, QStringLiteral("Quillo Paper"), QIcon(), &referenceForm, defaultTemplate,
                              modelTemplate, parentText, secondaryText);
    }
    // The open editor as F, or nullptr.
    template <class F>
    F* open(qint16 code, const QString& parentText, const ObjectPtr& defaultTemplate = nullptr,
            const ObjectPtr& modelTemplate = nullptr, const QString& secondaryText = QStringLiteral("second"))
    {
        show(code, parentText, defaultTemplate, modelTemplate, secondaryText);
        return dynamic_cast<F*>(forms::widgetOf(host->hwnd()));
    }
    int countOf(const QString& call) const { return int(stub->calls.count(call)); }

    FakeErrorReport::Installation fake;
    ReferenceFormWindow referenceForm;
    std::shared_ptr<RecordingStub> stub;
    std::shared_ptr<template_::SubFormProxy> host;
};

// The next control Tab reaches from `w`.
inline QWidget* nextTabStop(QWidget* w)
{
    QWidget* next = w->nextInFocusChain();
    while (next != w && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

}  // namespace quillo::test
