#include "styles/mla/Book.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/TemplateRows.h"
#include "styles/mla/Library.h"
#include "styles/mla/ReferenceType.h"

#include <vector>

namespace quillo::mla {

namespace {

const Module kModule("Book");

// The whole-reference items, as Book.h lists them.
enum BookItem : int {
    kAuthorItem = 0,
    kPartItem = 1,
    kPartTranslatorItem = 2,
    kTitleItem = 3,
    kEditorItem = 4,
    kEditionItem = 5,
    kMultiPartItem = 6,
    kPublicationItem = 7,
    kPageItem = 8,
    kAccessDateItem = 9,
    kWebItem = 10,
    kReprintItem = 11,
};

const QString kEditor = QStringLiteral("Editor");
const QString kCompiler = QStringLiteral("Compiler");

QString source() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& bookStrings() { return kwstring::instanceFor(context()); }

// A row of item i, for the items 2 to 8 and the ordinary rows of 0 and 1:
// nothing first, ". " before every following item up to the access date,
// ". <" before the address, ". Print. " before the reprint, ". Print." last.
QStringList plainRow(int item)
{
    QStringList row{QString()};
    for (int next = item + 1; next <= kAccessDateItem; ++next)
        row << QStringLiteral(". ");
    row << QStringLiteral(". <") << QStringLiteral(". Print. ") << QStringLiteral(". Print.");
    return row;
}

// The book's template, as data (styles/interface/TemplateRows.h). No
// separator before the web item ends in a scheme: getWebString writes
// "http://" itself, and only where the site has none.
const std::vector<styles::ItemRows>& wholeReferenceRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString chapterTitle = QStringLiteral("SubWorkComboBox=Chapter title");
        // After a quoted chapter title: ".” " before the next item, ".” <"
        // before the address, ".” Print." at the end.
        const QString rwBeforeWeb = QStringLiteral(".") + CommonConstants::rightQuote() + QStringLiteral(" <");
        const QString closingPrint = CommonConstants::R_END() + QStringLiteral(" Print.");

        QStringList authorChapter = plainRow(kAuthorItem);
        authorChapter[kPartItem - kAuthorItem] = CommonConstants::PE_LQ();

        QStringList partChapter{CommonConstants::leftQuote()};
        for (int next = kPartTranslatorItem; next <= kAccessDateItem; ++next)
            partChapter << CommonConstants::PE_RQ();
        partChapter << rwBeforeWeb << closingPrint + QLatin1Char(' ') << closingPrint;

        std::vector<styles::ItemRows> items = {
            {kAuthorItem, false, chapterTitle, styles::rows({plainRow(kAuthorItem), authorChapter})},
            {kPartItem, true, chapterTitle, styles::rows({plainRow(kPartItem), partChapter})},
        };
        for (int item = kPartTranslatorItem; item <= kPageItem; ++item)
            items.push_back({item, item == kTitleItem, QString(), plainRow(item)});
        items.push_back({kAccessDateItem, false, QString(),
                         {QString(), QStringLiteral(" <"), QStringLiteral(". Print. "), QStringLiteral(". Print.")}});
        items.push_back({kWebItem, false, QString(), {QStringLiteral("<"), QStringLiteral(">. "), QStringLiteral(">.")}});
        items.push_back({kReprintItem, false, QString(), {QStringLiteral("Print. "), QStringLiteral(".")}});
        return items;
    }();
    return table;
}

}  // namespace

Book::~Book() { mSuper.reset(); }

reference::IReferenceRecord& Book::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(source());
    return *mSuper;
}

void Book::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Book::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = styles::typedObject<reference::IFormatterSettings>(formatterSettings, source());
        settings->setAccessDateFormat(QStringLiteral("d mmm yyyy"));
        // A rendering that is only the text of an empty book is dropped.
        reference::ModelResetOptions whole;
        whole.maxElementIndex = kReprintItem;
        whole.blankFootnote = QStringLiteral("(n.p.: n.p., n.d.).");
        whole.blankBibliography = QStringLiteral("N.p.: n.p., n.d.");
        styles::declare(settings->outputTemplate(), whole, wholeReferenceRows(), source());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), true, false);
    });
}

void Book::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {});
}

// ---- Rendering ----------------------------------------------------------

