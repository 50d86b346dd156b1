#pragma once
// Shared pieces of the reference controller's tests: a running Word (the
// host program's application) with the library started through its globals,
// four stand-in style libraries registered under the styles' ProgIDs whose
// recognition answers are scripted, a recording reference form that answers
// the frame settings from the five kinds' tables (a real window that gives
// its geometry and handle, recording what the subform utilities ask of it),
// a recording local-database adapter, a recording search controller and a
// product object.
//
//     class MyTest : public test::ControllerFixture {};
//     TEST_F(MyTest, X) {
//         auto doc = word->Documents()->Add();
//         controller()->HandleCreateDocument();
//         EXPECT_EQ(stateOf(), "Registered");
//     }
#include "addin/ProductInfo.h"
#include "helpers/ui/LoadedForms.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/host/WordDialogs.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/controller/KwRefController.h"
#include "references/interfaces/IStyleRecognition.h"
#include "references/store/Serializer.h"
#include "tests/references/model/ModelTestSupport.h"
#include "tests/support/TempDir.h"

#include <QWidget>

namespace quillo::test {

// A style library whose recognition answers are scripted and recorded.
class ScriptedStyle : public StandInStyle, public reference::IStyleRecognition {
public:
    explicit ScriptedStyle(QString displayName) : displayName(std::move(displayName)) {}
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override
    {
        StandInStyle::getMetaData(obj);
        return displayName;
    }
    bool ReferenceIsInFormatType(QString str, qint16 decoratedStrType, const QList<ObjectPtr>& templates) override
    {
        asked << QStringLiteral("claims %1 %2").arg(str).arg(decoratedStrType);
        templatesSeen = templates;
        return claims && claims(str, decoratedStrType);
    }
    qint16 GetReferenceType(const QString& entry, QString& decoratedStr, const QList<ObjectPtr>&) override
    {
        asked << QStringLiteral("kind %1|%2").arg(entry, decoratedStr);
        if (kindFails)
            throw Error(5, QStringLiteral("the style failed"));
        return kind;
    }
    bool subTitleImpliesBookType() const override { return impliesBook; }
    bool firstItalicizedInBookIsTitle(const QString& str) override
    {
        asked << QStringLiteral("firstItalic %1").arg(str);
        return firstItalicIsTitle;
    }

    QString displayName;
    std::function<bool(const QString&, qint16)> claims;
    qint16 kind = -1;
    bool kindFails = false;
    bool impliesBook = true;
    bool firstItalicIsTitle = true;
    QStringList asked;
    QList<ObjectPtr> templatesSeen;
};

// The reference form: records every call; the frame settings come from the
// five kinds' tables; the selected row is `selected` (three empty texts by
// default). Its window is registered as the library's loaded "FootnoteForm".
class RecordingForm : public reference::IFootnoteForm {
public:
    // A hidden window of 9465 x 9525 twips at the screen's top left.
    RecordingForm() : window(std::make_unique<QWidget>())
    {
        window->setWindowTitle(QStringLiteral("Reference form"));
        window->resize(forms::twipsSize(9465, 9525));
        loadedForms(reference::context()).load(window.get(), QStringLiteral("FootnoteForm"));
    }
    ~RecordingForm() override { loadedForms(reference::context()).unload(window.get()); }

