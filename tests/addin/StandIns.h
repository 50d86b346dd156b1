#pragma once
// Recording stand-ins for the libraries the glue drives, registered under
// the real ProgIDs for the life of a test. Every call is written to one
// journal as "library.Member(arguments)", so a test can check what reached
// which library and in what order.
#include "addin/Implementors.h"
#include "addin/ProductInfo.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/word/om/Document.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Styles.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace quillo::test {

struct Journal {
    QStringList calls;
    // Answers and behaviours the test sets.
    QHash<QString, QString> answers;                // command -> Execute's answer
    std::function<void(const QString&)> onExecute;  // runs inside Execute (may throw)
    int initializeFailures = 0;                     // how many Initialize calls fail
    bool closeAgrees = true;                        // HandleCloseDocument's answer
    Variant forms;                                  // what GetFormsReference hands back
    addin::WordApplication word = nullptr;          // what Initialize received
    addin::PropertiesPtr properties;
    addin::ProductInfoPtr productInfo;
    QString productName;
    ObjectPtr ribbon = std::make_shared<Object>();
    ObjectPtr ribbonAtCreation;  // the template's ribbon handler when the toolbar heard of a document

    static Journal& get()
    {
        static Journal j;
        return j;
    }
    void reset() { get() = Journal(); }
    QStringList of(const QString& library) const
    {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(library + QLatin1Char('.')))
                out << c;
        return out;
    }
};

inline void initialized(const QString& library, addin::WordApplication word, const addin::PropertiesPtr& properties,
                        const addin::ProductInfoPtr& productInfo)
{
    Journal& j = Journal::get();
    j.calls << library + QStringLiteral(".Initialize");
    if (j.initializeFailures > 0) {
        --j.initializeFailures;
        throw Error(91, QStringLiteral("Object variable not set"), library);
    }
    j.word = word;
    j.properties = properties;
    j.productInfo = productInfo;
}

inline QString executed(const QString& library, const QString& command)
{
    Journal& j = Journal::get();
    j.calls << library + QStringLiteral(".Execute(") + command + QLatin1Char(')');
    if (j.onExecute)
        j.onExecute(command);
    return j.answers.value(command);
}

class StandInPaper : public Object, public addin::IPaperImplementor {
public:
    void Initialize(addin::WordApplication word, const addin::PropertiesPtr& properties,
                    const addin::ProductInfoPtr& productInfo) override
    {
        initialized(QStringLiteral("paper"), word, properties, productInfo);
    }
    QString Execute(const QString& command) override { return executed(QStringLiteral("paper"), command); }
    word::StylePtr Style(const QString& styleName) override
    {
        Journal::get().calls << QStringLiteral("paper.Style(") + styleName + QLatin1Char(')');
        return Journal::get().word->ActiveDocument()->Styles()->Item(styleName);
    }
    void ResetToFormatDefaults(const QString& format) override
    {
        Journal::get().calls << QStringLiteral("paper.ResetToFormatDefaults(") + format + QLatin1Char(')');
    }
    void HandleDocumentChange() override { Journal::get().calls << QStringLiteral("paper.HandleDocumentChange"); }
    void Document_Close(const word::DocumentPtr& doc) override
    {
        Journal::get().calls << QStringLiteral("paper.Document_Close(") + doc->Name() + QLatin1Char(')');
    }
    void Quit() override { Journal::get().calls << QStringLiteral("paper.Quit"); }
};

