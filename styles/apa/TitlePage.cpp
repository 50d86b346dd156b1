#include "styles/apa/TitlePage.h"

#include "platform/automation/VbText.h"
#include "styles/apa/Library.h"
#include "styles/interface/Encodings.h"

namespace quillo::apa::DocumentBuilder {

namespace {

const Module& kModule = builderModule();
const QString kLineBreak = QStringLiteral("\r\n");

QString value(const QString& key) { return requiredParams()->UserConfigurationValue(key); }

}  // namespace

QString titlePagePlaceholder(const QString& key)
{
    static const QString affiliation = QStringLiteral(
        "Institution where research was conducted, or use author's city and state of residence (APA 2.02)");
    if (key == QLatin1String("Author"))
        return QStringLiteral("The primary author(s) of this paper");
    if (key == QLatin1String("Title"))
        return QStringLiteral("The title of your paper");
    if (key == QLatin1String("College"))
        return QStringLiteral("The College which grants your degree");
    if (key == QLatin1String("Affiliation") || key == QLatin1String("2nd Author's Affil."))
        return affiliation;
    return {};
}

void AddTitlePage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTitlePage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addOneClick(
            QStringLiteral("DELETE ME: The Running head is an abbreviated title, maximum 50 characters, counting "));
        page->addOneClick(
            QStringLiteral("letters, punctuation, and spaces between words (APA 8.03). It is currently ") +
            QString::number(vb::Len(runningHead())) + QStringLiteral(" characters."));
        page->addStyle(QStringLiteral("Front Matter"));
        page->addCarriageReturns(3);
    });
    f.run([&] { AddTitlePageLine(page, QStringLiteral("Title"), true); });
    f.run([&] { AddTitlePageLine(page, QStringLiteral("Author"), true); });
    f.run([&] {
        if (requiredParams()->PaperType() != styles::paperTypes::JournalArticle) {
            AddTitlePageLine(page, QStringLiteral("College"), true);
            return;
        }
        AddTitlePageLine(page, QStringLiteral("Affiliation"), true);
        if (!value(QStringLiteral("2nd Author")).isEmpty()) {
            AddTitlePageLine(page, QStringLiteral("2nd Author"), true);
            AddTitlePageLine(page, QStringLiteral("2nd Author's Affil."), true);
        }
        AddAuthorNote(page);
    });
}

void AddTitlePageLine(const PagePtr& page, const QString& key, bool addCarriageReturn)
{
    Frame f(context(), kModule, "AddTitlePageLine", {{"key", key}, {"addCarriageReturn", addCarriageReturn}});
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        const QString str = value(key);
        if (!str.isEmpty())
            page->addText(str);
        else
            page->addOneClick(QLatin1Char('[') + titlePagePlaceholder(key) + QLatin1Char(']'));
        if (addCarriageReturn)
            page->addCarriageReturns(1);
    });
}

void AddAuthorNote(const PagePtr& page)
{
    Frame f(context(), kModule, "AddAuthorNote");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addCarriageReturns(1);
        page->addText(QStringLiteral("Author Note") + kLineBreak + kLineBreak);
    });
    f.run([&] { addDepartmentalAffiliation(page); });
    f.run([&] { page->addCarriageReturns(1); });
    f.run([&] { changesOfAffiliation(page); });
    f.run([&] { page->addCarriageReturns(1); });
    f.run([&] { acknowledgements(page); });
    f.run([&] { page->addCarriageReturns(1); });
    f.run([&] { personToContact(page); });
}

void addDepartmentalAffiliation(const PagePtr& page)
{
    Frame f(context(), kModule, "addDepartmentalAffiliation");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("-1"));
        AddTitlePageLine(page, QStringLiteral("Author"), false);
        page->addText(QStringLiteral(", "));
        AddTitlePageLine(page, QStringLiteral("Affiliation"), false);
        if (!value(QStringLiteral("2nd Author")).isEmpty()) {
            page->addText(QStringLiteral("; "));
            AddTitlePageLine(page, QStringLiteral("2nd Author"), false);
            page->addText(QStringLiteral(", "));
            AddTitlePageLine(page, QStringLiteral("2nd Author's Affil."), false);
        }
        page->addText(QStringLiteral("."));
    });
}

void changesOfAffiliation(const PagePtr& page)
{
    Frame f(context(), kModule, "changesOfAffiliation");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        AddTitlePageLine(page, QStringLiteral("Author"), false);
        page->addText(QStringLiteral(" is now at "));
        page->addOneClick(QStringLiteral("[New affiliation]"));
        page->addOneClick(QStringLiteral("Delete this paragraph if affiliation has not changed"));
    });
}

void acknowledgements(const PagePtr& page)
{
    Frame f(context(), kModule, "acknowledgements");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addOneClick(
            QStringLiteral("If there are special circumstances or conflicts of interest, disclose them here"));
        page->addOneClick(
            QStringLiteral("Identify financial support for your study, colleagues who assisted, and personal thanks"));
    });
}

void personToContact(const PagePtr& page)
{
    Frame f(context(), kModule, "personToContact");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addText(QStringLiteral("Correspondence concerning this article should be addressed to "));
        AddTitlePageLine(page, QStringLiteral("Author"), false);
        page->addText(QStringLiteral(", "));
        AddTitlePageLine(page, QStringLiteral("Affiliation"), false);
        page->addText(QStringLiteral(", "));
        page->addOneClick(QStringLiteral("[Place]"));
        page->addText(QStringLiteral(", "));
        page->addOneClick(QStringLiteral("[State]"));
        page->addText(QStringLiteral(" "));
        page->addOneClick(QStringLiteral("[Zipcode]"));
        page->addText(QStringLiteral(".") + kLineBreak);
        page->addText(QStringLiteral("E-mail: "));
        page->addOneClick(QStringLiteral("[yourname@example.edu]"));
    });
}

}  // namespace quillo::apa::DocumentBuilder
