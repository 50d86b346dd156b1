#include "styles/ama/TitlePage.h"

#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/Library.h"

namespace quillo::ama::DocumentBuilder {

namespace {

const Module& kModule = builderModule();

QString typedValue(const QString& key) { return requiredParams()->UserConfigurationValue(key); }

// The title-page lines' prompts, shown in square brackets.
QString titleLinePrompt(const QString& key)
{
    if (key == QLatin1String("Author"))
        return QStringLiteral("The primary author(s) of this paper");
    if (key == QLatin1String("Title"))
        return QStringLiteral("The title of your paper");
    if (key == QLatin1String("College"))
        return QStringLiteral("The College which grants your degree");
    return QString();
}

// The three statements of the footnote, each on a paragraph of its own.
struct FootnoteStatement {
    const char* key;
    const char* prompt;
};
const FootnoteStatement kFootnoteStatements[] = {
    {"Financial Disclosure",
     "[AMA 2.3.4 Financial Disclosure: Specify whether you have financial or proprietary interest in the subject "
     "matter]"},
    {"Previous Presentation",
     "[AMA 2.3.6 Previous Presentations: Specify material that has been read or exhibited at a professional "
     "meeting]"},
    {"Disclaimer",
     "[AMA 2.3.7 Disclaimer: Separate your views from those of your employers, funding agencies, organization, or "
     "others]"},
};

}  // namespace

void AddTitlePage(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTitlePage");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->addStyle(QStringLiteral("Front Matter"));
        page->addCarriageReturns(4);
    });
    f.run([&] { AddTitlePageLine(page, QStringLiteral("Title")); });
    f.run([&] { page->addCarriageReturns(2); });
    f.run([&] { AddTitlePageLine(page, QStringLiteral("Author")); });
    f.run([&] {
        // The footnote's mark follows the author's name when one was typed
        // (no paragraph mark after it), else it opens the next paragraph.
        if (requiredParams()->PaperType() != styles::paperTypes::JournalArticle) {
            // The start-up dialog asks every paper for its affiliation: one
            // typed goes on a line of its own between the author and the
            // college, never left out.
            if (const QString affiliation = typedValue(QStringLiteral("Affiliation")); !affiliation.isEmpty()) {
                page->addCarriageReturns(1);
                page->addText(affiliation);
            }
            page->addCarriageReturns(1);
            AddTitlePageLine(page, QStringLiteral("College"));
        } else {
            AddTitlePageFootnote(page);
            page->addCarriageReturns(1);
        }
    });
}

void AddTitlePageLine(const PagePtr& page, const QString& key)
{
    Frame f(context(), kModule, "AddTitlePageLine", {{"key", key}});
    f.run([&] {
        requirePage(page);
        const QString value = typedValue(key);
        if (!value.isEmpty()) {
            page->addText(value);
            return;
        }
        page->addOneClick(QLatin1Char('[') + titleLinePrompt(key) + QLatin1Char(']'));
        page->addCarriageReturns(1);
    });
}

QString AddTitlePageFootnote(const PagePtr& page)
{
    Frame f(context(), kModule, "AddTitlePageFootnote");
    f.locals({{"page", page}});
    f.run([&] {
        requirePage(page);
        page->footnoteStart();
    });
    QString lastName;
    f.run([&] { lastName = getLastName(typedValue(QStringLiteral("Author"))); });
    f.run([&] {
        const QString affiliation = typedValue(QStringLiteral("Affiliation"));
        if (!affiliation.isEmpty()) {
            page->addText(QStringLiteral("From the Department of ") + affiliation);
        } else {
            page->addText(QStringLiteral("From the Department of "));
            page->addOneClick(QStringLiteral("[department, college, city of Dr ") + lastName + QLatin1Char(']'));
            page->addText(QStringLiteral(" (Dr ") + lastName + QLatin1Char(')'));
        }
    });
    for (const FootnoteStatement& s : kFootnoteStatements) {
        f.run([&] {
            page->addCarriageReturns(1);
            const QString value = typedValue(QString::fromLatin1(s.key));
            if (!value.isEmpty())
                page->addText(value);
            else
                page->addOneClick(QString::fromLatin1(s.prompt));
        });
    }
    f.run([&] { page->addText(QStringLiteral("\rCorresponding author: ")); });
    f.run([&] {
        const QString corresponding = typedValue(QStringLiteral("Corresponding Author"));
        if (!corresponding.isEmpty()) {
            page->addText(corresponding);
            return;
        }
        page->addOneClick(QLatin1Char('[') + lastName + QStringLiteral(", college, department, city, zip code]"));
        page->addText(QStringLiteral(" ("));
        page->addOneClick(QString::fromLatin1(kEmailPrompt));
        page->addText(QStringLiteral(")."));
    });
    f.run([&] { page->footnoteEnd(); });
    return QString();
}

QString getLastName(const QString& author)
{
    return trap(context(), kModule, "getLastName", {{"author", author}}, [&] {
        kwstring::Main2& strings = kwstring::instanceFor(context());
        QString beforeComma = author;
        strings.removeAfter(beforeComma, QStringLiteral(","), false);
        const QStringList words = strings.parseString(beforeComma, QStringLiteral(" "), -1).values();
        return words.isEmpty() ? QString() : words.last();
    });
}

}  // namespace quillo::ama::DocumentBuilder
