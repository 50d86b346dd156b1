#include "styles/mla/TitlePage.h"

#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "styles/mla/Library.h"
#include "styles/mla/Sections.h"

namespace quillo::mla::DocumentBuilder {

namespace {

const Module& kModule = builderModule();
// A line break inside a text: the builder types it as one paragraph mark.
const QString kLineBreak = QStringLiteral("\r\n");

// The word of the submission line by paper type.
QString paperTypeWord(qint16 paperType)
{
    switch (paperType) {
    case styles::paperTypes::TermPaper:
        return QStringLiteral("Term Paper");
    case styles::paperTypes::MastersThesis:
        return QStringLiteral("Thesis");
    case styles::paperTypes::PhdDissertation:
        return QStringLiteral("Dissertation");
    default:
        return QStringLiteral("Journal Article");
    }
}

}  // namespace

QString titlePrompt(const QString& key, qint16 paperType)
{
    struct Row {
        const char* key;
        const char* prompt;
    };
    static const Row rows[] = {
        {"Author", "The primary author(s) of this paper"},
        {"Course Code", "Course code number"},
        {"Instructor", "Your instructor"},
        {"College", nullptr},  // by paper type, below
        {"Title", "The Title of Your Paper"},
        {"Faculty", "The Faculty which Grants Your Degree"},
        {"Degree", "The Degree this Paper is being Written For"},
        {"Advisor", "Your Academic Advisor"},
        {"Committee members", "The Academic Committee to whom You Defend Your Paper"},
        {"Department", "The Department which you belong to"},
        {"City, State", "City, State"},
        {"Research Institution", "The Research Institution which you belong to"},
        {"Email address", "Your email address"},
        {"Phone Number", "Your phone number"},
        {"Fax Number", "Your fax number"},
    };
    for (const Row& row : rows) {
        if (key != QLatin1String(row.key))
            continue;
        if (!row.prompt)
            return paperType == styles::paperTypes::JournalArticle
                       ? QStringLiteral("The Research Institution which you belong to")
                       : QStringLiteral("The College which Grants this Degree");
        return QString::fromLatin1(row.prompt);
    }
    return {};
}

void AddTitlePageLine(const PagePtr& Page, const QString& key)
{
    Frame f(context(), kModule, "AddTitlePageLine", {{"key", key}});
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        const QString value = key == QLatin1String("Submission Date")
                                  ? vb::Format(Variant(vb::Date()), QStringLiteral("d mmmm yyyy"))
                                  : requiredParams()->UserConfigurationValue(key);
        if (!value.isEmpty()) {
            Page->addText(value);
        } else {
            Page->addOneClick(QLatin1Char('[') + titlePrompt(key, requiredParams()->PaperType()) + QLatin1Char(']'));
        }
        Page->addCarriageReturns(1);
    });
}

void AddTitlePage(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddTitlePage");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        const qint16 paperType = requiredParams()->PaperType();
        const bool journal = paperType == styles::paperTypes::JournalArticle;
        const bool postgrad =
            paperType == styles::paperTypes::MastersThesis || paperType == styles::paperTypes::PhdDissertation;
        Page->addAlignment(kCentred);
        Page->addCarriageReturns(1);
        AddTitlePageLine(Page, QStringLiteral("College"));
        Page->addCarriageReturns(2);
        AddTitlePageLine(Page, QStringLiteral("Title"));
        Page->addCarriageReturns(2);
        if (!journal) {
            Page->addText(QStringLiteral("A ") + paperTypeWord(paperType) +
                          QStringLiteral(" Submitted to the Faculty of"));
            Page->addCarriageReturns(1);
            AddTitlePageLine(Page, QStringLiteral("Faculty"));
            Page->addText(kLineBreak + QStringLiteral("For the Partial Fulfillment of the Degree Requirements Of a") +
                          kLineBreak);
            AddTitlePageLine(Page, QStringLiteral("Degree"));
            Page->addText(kLineBreak + QStringLiteral("By") + kLineBreak);
        }
        AddTitlePageLine(Page, QStringLiteral("Author"));
        if (postgrad) {
            Page->addCarriageReturns(2);
            Page->addText(kLineBreak + QStringLiteral("Advisor: "));
            AddTitlePageLine(Page, QStringLiteral("Advisor"));
            Page->addText(kLineBreak + QStringLiteral("Committee Members: "));
            AddTitlePageLine(Page, QStringLiteral("Committee members"));
        }
        Page->addCarriageReturns(1);
        Page->addAlignment(kLeft);
    });
}

void AddIntroductionPage(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddIntroductionPage");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        const auto document = requiredParams();
        if (document->part(parts::Introduction)) {
            switch (document->PaperType()) {
            case styles::paperTypes::TermPaper:
                AddIntroductionPageTermPaper(Page);
                break;
            case styles::paperTypes::JournalArticle:
                AddIntroductionPageJournalArticle(Page);
                break;
            default:
                AddIntroductionPageThesisOrDissertation(Page);
                break;
            }
            AddTitlePageFooter(Page);
        }
        if (document->part(parts::ListOfFigures))
            Page->AddCaption(QString::fromLatin1(kFigureLabel));
        if (document->part(parts::ListOfTables))
            Page->AddCaption(QString::fromLatin1(kTableLabel));
    });
}

void AddIntroductionPageTermPaper(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddIntroductionPageTermPaper");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        Page->addStyle(QStringLiteral("Front Matter"));
        for (const char* key : {"Author", "Instructor", "Course Code", "Submission Date"})
            AddTitlePageLine(Page, QString::fromLatin1(key));
        Page->addAlignment(kCentred);
        AddTitlePageLine(Page, QStringLiteral("Title"));
    });
}

void AddIntroductionPageThesisOrDissertation(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddIntroductionPageThesisOrDissertation");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        Page->addStyle(QStringLiteral("-2"));
        Page->addText(QStringLiteral("Introduction"));
        Page->addCarriageReturns(1);
        Page->addStyle(QStringLiteral("-1"));
    });
}

void AddIntroductionPageJournalArticle(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddIntroductionPageJournalArticle");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        Page->addStyle(QStringLiteral("Front Matter"));
        AddTitlePageLine(Page, QStringLiteral("Author"));
        Page->addText(QStringLiteral("Department of "));
        AddTitlePageLine(Page, QStringLiteral("Department"));
        AddTitlePageLine(Page, QStringLiteral("Research Institution"));
        AddTitlePageLine(Page, QStringLiteral("City, State"));
        AddTitlePageLine(Page, QStringLiteral("Email address"));
        Page->addText(QStringLiteral("Phone "));
        AddTitlePageLine(Page, QStringLiteral("Phone Number"));
        Page->addText(QStringLiteral("Fax "));
        AddTitlePageLine(Page, QStringLiteral("Fax Number"));
        Page->addAlignment(kCentred);
        AddTitlePageLine(Page, QStringLiteral("Title"));
        AddTitlePageLine(Page, QStringLiteral("Author"));
    });
}

void AddTitlePageFooter(const PagePtr& Page)
{
    Frame f(context(), kModule, "AddTitlePageFooter");
    f.locals({{"Page", Page}});
    f.run([&] {
        requirePage(Page);
        Page->addAlignment(kLeft);
        Page->addStyle(QStringLiteral("Paragraph"));
        Page->addOneClick(QStringLiteral("Click here and type your paper."));
        Page->addCarriageReturns(1);
    });
}

}  // namespace quillo::mla::DocumentBuilder
