#include "platform/word/om/Application.h"

#include "platform/word/WordError.h"
#include "platform/word/om/Document.h"

#include <QFileInfo>

#include <algorithm>

namespace quillo::word {

ApplicationPtr Application::create()
{
    ApplicationPtr app(new Application);
    app->documents_ = std::make_shared<word::Documents>(app);
    return app;
}

DocumentsPtr Application::Documents() { return documents_; }

DocumentPtr Application::ActiveDocument()
{
    for (auto it = activation_.rbegin(); it != activation_.rend(); ++it)
        if (auto d = it->lock(); d && d->isOpen())
            return d;
    throw wordError(wdErrNoDocumentOpen, QStringLiteral("This command is not available because no document is open."));
}

std::shared_ptr<word::Selection> Application::Selection() { return ActiveDocument()->selection(); }

void Application::activate(const DocumentPtr& doc)
{
    std::erase_if(activation_, [&](const std::weak_ptr<Document>& w) { return w.expired() || w.lock() == doc; });
    activation_.push_back(doc);
    if (events_)
        events_->documentActivated(doc);
}

void Application::closed(const Document* doc)
{
    std::erase_if(activation_, [&](const std::weak_ptr<Document>& w) { return w.expired() || w.lock().get() == doc; });
    documents_->remove(doc);
    if (events_)
        events_->documentClosed(doc);
}

DocumentPtr Documents::Item(int index) const
{
    if (index < 1 || index > Count())
        throw noSuchMember(QStringLiteral("Documents"));
    return docs_[size_t(index - 1)];
}

DocumentPtr Documents::Item(const QString& name) const
{
    for (const DocumentPtr& d : docs_)
        if (d->Name().compare(name, Qt::CaseInsensitive) == 0 || d->FullName().compare(name, Qt::CaseInsensitive) == 0)
            return d;
    throw noSuchMember(QStringLiteral("Documents"));
}

DocumentPtr Documents::Add()
{
    auto app = app_.lock();
    auto doc = std::make_shared<Document>(app_, model::DocumentModel::blank(), QString(),
                                          QStringLiteral("Document%1").arg(app->nextNewDocumentNumber()));
    docs_.push_back(doc);
    if (app->events())
        app->events()->documentCreated(doc, false);
    app->activate(doc);
    return doc;
}

DocumentPtr Documents::Open(const QString& fileName)
{
    auto app = app_.lock();
    const QString full = QFileInfo(fileName).absoluteFilePath();
    for (const DocumentPtr& d : docs_) {
        if (d->FullName() == full) {
            app->activate(d);
            return d;
        }
    }
    auto doc = std::make_shared<Document>(app_, model::DocumentModel::open(full), full, QString());
    docs_.push_back(doc);
    if (app->events())
        app->events()->documentCreated(doc, true);
    app->activate(doc);
    return doc;
}

void Documents::Close(int saveChanges)
{
    const std::vector<DocumentPtr> all = docs_;
    for (const DocumentPtr& d : all)
        d->Close(saveChanges);
}

void Documents::remove(const Document* doc)
{
    std::erase_if(docs_, [&](const DocumentPtr& d) { return d.get() == doc; });
}

}  // namespace quillo::word