    void ShowForm(bool showHuntForm) override
    {
        calls << QStringLiteral("ShowForm %1").arg(showHuntForm ? "true" : "false");
    }
    void PasteReference() override { calls << QStringLiteral("PasteReference"); }
    void HideForm(qint16 command) override
    {
        calls << QStringLiteral("HideForm %1").arg(command);
        if (hideFails)
            throw Error(5, QStringLiteral("the form cannot hide"));
    }
    void FrameSettings(qint32 whichType, StringArray& settings, Array<qint16>& displayIndex, qint16& key,
                       Array<qint16>& controlIndicies, std::shared_ptr<Dictionary>& keyToIndex) override
    {
        calls << QStringLiteral("FrameSettings %1").arg(whichType);
        const auto kind = ReferenceKind(whichType);
        settings = StringArray::fromList(frameSettings(kind));
        displayIndex = Array<qint16>::fromList(referenceFormDisplayIndex(kind));
        key = keyIndex(kind);
        controlIndicies = storedSlotList(kind);
        keyToIndex = keyToInternalIndex(kind);
    }
    void SelectedKeyValues(StringArray& values) override
    {
        calls << QStringLiteral("SelectedKeyValues");
        values = StringArray::fromList(selected);
    }
    void SynchronizeFieldsWithModel(const StringArray& values) override
    {
        calls << QStringLiteral("SynchronizeFieldsWithModel %1").arg(values.values().join(QLatin1Char('|')));
    }
    void initializeFormatDependentWidgetToggler(qint32 whichType,
                                                const std::shared_ptr<reference::KwRefFormatterSettings>& s) override
    {
        calls << QStringLiteral("toggler %1 %2").arg(whichType).arg(s ? "settings" : "none");
    }
    void RevizeRodeziroPostComplete(const QString& m) override { calls << QStringLiteral("PostComplete ") + m; }
    void RevizeRodeziroNotifyDeferredUpdates(qint16 n) override { calls << QStringLiteral("Deferred %1").arg(n); }
    bool Visible() const override { return window->isVisible(); }
    // The window's outer frame, in twips.
    float Height() const override { return float(forms::pixelsToTwips(window->frameGeometry().height())); }
    float Left() const override { return float(forms::pixelsToTwips(window->pos().x())); }
    float Top() const override { return float(forms::pixelsToTwips(window->pos().y())); }
    float Width() const override { return float(forms::pixelsToTwips(window->frameGeometry().width())); }
    qint32 hWnd() const override { return forms::handleOf(window.get()); }
    bool clickUpdate() override
    {
        calls << QStringLiteral("clickUpdate");
        return clickUpdateAnswer;
    }
    void SynchronizeToValues(qint32 referenceIndex, StringArray& values) override
    {
        calls << QStringLiteral("SynchronizeToValues %1 %2").arg(referenceIndex).arg(values.values().join(u'|'));
    }
    void AddReferenceToMyRevizeRodeziro() override { calls << QStringLiteral("AddReferenceToMyRevizeRodeziro"); }
    void ShowHelp(qint32 whichHelp) override { calls << QStringLiteral("ShowHelp %1").arg(whichHelp); }
    // Recorded as "widgetChangeHandler key index=value second", the second
    // control as its default value or "none"; answers widgetChangeAnswer.
    bool widgetChangeHandler(bool isKeyField, qint16 index, const QString& value,
                             const forms::IDefaultMember* theSecondControl) override
    {
        calls << QStringLiteral("widgetChangeHandler %1 %2=%3 %4")
                     .arg(isKeyField ? "key" : "field")
                     .arg(index)
                     .arg(value,
                          theSecondControl ? theSecondControl->defaultValue().toString() : QStringLiteral("none"));
        return widgetChangeAnswer;
    }
    // Recorded as "SynchronizeToText previousAuthor|Text|title|subTitle
    // kind store refresh"; throws when the Text is failSynchronizeOn.
    void SynchronizeToText(const QString& previousAuthor, QString& Text, QString& title, QString& subTitle,
                           qint32 referenceIndex, bool addToDatabase, bool synchronizeGUI) override
    {
        calls << QStringLiteral("SynchronizeToText %1|%2|%3|%4 %5 %6 %7")
                     .arg(previousAuthor, Text, title, subTitle)
                     .arg(referenceIndex)
                     .arg(addToDatabase ? "store" : "keep", synchronizeGUI ? "refresh" : "quiet");
        if (!failSynchronizeOn.isEmpty() && Text == failSynchronizeOn)
            throw Error(5, QStringLiteral("the form cannot take the reference"));
    }
    void ToggleFormatDependentWidgets() override { calls << QStringLiteral("ToggleFormatDependentWidgets"); }
    void updatePreviewPanes(bool updateFootnote, bool updateBibliography) override
    {
        calls << QStringLiteral("updatePreviewPanes %1 %2").arg(int(updateFootnote)).arg(int(updateBibliography));
    }

    // The calls of one kind ("HideForm", "FrameSettings", "toggler", ...).
    QStringList callsOf(const QString& kind) const { return calls.filter(QRegularExpression("^" + kind + "\\b")); }

