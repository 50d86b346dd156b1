#include "styles/turabian/TitlePage.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "platform/automation/VbText.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/Sequence.h"

#include <QHash>

namespace quillo::turabian::DocumentBuilder {

namespace {

const Module& kModule = builderModule();
const QString kTitleCrlf = QStringLiteral("\r\n");

}  // namespace

QString titlePrompt(const QString& key)
{
    static const QHash<QString, QString> prompts = {
        {QStringLiteral("Author"), QStringLiteral("The primary author(s) of this paper")},
        {QStringLiteral("College"), QStringLiteral("The college which grants this degree")},
        {QStringLiteral("Title"), QStringLiteral("The title of your paper")},
        {QStringLiteral("Degree"), QStringLiteral("The degree this paper is being written for")},
        {QStringLiteral("Course Code"), QStringLiteral("Course code number")},
        {QStringLiteral("Department"), QStringLiteral("The department which grants your degree")},
        {QStringLiteral("Faculty"), QStringLiteral("The faculty which grants your degree")},
        {QStringLiteral("City, State"), QStringLiteral("City, State")},
        {QStringLiteral("Journal"), QStringLiteral("The journal you are submitting this article for")},
        {QStringLiteral("Editor"), QStringLiteral("The editor of this article")},
        {QStringLiteral("Research Institution"), QStringLiteral("The name of your research institution")},
    };
    return prompts.value(key);
}

void AddTitlePage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTitlePage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("Front Matter"));
        page->addCarriageReturns(1);
        const qint16 paperType = requiredParams()->PaperType();
        if (paperType == styles::paperTypes::TermPaper)
            AddTitlePageTermPaper(page);
        else if (paperType == styles::paperTypes::JournalArticle)
            AddTitlePageJournalArticle(page);
        else
            AddTitlePagePostGrad(page, paperType == styles::paperTypes::MastersThesis);
    });
}

void AddTitlePageLine(const PagePtr& page, const QString& key, bool doUCase)
{
    Frame f(context(), kModule, "AddTitlePageLine");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        QString value;
        if (key == QLatin1String("Submission Date"))
            value = vb::Format(Variant(vb::Date()), QStringLiteral("mmmm d, yyyy"));
        else if (key == QLatin1String("Convocation"))
            value = vb::Format(Variant(vb::Date()), QStringLiteral("mmmm yyyy"));
        else
            value = requiredParams()->UserConfigurationValue(key);
        if (!value.isEmpty()) {
            page->addText(doUCase ? vb::UCase(value) : value);
            return;
        }
        const QString prompt = titlePrompt(key);
        page->addOneClick(QLatin1Char('[') + (doUCase ? vb::UCase(prompt) : prompt) + QLatin1Char(']'));
        page->addCarriageReturns(1);
    });
}

void AddTitlePageTermPaper(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTitlePageTermPaper");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addCarriageReturns(6);
        AddTitlePageLine(page, QStringLiteral("Title"), true);
        page->addCarriageReturns(7);
        AddTitlePageLine(page, QStringLiteral("Author"), false);
        page->addCarriageReturns(1);
        AddTitlePageLine(page, QStringLiteral("Course Code"), false);
        page->addCarriageReturns(1);
        AddTitlePageLine(page, QStringLiteral("Submission Date"), false);
    });
}

void AddTitlePageJournalArticle(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTitlePageJournalArticle");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        AddTitlePageLine(page, QStringLiteral("Journal"), true);
        page->addCarriageReturns(2);
        AddTitlePageLine(page, QStringLiteral("Title"), true);
        page->addText(kTitleCrlf + kTitleCrlf + QStringLiteral("A JOURNAL ARTICLE SUBMITTED TO ") + kTitleCrlf);
        AddTitlePageLine(page, QStringLiteral("Editor"), true);
        page->addCarriageReturns(5);
        page->addText(QStringLiteral("BY") + kTitleCrlf);
        AddTitlePageLine(page, QStringLiteral("Author"), true);
        page->addCarriageReturns(1);
        AddTitlePageLine(page, QStringLiteral("Research Institution"), true);
        page->addCarriageReturns(2);
        AddTitlePageLine(page, QStringLiteral("Submission Date"), true);
    });
}

void AddTitlePagePostGrad(const PagePtr& page, bool isThesis)
{
    Frame f(context(), kModule, "AddTitlePagePostGrad");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        AddTitlePageLine(page, QStringLiteral("College"), true);
        page->addCarriageReturns(2);
        AddTitlePageLine(page, QStringLiteral("Title"), true);
        page->addCarriageReturns(2);
        page->addText(isThesis ? QStringLiteral("A THESIS SUBMITTED TO")
                               : QStringLiteral("A DISSERTATION SUBMITTED TO"));
        page->addCarriageReturns(1);
        page->addText(QStringLiteral("THE FACULTY OF "));
        AddTitlePageLine(page, QStringLiteral("Faculty"), true);
        page->addText(kTitleCrlf + QStringLiteral("IN CANDIDACY FOR THE DEGREE OF") + kTitleCrlf);
        AddTitlePageLine(page, QStringLiteral("Degree"), true);
        page->addCarriageReturns(2);
        page->addText(QStringLiteral("DEPARTMENT OF "));
        AddTitlePageLine(page, QStringLiteral("Department"), true);
        page->addCarriageReturns(3);
        page->addText(QStringLiteral("BY") + kTitleCrlf);
        AddTitlePageLine(page, QStringLiteral("Author"), true);
        page->addCarriageReturns(2);
        AddTitlePageLine(page, QStringLiteral("City, State"), true);
        page->addCarriageReturns(1);
        AddTitlePageLine(page, QStringLiteral("Convocation"), true);
    });
}

}  // namespace quillo::turabian::DocumentBuilder