bool Book::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                 QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    // Each step runs on its own: a failing record field leaves its item
    // empty and the next step runs.
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = source();
    f.run([&] { styles::plainItem(items, kAuthorItem, src) = super().authorStr(isFootnote, shortenedVersion); });
    f.run([&] { getSubworkString(isFootnote, styles::formattedItem(formattedItems, kPartItem, src)); });
    f.run([&] { styles::plainItem(items, kPartTranslatorItem, src) = getTranslatorString(isFootnote); });
    f.run([&] { super().titleStr(isFootnote, &styles::formattedItem(formattedItems, kTitleItem, src)); });
    f.run([&] { styles::plainItem(items, kEditorItem, src) = getEditorString(isFootnote); });
    f.run([&] {
        styles::plainItem(items, kEditionItem, src) = super().EditionBook();
        styles::plainItem(items, kMultiPartItem, src) = super().MultiPartWork();
    });
    f.run([&] {
        styles::plainItem(items, kPublicationItem, src) = getPublisherString();
        styles::plainItem(items, kPageItem, src) = getPageString(isFootnote);
        styles::plainItem(items, kAccessDateItem, src) = getAccessDateString();
    });
    f.run([&] {
        styles::plainItem(items, kWebItem, src) = getWebString();
        styles::plainItem(items, kReprintItem, src) = super().Reprint();
    });
    return false;
}

void Book::getSubworkString(bool isFootnote, reference::IFormattedString& formattedStr)
{
    trap(context(), kModule, "getSubworkString", {{"isFootnote", isFootnote}}, this, [&] {
        const QString str = super().subWorkStr(isFootnote);
        if (str.isEmpty())
            return;
        // A chapter gets its quotation marks from the separators; any other
        // part of a book is set in italics.
        formattedStr.add(str, super().isChapter() ? 0 : 1);
    });
}

QString Book::getTranslatorString(bool isFootnote)
{
    return trap(context(), kModule, "getTranslatorString", {{"isFootnote", isFootnote}}, this, [&] {
        const QString translator = super().editorStr(false);
        // Only the translator of a part of the book stands before the title.
        if (translator.isEmpty() || super().SubWork().isEmpty())
            return QString();
        if (translator == super().CompilerOrEditor())
            return QString();
        return (isFootnote ? QStringLiteral("trans. ") : QStringLiteral("Trans. ")) + translator;
    });
}

QString Book::getEditorString(bool isFootnote)
{
    return trap(context(), kModule, "getEditorString", {{"isFootnote", isFootnote}}, this, [&] {
        const QString translator = super().editorStr(false);
        const QString editor = super().editorStr(true);
        const QString role = super().CompilerOrEditorComboBox();
        QString prefix;
        if (role == kEditor)
            prefix = isFootnote ? QStringLiteral("ed. ") : QStringLiteral("Ed. ");
        else if (role == kCompiler)
            prefix = isFootnote ? QStringLiteral("comp. ") : QStringLiteral("Comp. ");
        else
            prefix = isFootnote ? QStringLiteral("comp. and ed. ") : QStringLiteral("Comp. and ed. ");
        const bool wholeBook = super().SubWork().isEmpty();
        if (translator == editor)
            return editor.isEmpty() ? QString() : prefix + QStringLiteral("and trans. ") + editor;
        if (editor.isEmpty() && !translator.isEmpty() && wholeBook)
            return (isFootnote ? QStringLiteral("trans. ") : QStringLiteral("Trans. ")) + translator;
        if (translator.isEmpty() && !editor.isEmpty())
            return prefix + editor;
        QString result = editor.isEmpty() ? QString() : prefix + editor;
        if (!translator.isEmpty() && wholeBook)
            result = QStringLiteral("Trans. ") + translator + QStringLiteral(". ") + result;
        return result;
    });
}

QString Book::getPublisherString()
{
    Frame f(context(), kModule, "getPublisherString", {}, this);
    QString result;
    f.run([&] {
        QString place = super().Place();
        QString publisher = super().Publisher();
        QString year = super().Year();
        f.locals({{"Place", place}, {"publisher", publisher}, {"year", year}});
        if (place.isEmpty() && publisher.isEmpty() && year.isEmpty())
            return;
        if (place.isEmpty())
            place = QStringLiteral("N.p.");
        if (publisher.isEmpty())
            publisher = QStringLiteral("n.p.");
        if (year.isEmpty())
            year = QStringLiteral("n.d.");
        result = place + QStringLiteral(": ") + publisher + QStringLiteral(", ") + year;
    });
    return result;
}

