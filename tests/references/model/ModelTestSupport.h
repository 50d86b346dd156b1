#pragma once
// Shared pieces of the reference model's tests: a running Word with one
// engine document and a settings store for the reference library, a
// stand-in style library (registered under the Turabian library's ProgID)
// whose reference objects record their data sources and which sets chosen
// switches, a recording controller with the library's real default part
// templates, and a model of any kind set up as the kind's entry frame does.
//
//     class MyTest : public test::ModelFixture {};
//     TEST_F(MyTest, X) {
//         auto model = makeModel(test::kBook);           // initialised and bound
//         model->currentItem()->setTitle(QStringLiteral("abc"));
//         model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, isExisting);
//         variables();                                   // the document's variables
//     }
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/FormatterMetaData.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Variables.h"
#include "references/Library.h"
#include "references/interfaces/IKeywordsTemplate.h"
#include "references/interfaces/IKwRefModelController.h"
#include "references/interfaces/IReferenceBuilderSource.h"
#include "references/model/KwRefModel.h"
#include "references/record/Controller.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/record/ModelWrapper.h"
#include "references/template/Main2.h"
#include "services/properties/Main2.h"
#include "tests/references/store/StoreTestSupport.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/ReferenceKinds.h"
#include "tests/support/StoredFieldLists.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace quillo::test {

// A style's reference object of one kind: records each data source it is
// given and every text that reaches its parsing calls. It answers
// IsFootnoteEntry with `footnoteAnswer`; FindTitleImpl returns `foundTitle`
// and, when that is not empty, writes it into the decorated string; parseEntry
// runs `parse` when set. It renders nothing unless `render` is set (each
// rendering counted in `renders`), and reads a note's page with `readPage`
// (none when unset; every text asked about kept in `pageRequests`).
class StandInReferenceKind : public Object, public reference::IReferenceBuilder {
public:
    struct FootnoteCheck {
        QString author;
        QString entry;
    };
    struct TitleRequest {
        QString str;
        bool isFootnote;
        QString decoratedStr;
        QString subTitle;
    };
    struct ParseRequest {
        QString str;
        QString titleStr;
        bool isFootnote;
    };

    explicit StandInReferenceKind(qint16 kind) : kind(kind) {}
    void getMetaData(const ObjectPtr&) override {}
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override
    {
        ++renders;
        return render ? render(isFootnote, items, formattedItems, shortenedVersion) : true;
    }
    void setDataSource(const reference::IReferenceRecordPtr& superClass) override { dataSources.push_back(superClass); }
    bool IsFootnoteEntry(const QString& author, const QString& entry) override
    {
        footnoteChecks.push_back({author, entry});
        return footnoteAnswer;
    }
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override
    {
        titleRequests.push_back({str, isFootnote, decoratedStr, subTitle});
        if (!foundTitle.isEmpty())
            decoratedStr = foundTitle;
        return foundTitle;
    }
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override
    {
        pageRequests << prevFootnoteStr;
        return readPage ? readPage(prevFootnoteStr) : QString();
    }
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override
    {
        parseRequests.push_back({str, titleStr, isFootnote});
        if (parse)
            parse(str, titleStr, isFootnote);
    }

    qint16 kind;
    std::vector<reference::IReferenceRecordPtr> dataSources;
    std::vector<FootnoteCheck> footnoteChecks;
    std::vector<TitleRequest> titleRequests;
    std::vector<ParseRequest> parseRequests;
    bool footnoteAnswer = false;
    QString foundTitle;
    std::function<void(QString&, QString&, bool)> parse;
    std::function<bool(bool, QStringList&, QList<reference::IFormattedStringPtr>&, bool)> render;
    int renders = 0;
    std::function<QString(QString&)> readPage;
    QStringList pageRequests;
};