    std::unique_ptr<QWidget> window;
    QStringList selected{QString(), QString(), QString()};
    QStringList calls;
    bool hideFails = false;
    // Whether the entry under edit is stored when asked (clickUpdate).
    bool clickUpdateAnswer = true;
    // Whether an edited field's change is taken (widgetChangeHandler).
    bool widgetChangeAnswer = true;
    // A pasted reference text the form fails on (SynchronizeToText).
    QString failSynchronizeOn;
};

// The local-database adapter: records the controller's calls too.
class RecordingAdapter : public reference::IRevizeRodeziroAdapter {
public:
    void add(const QString& internalKey, const QString& kwdbKey, const QString&, const QString& oldLocation,
             const QString& newLocation, qint32 referenceType, const QString&, reference::SerializeFlags) override
    {
        calls << QStringLiteral("add %1 %2 %3 %4 %5")
                     .arg(internalKey, kwdbKey, oldLocation, newLocation)
                     .arg(referenceType);
    }
    void update(const QString& kwdbKey, const QString&) override { calls << QStringLiteral("update ") + kwdbKey; }
    void remove(const QString& kwdbKey) override { calls << QStringLiteral("remove ") + kwdbKey; }
    QString getPayload(const QString&, QString&) override { return {}; }
    void Reset() override { calls << QStringLiteral("Reset"); }
    void LoadDatabase() override { calls << QStringLiteral("LoadDatabase"); }
    void writeToPermanentStorage() override { calls << QStringLiteral("writeToPermanentStorage"); }
    void registerKwDbKey(const QString& key, const QString& kwdbKey, qint32 referenceType) override
    {
        calls << QStringLiteral("register %1 %2 %3").arg(key, kwdbKey).arg(referenceType);
    }
    bool exists(const QString&) override { return false; }
    void synchronize(bool rebuild, bool isClosing) override
    {
        calls << QStringLiteral("synchronize %1 %2").arg(int(rebuild)).arg(int(isClosing));
    }
    bool hasDeferredRevizeRodeziroUpdates() override { return false; }
    void RevizeRodeziroExecuteDeferredUpdates() override {}