QString Book::getPageString(bool isFootnote)
{
    return trap(context(), kModule, "getPageString", {{"isFootnote", isFootnote}}, this, [&] {
        // An entry gives the pages of a part of the book only.
        if (isFootnote || !super().subWorkStr(isFootnote).isEmpty())
            return super().Page();
        return QString();
    });
}

QString Book::getAccessDateString()
{
    return trap(context(), kModule, "getAccessDateString", {}, this, [&] {
        return super().WebSite().isEmpty() ? QString() : super().AccessDate();
    });
}

QString Book::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        const QString site = super().WebSite();
        // A site stored without a scheme is an "http://" address.
        if (site.isEmpty() || quillo::CommonTestingFunctions::hasScheme(site))
            return site;
        return QStringLiteral("http://") + site;
    });
}

bool Book::isInPublisherFormat(const QString& str)
{
    return trap(context(), kModule, "isInPublisherFormat", {{"str", str}}, this, [&] {
        // Publication facts: a colon, and a year at the end.
        if (str.isEmpty() || !str.contains(QLatin1Char(':')))
            return false;
        const QStringList words = str.split(QLatin1Char(' '));
        return super().isYear(words.last());
    });
}

// ---- Typed entries --------------------------------------------------------

bool Book::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [&] { return false; });
}

QString Book::FindTitleImpl(const QString& strIn, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    return trap(context(), kModule, "FindTitleImpl",
                {{"str", strIn}, {"isFootnote", isFootnote}, {"decoratedStr", decoratedStr}, {"subTitle", subTitle}},
                this, [&]() -> QString {
                    if (!decoratedStr.isEmpty()) {
                        mSubTitle = subTitle;
                        return decoratedStr;
                    }
                    auto& s = bookStrings();
                    QString str = strIn;
                    // A quoted part title and what precedes it go.
                    s.removeBefore(str, CommonConstants::rightQuote());
                    s.removeBefore(str, QStringLiteral("\""));
                    s.removeBefore(str, QStringLiteral("\""));
                    bool removed = false;
                    for (const char* prefix : {"Trans.", "trans.", "Ed. and trans.", "ed. and trans."})
                        removed = s.removePrefix2(str, QString::fromLatin1(prefix)) || removed;
                    if (removed)
                        s.removeBefore(str, QStringLiteral("."));
                    if (isFootnote) {
                        s.removeAfter(str, QStringLiteral("("), true);
                        s.removeAfter(str, QStringLiteral(", ed."), true);
                        if (s.removeAfter(str, QStringLiteral("ed."), true))
                            s.removeAfter(str, QStringLiteral(","), true);
                        if (s.removeAfter(str, QStringLiteral("vol"), true))
                            s.removeAfter(str, QStringLiteral(","), true);
                        s.removePostfix2(str, QStringLiteral(","));
                        return str;
                    }
                    s.removeAfter(str, QStringLiteral(". Ed."), true);
                    s.removeAfter(str, QStringLiteral(". Trans."), true);
                    if (s.removeAfter(str, QStringLiteral("ed."), true))
                        s.removeAfter(str, QStringLiteral("."), true);
                    const bool volume = s.removeAfter(str, QStringLiteral("Vol"), true);
                    const bool volumes = s.removeAfter(str, QStringLiteral("vols"), true);
                    if (volume || volumes)
                        s.removeAfter(str, QStringLiteral(","), true);
                    const QStringList words = s.parseString(str, QStringLiteral("."), -1).values();
                    for (int i = 1; i < words.size(); ++i) {
                        if (isInPublisherFormat(words.at(i)))
                            return words.at(i - 1);
                    }
                    if (words.size() > 1)
                        return words.at(1);
                    return words.isEmpty() ? QString() : words.at(0);
                });
}

QString Book::extractPageNumberFromFootnote(QString& strIn)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"str", strIn}}, this, [&] {
        QString str = strIn;
        bookStrings().removeBefore(str, QStringLiteral(")"));
        bookStrings().removeAfter(str, QStringLiteral("."), true);
        return str;
    });
}

void Book::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mSubTitle"), mSubTitle);
    d(QStringLiteral("super"), mSuper);
}

}  // namespace quillo::mla
