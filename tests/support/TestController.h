#pragma once
// A reference-library controller for tests of the records: its current
// model holds real formatter settings of one kind (made by the template
// library, configured by the test or by a style), formats dates as the
// reference model does, and the controller's default part templates are
// the library's own. The records a test makes are handed it.
//
//     auto controller = std::make_shared<test::TestController>(test::kBook);
//     turabian::FormatterImplementation::getKwRefMetaData(controller->currentModel->settings);
//     test::kindRecord(test::kBook, controller)->titleStr(true);
#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "references/record/Controller.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/template/Main2.h"
#include "services/string/KwString.h"
#include "tests/support/ReferenceKinds.h"

#include <memory>

namespace quillo::test {

class TestModel : public reference::IKwRefModel {
public:
    explicit TestModel(ReferenceKind kind) : kind_(kind)
    {
        settings = std::make_shared<reference::KwRefFormatterSettings>();
        // A book's citation names its volume, as the book frame's settings ask.
        settings->Initialize(kind == kBook, keyToInternalIndex(kind));
    }
    QString formatStr(qint16 whichType, QString& str, bool isFootnote, const QString& previousStr,
                      bool shortenedVersion) override
    {
        return settings->formatStr(whichType, str, isFootnote, previousStr, shortenedVersion);
    }
    QString formatAuthorField(QString& str, bool isFootnote, bool shortenedVersion) override
    {
        return settings->formatAuthorField(str, isFootnote, shortenedVersion);
    }
    ObjectPtr outputTemplate(qint16 whichType) override { return settings->OutputTemplates(whichType); }
    // The kind's access and publication dates, as the reference model writes them.
    QString FormatDate(const QString& str, bool isAccessDate, bool useDefaults) override
    {
        if (isAccessDate) {
            const QString pattern = useDefaults ? QStringLiteral("mmmm d, yyyy") : settings->accessDateFormat();
            return pattern.isEmpty() ? QString() : CommonTestingFunctions::FormatDate(str, pattern);
        }
        QStringList words = kwstring::instance().parseString(str, QStringLiteral(" "), -1).values();
        if (!words.isEmpty() && words[0].endsWith(QLatin1Char(',')))
            words[0].chop(1);
        if (words.size() < 2)
            return str;
        const bool periodical = kind_ == kPeriodical;
        if (words.size() == 2 && periodical) {
            QString season;
            QString year;
            if (CommonTestingFunctions::isSeason(words[0])) {
                season = words[0];
                year = words[1];
            } else if (CommonTestingFunctions::isSeason(words[1])) {
                season = words[1];
                year = words[0];
            }
            if (!season.isEmpty())
                return !useDefaults && settings->isSeasonFirst() ? season + QLatin1Char(' ') + year
                                                                 : year + QStringLiteral(", ") + season;
        }
        QString pattern;
        if (periodical)
            pattern = useDefaults ? (isJournal ? QStringLiteral("yyyy, mmmm") : QStringLiteral("yyyy, mmmm d"))
                                  : settings->PublishDateFormatStr(isJournal);
        else
            pattern = settings->PublishDateFormatStr(false);
        return CommonTestingFunctions::FormatDate(str, pattern);
    }

    std::shared_ptr<reference::KwRefFormatterSettings> settings;
    bool isJournal = false;  // of the model's current entry

private:
    ReferenceKind kind_;
};

class TestController : public reference::IKwRefController {
public:
    explicit TestController(ReferenceKind kind)
    {
        registerQuilloTemplate(ObjectFactory::instance());
        currentModel = std::make_shared<TestModel>(kind);
        defaults = reference::buildDefaultTemplates();
    }
    std::shared_ptr<reference::IKwRefModel> model() override { return currentModel; }
    ObjectPtr DefaultOutputTemplate(qint16 whichType) override
    {
        if (whichType < 0 || whichType >= defaults.size())
            throw Error::subscriptOutOfRange(QStringLiteral("KwRefController"));
        return defaults[whichType];
    }

    std::shared_ptr<TestModel> currentModel;  // null: no kind is current
    QList<ObjectPtr> defaults;
};

// A test controller of a kind, kept for the life of the object; the records
// a test makes are handed it (kindRecord(kind, installed.controller)).
class InstalledController {
public:
    explicit InstalledController(ReferenceKind kind) : controller(std::make_shared<TestController>(kind)) {}
    InstalledController(const InstalledController&) = delete;
    InstalledController& operator=(const InstalledController&) = delete;
    std::shared_ptr<TestController> controller;
};

}  // namespace quillo::test
