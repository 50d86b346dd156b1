#pragma once
// The template glue, "QuilloPaperDot.Main2": the object the built-in
// template's start macro creates. It creates the shared services (settings
// store, tooltip, HTTP client), routes every command of the template to the
// library that implements it, and forwards Word's document events and the
// shut-down to those libraries.
#include "addin/CommandMap.h"
#include "addin/Implementors.h"
#include "common/errortrap/rirProtector.h"
#include "platform/host/TemplateModule.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

namespace quillo::defer {
class Main2;
}

namespace quillo::addin {

class ProductInfo;

class Main2 final : public Object, public host::ITemplateGlue, public ModuleVariables {
public:
    Main2();
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    // Start-up: creates the services, initialises the settings store, starts
    // the tooltip and handles the current document as a document change.
    // HookIntoWord also answers the toolbar library's ribbon handler.
    ObjectPtr HookIntoWord(host::HostApplication& word) override;
    void Initialize(host::HostApplication& word) override;

    // A command of the template, routed by the command map; the answer of
    // the implementor as text.
    Variant Execute(const QString& command) override;
    // The commands that carry a value: "Style", "ResetToFormatDefaults",
    // "EnableGotoQuickBookmark" and "GetFormsReference" (kValueCommands in
    // Main2.cpp); another name is told to the user.
    Variant ExecuteWithParameter(const QString& command, const Variant& value) override;
    // Whether ExecuteWithParameter carries the command (case ignored).
    static bool carriesValueCommand(const QString& command);
    Variant ExecuteKwPCommandWithParameter(const QString& command, const Variant& value)
    {
        return ExecuteWithParameter(command, value);
    }

    void DocumentChange() override;
    void DocumentOpen(const word::DocumentPtr& doc) override;
    bool DocumentBeforeClose(const word::DocumentPtr& doc) override;
    void Quit() override;

    // The shared services and the product-information object (for the
    // implementors and for inspection).
    const PropertiesPtr& properties() const { return mProperties; }
    std::shared_ptr<IProductInfo> productInfo() const;
    ObjectPtr tooltip() const { return mTooltip; }
    ObjectPtr http() const { return mHttp; }
    // The number of documents the glue last counted.
    int documentCount() const { return mDocumentCount; }
    // How long a saved document's open event is waited for, in steps of
    // kOpenPollMs (tests shorten it).
    void setOpenWaitSteps(int steps) { mOpenWaitSteps = steps; }
    static constexpr int kOpenPollMs = 50;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    struct Slot {
        Implementor kind;
        const char* progId;
        ObjectPtr object;
        bool absent = false;
        bool failedToStart = false;  // created, but its start failed twice
    };

    // Starts the services once; with `handleDocument` the current document
    // is then handled as a document change.
    bool initializeImpl(host::HostApplication& word, bool handleDocument = true);
    void handleCurrentDocument();
    ObjectPtr createService(const QString& progId, const QString& library);
    Slot& slot(Implementor kind);
    // The implementor, created and started on first use; nothing when it is
    // absent.
    ObjectPtr implementor(Implementor kind);
    bool startImplementor(Slot& s);
    template <class T>
    std::shared_ptr<T> as(Implementor kind)
    {
        return std::dynamic_pointer_cast<T>(implementor(kind));
    }

    QString executePaper(const QString& command);
    static bool updatesDocument(const QString& command);
    void updateCitations();
    void reportAbsent(const QString& command, Implementor kind);

    // The handlers of the value commands; each sets `answer`.
    struct ValueCommand {
        const char* name;
        void (Main2::*handler)(const QString& command, const Variant& value, Variant& answer);
    };
    static const ValueCommand kValueCommands[];
    static const ValueCommand* findValueCommand(const QString& command);
    void handleStyle(const QString& command, const Variant& value, Variant& answer);
    void handleResetToFormatDefaults(const QString& command, const Variant& value, Variant& answer);
    void handleEnableGotoQuickBookmark(const QString& command, const Variant& value, Variant& answer);
    void handleGetFormsReference(const QString& command, const Variant& value, Variant& answer);

    void handleDocumentChange();
    void handleCreateDocument(const word::DocumentPtr& doc);
    void notifyDocumentChange();
    void waitForOpen(const word::DocumentPtr& doc);
    bool isMailOrEmbedded(const word::DocumentPtr& doc) const;
    void hideCommandBar();
    void postApplyQuilloPaper();

    host::HostApplication* mWord = nullptr;
    PropertiesPtr mProperties;
    ObjectPtr mTooltip;
    ObjectPtr mHttp;
    ObjectPtr mTemplateSignaller;
    std::shared_ptr<ProductInfo> mProductInfo;
    QString mInstallPath;
    Slot mSlots[4];
    int mDocumentCount = 0;
    // The documents counted at the last change, by the engine's document id.
    QSet<long> mCounted;
    // Documents whose open event has arrived, by the engine's document id.
    QSet<long> mOpened;
    int mOpenWaitSteps = 100;
    // Parent of the timers that wait for open events.
    std::unique_ptr<QObject> mTimers;
    std::shared_ptr<defer::Main2> mDefer;
    bool mPostedApply = false;
    bool mInitialized = false;
    bool sQuitting = false;
};

}  // namespace quillo::addin