// A style library's entry object: a display name, and reference objects
// that record; `switches` sets what the style decides for a kind.
class StandInStyle : public Object, public IFormatterMetaData, public reference::IReferenceBuilderSource {
public:
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override
    {
        obj->Add(QStringLiteral("defaultOutputType"), QStringLiteral("footnote"));
        return QStringLiteral("Turabian / Chicago Manual of Style");
    }
    ObjectPtr ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings) override
    {
        if (failBuilding)
            throw Error::cannotCreateObject(QStringLiteral("StandInStyle"));
        auto settings = std::dynamic_pointer_cast<reference::KwRefFormatterSettings>(formatterSettings);
        if (prepare)
            prepare(formatterSettings);
        if (switches)
            switches(*settings);
        last = std::make_shared<StandInReferenceKind>(whichType);
        return last;
    }

    std::function<void(reference::KwRefFormatterSettings&)> switches;
    // Runs before `switches`, with the settings object itself.
    std::function<void(const ObjectPtr&)> prepare;
    bool failBuilding = false;
    std::shared_ptr<StandInReferenceKind> last;
};

// A keywords template whose hasWords means "the word list is allocated":
// allocated after any text that is not empty once trimmed of spaces, even
// when no keyword was kept; keep-order words, "the" and "of" as noise.
class AllocatingKeywordsTemplate : public Object, public reference::IKeywordsTemplate {
public:
    void Initialize(reference::IFormattedStringPtr) override {}
    void ToFormattedString(reference::IFormattedString&, bool, bool) override {}
    QString toString(bool = true, bool = false) override { return words.join(QLatin1Char(',')); }
    void Parse(QString& str, const QString& = QString()) override
    {
        Reset();
        QString text = str;
        while (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        if (text.isEmpty())
            return;
        allocated = true;
        for (const QString& piece : text.toLower().split(QLatin1Char(',')))
            for (QString word : piece.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                while (!word.isEmpty() && !word.back().isLetterOrNumber())
                    word.chop(1);
                Add(word, false);
            }
    }
    bool hasWords() const override { return allocated; }
    void Reset() override
    {
        allocated = false;
        words.clear();
    }
    bool Add(const QString& str, bool) override
    {
        if (exists(str) || words.contains(str))
            return false;
        words << str;
        return true;
    }
    bool exists(const QString& str) const override
    {
        return str.isEmpty() || str == QLatin1String("the") || str == QLatin1String("of");
    }

    bool allocated = false;
    QStringList words;
};

// The controller as a model reaches it: the library's default part
// templates, a settable current model and kind, and a record of every
// other call (the form refreshes among them).
class RecordingModelController : public reference::IKwRefModelController {
public:
    RecordingModelController() : templates(reference::buildDefaultTemplates()) {}
    std::shared_ptr<reference::IKwRefModel> model() override { return current; }
    ObjectPtr DefaultOutputTemplate(qint16 whichType) override
    {
        if (whichType < 0 || whichType >= templates.size())
            throw Error::subscriptOutOfRange(QStringLiteral("KwRefController"));
        return templates[whichType];
    }
    void registerKwDbKey(const QString& key, const QString& kwdbKey, qint32 referenceType) override
    {
        calls << QStringLiteral("register %1 %2 %3").arg(key, kwdbKey).arg(referenceType);
    }
    qint16 getVotesFromSearchResults(const QString& author, const QString& title) override
    {
        calls << QStringLiteral("votes %1|%2").arg(author, title);
        return searchVotes;
    }
    void UpdateLocation(StringArray& Data, bool& isExistingEntry, QString& oldLocation, QString& newLocation) override
    {
        calls << QStringLiteral("location [%1] %2 %3 %4")
                     .arg(Data.values().join(QLatin1Char('|')))
                     .arg(int(isExistingEntry))
                     .arg(oldLocation, newLocation);
    }
    bool revizeRodeziroExists(const QString& kwdbKey) override { return databaseKeys.contains(kwdbKey); }
    void SynchronizeFieldsWithModel(const StringArray& values) override { formValues.push_back(values.values()); }
    qint32 currentModelType() override { return modelType; }
    bool otherKindsHaveAuthor(qint32, const QString&) override { return false; }
    QList<std::pair<QString, QString>> otherKindsPaperAuthors(qint32) override { return {}; }
    // Records the text; swaps a title and a subtitle when `swapTitles` (a
    // style that does not take the first italic run as the title).
    void exchangeTitleSubtitle(const QString& str, QString& title, QString& subTitle) override
    {
        exchangedTexts << str;
        if (swapTitles && !subTitle.isEmpty())
            std::swap(title, subTitle);
    }

    // The calls of one kind ("register", "votes", "location").
    QStringList callsOf(const QString& kind) const
    {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(kind + QLatin1Char(' ')))
                out << c;
        return out;
    }

