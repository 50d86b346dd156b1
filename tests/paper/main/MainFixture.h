#pragma once
// The paper library's entry object initialised over a running Word, the
// settings store, a recording product-information object, a recording
// template signaller, a recording shared tooltip, a recording HTTP client
// and a stand-in style library whose chapter and table answers each test
// sets.
#include "addin/ProductInfo.h"
#include "paper/builder/KwPPage.h"
#include "paper/builder/Library.h"
#include "paper/main/Collaborators.h"
#include "paper/main/Main2.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/WordDialogs.h"
#include "platform/word/om/Selection.h"
#include "services/http/IHttp.h"
#include "services/http/Main2.h"
#include "tests/paper/params/ParamsFixture.h"
#include "tests/support/RecordingTooltip.h"

namespace quillo::test {

class RecordingProductInfo : public Object, public addin::IProductInfo {
public:
    QString productName() const override { return QStringLiteral("QuilloPaper"); }
    QString toCaption() const override { return QStringLiteral("QuilloPaper 1.0"); }
    std::shared_ptr<Picture> TopLeftFormIcon() const override { return nullptr; }
    std::shared_ptr<Picture> icon() const override { return nullptr; }
    QString WebsiteAddress(bool httpPrefix, const QString& page) const override
    {
        return (httpPrefix ? QStringLiteral("https://") : QString()) + QStringLiteral("service.test") +
               (page.isEmpty() ? QString() : QStringLiteral("/") + page);
    }
    void ShowAbout() override { calls << QStringLiteral("ShowAbout"); }
    void BrowseQuilloSupport() override { calls << QStringLiteral("BrowseQuilloSupport"); }
    bool QuilloXRayEnabled() const override { return false; }
    void setQuilloXRayEnabled(bool) override {}
    QStringList calls;
};

class RecordingSignaller : public Object, public properties::ITemplateSignaller {
public:
    ObjectPtr ExecuteKwPCommand(const QString& command, const std::optional<QVariant>& param) override
    {
        calls << command + QLatin1Char('=') + (param ? param->toString() : QStringLiteral("-"));
        return nullptr;
    }
    QStringList calls;
};

class RecordingHttp : public Object, public http::IHttp {
public:
    void Browse(QString& path) override { browsed().append(path); }
    QString DownloadFile(QString&) override { return {}; }
    bool ConnectedToInternet() override { return false; }
    // Requests go out for real (the tests post to a fake service only).
    QString post(QString site, const ObjectPtr& callback = nullptr, const ObjectPtr& fields = nullptr,
                 const QString& fileName = QString()) override
    {
        return http::Main2().post(site, callback, fields, fileName);
    }
    void CancelPost() override {}
    static QStringList& browsed()
    {
        static QStringList b;
        return b;
    }
};

// The style library as the paper commands use it: a chapter opening that
// writes "Chapter" in the style "Chapter", and sample tables.
class CommandModules : public RecordingModules {
public:
    void StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& page) override
    {
        auto p = page.get();
        p->addStyle(QStringLiteral("Chapter"));
        p->addText(QStringLiteral("Chapter"));
        log() << QStringLiteral("StartNewChapter");
    }
    void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>&, styles::Main2&) override
    {
        log() << QStringLiteral("InitializeBuilder");
    }
    qint16 TableFormMetaData(StringArray& names, StringArray& tips) override
    {
        names = StringArray::fromList({QStringLiteral("Means"), QStringLiteral("Custom")});
        tips = StringArray::fromList({QStringLiteral("tip 1"), QStringLiteral("tip 2")});
        return 1;
    }
    ObjectPtr TableTemplate(qint16 index, StringArray& metadata) override
    {
        log() << QStringLiteral("TableTemplate ") + QString::number(index);
        metadata(5) = QStringLiteral("style slot");
        return sampleTemplate();
    }
    static QStringList& log()
    {
        static QStringList l;
        return l;
    }
    static ObjectPtr sampleTemplate()
    {
        static ObjectPtr t = std::make_shared<Object>();
        return t;
    }
};

class MainFixture : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        CommandModules::log().clear();
        RecordingHttp::browsed().clear();
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(), [this] {
            auto owned = std::make_unique<CommandModules>();
            owned->metadata = modules->metadata;
            return std::make_shared<RecordingStyleLibrary>(std::move(owned));
        });
        ObjectFactory::instance().registerClass(QStringLiteral("HTTP.Main2"), QString(),
                                                [] { return std::make_shared<RecordingHttp>(); });
        store->Quit();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), tip, nullptr, signaller);
        host::setWordDialogAnswerer([this](host::WordDialog& d) { return answerDialog ? answerDialog(d) : 0; });
        registerQuilloPaperBuilder(ObjectFactory::instance());
        paper::collaborators() = {};
        main = std::make_shared<paper::Main2>();
        main->Initialize(word.get(), store, productInfo);
    }
    void TearDown() override
    {
        main->Quit();
        main.reset();
        paper::collaborators() = {};
        host::setWordDialogAnswerer({});
        ObjectFactory::instance().unregisterClass(QStringLiteral("HTTP.Main2"));
        ParamsFixture::TearDown();
    }

    // A document holding `text` (paragraphs separated by "\r"), with the
    // paper's style set to the stand-in style.
    word::DocumentPtr documentWith(const QString& text)
    {
        auto doc = newDocument();
        if (!text.isEmpty())
            doc->Content()->InsertAfter(text);
        CommonPropertyFunctions::setFormatType(paper::context(), kStandInStyle);
        return doc;
    }
    word::SelectionPtr selection() { return word->engine()->Selection(); }
    QStringList boxTexts() const
    {
        QStringList out;
        for (const auto& b : boxes)
            out << b.prompt;
        return out;
    }

    std::shared_ptr<RecordingProductInfo> productInfo = std::make_shared<RecordingProductInfo>();
    std::shared_ptr<RecordingSignaller> signaller = std::make_shared<RecordingSignaller>();
    // The shared tooltip the settings store hands out.
    std::shared_ptr<RecordingTooltip> tip = std::make_shared<RecordingTooltip>();
    std::function<int(host::WordDialog&)> answerDialog;
    std::shared_ptr<paper::Main2> main;
};

}  // namespace quillo::test