class StandInReference : public Object, public addin::IReferenceImplementor {
public:
    void Initialize(addin::WordApplication word, const addin::PropertiesPtr& properties,
                    const addin::ProductInfoPtr& productInfo) override
    {
        initialized(QStringLiteral("reference"), word, properties, productInfo);
    }
    QString Execute(const QString& command, Variant& retValue) override
    {
        if (command == QLatin1String("GetFormsReference"))
            retValue = Journal::get().forms;
        executed(QStringLiteral("reference"), command);
        return {};
    }
    void HandleCreateDocument() override { Journal::get().calls << QStringLiteral("reference.HandleCreateDocument"); }
    void HandleDocumentChange() override { Journal::get().calls << QStringLiteral("reference.HandleDocumentChange"); }
    void Document_Close(const word::DocumentPtr& doc) override
    {
        Journal::get().calls << QStringLiteral("reference.Document_Close(") + doc->Name() + QLatin1Char(')');
    }
    void Quit() override { Journal::get().calls << QStringLiteral("reference.Quit"); }
};

class StandInToolbar : public Object, public addin::IToolbarImplementor {
public:
    void Initialize(addin::WordApplication word, const addin::PropertiesPtr& properties,
                    const addin::ProductInfoPtr& productInfo, const QString& productName) override
    {
        initialized(QStringLiteral("toolbar"), word, properties, productInfo);
        Journal::get().productName = productName;
    }
    QString Execute(const QString& command) override { return executed(QStringLiteral("toolbar"), command); }
    void EnableGotoQuickBookmark(bool value) override
    {
        Journal::get().calls << QStringLiteral("toolbar.EnableGotoQuickBookmark(%1)").arg(value ? "true" : "false");
    }
    ObjectPtr QuilloRibbon() override { return Journal::get().ribbon; }
    void HandleCreateDocument(bool startedFromIcon) override
    {
        Journal& j = Journal::get();
        j.calls << QStringLiteral("toolbar.HandleCreateDocument(%1)").arg(startedFromIcon ? "true" : "false");
        if (j.word)
            j.ribbonAtCreation = j.word->templateModule().ribbonHandler();
    }
    void HandleDocumentChange() override { Journal::get().calls << QStringLiteral("toolbar.HandleDocumentChange"); }
    bool HandleCloseDocument(const word::DocumentPtr& doc) override
    {
        Journal::get().calls << QStringLiteral("toolbar.HandleCloseDocument(") + doc->Name() + QLatin1Char(')');
        return Journal::get().closeAgrees;
    }
    void Quit() override { Journal::get().calls << QStringLiteral("toolbar.Quit"); }
};

class StandInTest : public Object, public addin::ITestImplementor {
public:
    void Initialize(addin::WordApplication word, const addin::PropertiesPtr& properties,
                    const addin::ProductInfoPtr& productInfo) override
    {
        initialized(QStringLiteral("test"), word, properties, productInfo);
    }
    QString Execute(const QString& command) override { return executed(QStringLiteral("test"), command); }
    void Quit() override { Journal::get().calls << QStringLiteral("test.Quit"); }
};

// Registers the stand-ins under the real ProgIDs (all four unless told
// otherwise) and removes them again.
class StandIns {
public:
    explicit StandIns(bool paper = true, bool reference = true, bool toolbar = true, bool test = false)
    {
        Journal::get().reset();
        if (paper)
            add(addin::kPaperProgId, [] { return std::make_shared<StandInPaper>(); });
        if (reference)
            add(addin::kReferenceProgId, [] { return std::make_shared<StandInReference>(); });
        if (toolbar)
            add(addin::kToolbarProgId, [] { return std::make_shared<StandInToolbar>(); });
        if (test)
            add(addin::kTestProgId, [] { return std::make_shared<StandInTest>(); });
    }
    ~StandIns()
    {
        // The journal lets go of what the libraries were handed.
        Journal::get().reset();
        for (const QString& id : ids_)
            ObjectFactory::instance().unregisterClass(id);
    }
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

private:
    template <class F>
    void add(const char* progId, F make)
    {
        ids_ << QString::fromLatin1(progId);
        ObjectFactory::instance().registerClass(QString::fromLatin1(progId), {},
                                                [make] { return std::static_pointer_cast<Object>(make()); });
    }
    QStringList ids_;
};

}  // namespace quillo::test