    QList<ObjectPtr> templates;
    // The current model the records format their dates through (none by default).
    std::shared_ptr<reference::IKwRefModel> current;
    // What the entry form was given, one list of slot values per refresh.
    std::vector<QStringList> formValues;
    qint32 modelType = 0;
    QStringList calls;
    qint16 searchVotes = 0;
    QSet<QString> databaseKeys;
    bool swapTitles = false;
    QStringList exchangedTexts;
};

// A model as the controller's current model, the way the records reach it:
// its dates, its part templates and its field renderings.
class BoundCurrentModel : public reference::IKwRefModel {
public:
    explicit BoundCurrentModel(std::shared_ptr<reference::KwRefModel> model) : model(std::move(model)) {}
    QString formatStr(qint16 whichType, QString& str, bool isFootnote, const QString& previousStr,
                      bool shortenedVersion) override
    {
        return model->formatStr(whichType, str, isFootnote, previousStr, shortenedVersion);
    }
    QString formatAuthorField(QString& str, bool isFootnote, bool shortenedVersion) override
    {
        return model->formatAuthorField(str, isFootnote, shortenedVersion);
    }
    ObjectPtr outputTemplate(qint16 whichType) override { return model->outputTemplate(whichType); }
    QString FormatDate(const QString& str, bool isAccessDate, bool useDefaults) override
    {
        return model->FormatDate(str, isAccessDate, useDefaults);
    }

    std::shared_ptr<reference::KwRefModel> model;
};

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
            boxes.push_back(r);
            return host::defaultMessageBoxAnswer(r.buttons);
        });
        word = std::make_unique<host::HostApplication>();
        doc = word->Documents()->Add();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
        CommonWordInteractionFunctions::Initialize(reference::context(), word.get());
        CommonPropertyFunctions::setProperties(reference::context(), store);
        registerQuilloTemplate(ObjectFactory::instance());
        ObjectFactory::instance().registerClass(kStyleProgId, QString(), [this] { return style; });
        controller = std::make_shared<RecordingModelController>();
    }
    void TearDown() override
    {
        models.clear();
        ObjectFactory::instance().unregisterClass(kStyleProgId);
        CommonPropertyFunctions::Terminate(reference::context());
        CommonWordInteractionFunctions::Terminate(reference::context());
        store->Quit();
        doc.reset();
        word.reset();
        host::setMessageBoxAnswerer({});
    }

    // A model of the kind, set up with its entry frame's settings; bound to
    // the stand-in style unless `bind` is false.
    std::shared_ptr<reference::KwRefModel> makeModel(ReferenceKind kind, bool bind = true)
    {
        auto model = std::make_shared<reference::KwRefModel>(controller);
        model->Initialize(kind, doc->Variables(), adapter, StringArray::fromList(frameSettings(kind)),
                          Array<qint16>::fromList(referenceFormDisplayIndex(kind)), keyIndex(kind),
                          storedSlotList(kind), keyToInternalIndex(kind));
        if (bind)
            model->ChangeFormatType();
        models.push_back(model);
        return model;
    }

    // The document's variables, name to value.
    QMap<QString, QString> variables() const
    {
        QMap<QString, QString> out;
        word::VariablesPtr vars = doc->Variables();
        for (const QString& name : vars->names())
            out.insert(name, vars->Item(name)->Value());
        return out;
    }

    // The titles of the message boxes shown so far.
    QStringList boxTitles() const
    {
        QStringList out;
        for (const host::MessageBoxRequest& r : boxes)
            out << r.title;
        return out;
    }

    static inline const QString kStyleProgId = QStringLiteral("QuilloFormatTurabian.Main2");

    FakeErrorReport::Installation errors;
    std::unique_ptr<host::HostApplication> word;
    word::DocumentPtr doc;
    std::shared_ptr<properties::Main2> store;
    std::shared_ptr<StandInStyle> style = std::make_shared<StandInStyle>();
    std::shared_ptr<RecordingModelController> controller;
    std::shared_ptr<RecordingRevizeRodeziro> adapter = std::make_shared<RecordingRevizeRodeziro>();
    std::vector<host::MessageBoxRequest> boxes;
    std::vector<std::shared_ptr<reference::KwRefModel>> models;
};

}  // namespace quillo::test