    QStringList calls;
};

class RecordingSearchController : public reference::ISearchControllerProxy {
public:
    void SelectItem(const QString& author, const QString& title) override
    {
        calls << QStringLiteral("SelectItem %1|%2").arg(author, title);
    }
    qint16 getVotesFromSearchResults(const QString&, const QString&) override { return votes; }
    void UpdateLocation(StringArray&, bool&, QString& oldLocation, QString& newLocation) override
    {
        calls << QStringLiteral("UpdateLocation %1 %2").arg(oldLocation, newLocation);
    }
    QStringList calls;
    qint16 votes = 7;
};

class StandInProduct : public Object, public addin::IProductInfo {
public:
    QString productName() const override { return QStringLiteral("QuilloPaper"); }
    QString toCaption() const override { return QStringLiteral("QuilloPaper 9"); }
    std::shared_ptr<Picture> TopLeftFormIcon() const override { return nullptr; }
    std::shared_ptr<Picture> icon() const override { return nullptr; }
    // Records each question as "flag|page".
    QString WebsiteAddress(bool httpPrefix, const QString& page) const override
    {
        websiteQuestions << QStringLiteral("%1|%2").arg(httpPrefix ? "true" : "false", page);
        return QStringLiteral("127.0.0.1/") + page;
    }
    void ShowAbout() override {}
    void BrowseQuilloSupport() override {}
    bool QuilloXRayEnabled() const override { return xrayEnabled; }
    void setQuilloXRayEnabled(bool value) override { xrayEnabled = value; }
    bool xrayEnabled = false;
    mutable QStringList websiteQuestions;
};

// The four style libraries' display names, ascending, and their ProgIDs.
inline const QStringList kStyleNames = {QStringLiteral("AMA"), QStringLiteral("APA"), QStringLiteral("MLA"),
                                        QStringLiteral("Turabian / Chicago Manual of Style")};
inline const QStringList kStyleProgIds = {
    QStringLiteral("QuilloFormatAMA.Main2"), QStringLiteral("QuilloFormatAPA.Main2"),
    QStringLiteral("QuilloFormatMLA.Main2"), QStringLiteral("QuilloFormatTurabian.Main2")};

class ControllerFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
            boxes.push_back(r);
            if (!answers.isEmpty())
                return answers.takeFirst();
            return host::defaultMessageBoxAnswer(r.buttons);
        });
        // Word's own dialogs are cancelled unless a test answers them.
        host::setWordDialogAnswerer([](host::WordDialog&) { return int(host::wdDialogCancel); });
        word = std::make_unique<host::HostApplication>();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), tooltipObject, nullptr, templateSignaller);
        registerQuilloTemplate(ObjectFactory::instance());
        for (qsizetype i = 0; i < kStyleNames.size(); ++i) {
            styles.push_back(std::make_shared<ScriptedStyle>(kStyleNames[i]));
            installStyle(i);
        }
        reference::ControllerCollaborators& c = reference::collaborators();
        c.footnoteForm = [this] {
            ++formsMade;
            form = std::make_shared<RecordingForm>();
            return form;
        };
        c.revizeRodeziroSerializer = [this](auto) { return adapter; };
        reference::initializeLibrary(word.get(), store, product);
    }
    void TearDown() override
    {
        reference::terminateLibrary();
        reference::collaborators() = {};
        form.reset();
        for (const QString& progId : kStyleProgIds)
            ObjectFactory::instance().unregisterClass(progId);
        store->Quit();
        word.reset();
        host::setMessageBoxAnswerer({});
        host::setWordDialogAnswerer({});
    }

    void installStyle(qsizetype i)
    {
        std::shared_ptr<ScriptedStyle> style = styles[size_t(i)];
        ObjectFactory::instance().registerClass(kStyleProgIds[i], QString(), [style] { return style; });
    }
    ScriptedStyle& styleNamed(const QString& name) { return *styles[size_t(kStyleNames.indexOf(name))]; }

    static std::shared_ptr<reference::KwRefController> controller() { return reference::installedController(); }
    // The stand-in form as the parts a test makes are handed it (the form
    // made last, or none).
    reference::FootnoteFormSource formSource()
    {
        return [this]() -> reference::IFootnoteFormPtr { return form; };
    }

    // "Empty", "Registered" or "In use", from the controller's variables.
    static QString stateOf()
    {
        const auto c = controller();
        if (c->docIdValue() == 0)
            return c->currentModel() ? QStringLiteral("model without document") : QStringLiteral("Empty");
        return c->currentModel() ? QStringLiteral("In use") : QStringLiteral("Registered");
    }
    static qint32 idOf(const word::DocumentPtr& doc) { return CommonPropertyFunctions::docId(doc).toInt(); }

    // Makes a kind current without touching the form's fields.
    void makeInUse(qint32 kind = 0)
    {
        StringArray keys;
        controller()->changeModel(kind, keys, false);
    }

    // The titles of the message boxes shown so far.
    QStringList boxTitles() const
    {
        QStringList out;
        for (const host::MessageBoxRequest& r : boxes)
            out << r.title;
        return out;
    }

    // Stores a book with this title through the controller into its current document.
    QString storeBook(const QString& title)
    {
        const auto c = controller();
        StringArray keys;
        c->changeModel(0, keys, false);
        c->currentModel()->currentItem()->setTitle(title);
        c->currentModel()->currentItem()->setAuthor(QStringLiteral("Doe, Jane"));
        bool existing = false;
        return c->UpdateModel(existing);
    }

    FakeErrorReport::Installation errors;
    // The shared tooltip the settings store hands out (none unless a test
    // sets one before SetUp).
    ObjectPtr tooltipObject;
    // The receiver of the library's template commands (none unless a test
    // sets one before SetUp).
    ObjectPtr templateSignaller;
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    std::vector<std::shared_ptr<ScriptedStyle>> styles;
    std::shared_ptr<RecordingForm> form;
    int formsMade = 0;
    std::shared_ptr<RecordingAdapter> adapter = std::make_shared<RecordingAdapter>();
    std::shared_ptr<StandInProduct> product = std::make_shared<StandInProduct>();
    QStringList modelCalls;
    QList<int> answers;
    std::vector<host::MessageBoxRequest> boxes;
};

// A reference stored in the version-2 layout, as an old document holds it:
// the slot values (two fewer than the kind's slot list) joined with U+0008,
// cut into `chunks` pieces under U+0006 continuation names.
inline void writeVersion2Reference(const word::DocumentPtr& doc, ReferenceKind kind, const QString& key,
                                   const QStringList& values, int chunks)
{
    QStringList parts;
    const auto& fields = storedFields(kind);
    // Version 2 kept the fields only: none of the location, the votes and
    // the slots added after them.
    for (qsizetype i = 0; fields[i].slot != 3; ++i)
        parts << values.value(fields[i].slot);
    const QString payload = parts.join(QChar(0x0008));
    const qsizetype piece = (payload.size() + chunks - 1) / chunks;
    doc->Variables()->Add(key, reference::Serializer::LongToByteAsStr(chunks) + payload.left(piece));
    for (int i = 1; i < chunks; ++i)
        doc->Variables()->Add(reference::Serializer::GenerateContinueHeader(key, i, 2.0f),
                              payload.mid(i * piece, piece));
}

}  // namespace quillo::test
