#include "references/record/ModelWrapper.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/Library.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "references/interfaces/IPageTemplate.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/interfaces/IYearTemplate.h"
#include "references/record/RecordTemplates.h"
#include "services/string/KwString.h"

#include <QRegularExpression>
#include <QStringList>

namespace quillo::reference {

namespace {

const Module kModule("ModelWrapper");

// Slots read by the display strings and parsers, as every kind numbers them.
constexpr qint16 kTitleSlot = 0;
constexpr qint16 kAuthorSlot = 1;
constexpr qint16 kLocationSlot = 3;
constexpr qint16 kEditorSlot = 11;
constexpr qint16 kSubWorkSlot = 14;
constexpr qint16 kTranslatorSlot = 20;

// The editors' role (book slot 12) and the multi-part work's kind.
const QString kEditorRole = QStringLiteral("Editor");
const QString kCompilerRole = QStringLiteral("Compiler");
const QString kSeriesKind = QStringLiteral("Series");

kwstring::Main2& wrapperStrings() { return kwstring::instanceFor(context()); }

QStringList pieces(const QString& str, const QString& tokenizer, qint16 limit = -1)
{
    return wrapperStrings().parseString(str, tokenizer, limit).values();
}

}  // namespace

ModelWrapper::ModelWrapper(RecordController controller) : mController(std::move(controller))
{
    mArticles = StringArray::fromList({QStringLiteral(" the "), QStringLiteral(" a "), QStringLiteral(" of "),
                                       QStringLiteral(" to "), QStringLiteral(" on "), QStringLiteral(" with "),
                                       QStringLiteral(" is "), QStringLiteral(" for "), QStringLiteral(" an ")});
    mTrimmedArticles =
        StringArray::fromList({QStringLiteral("the"), QStringLiteral("a"), QStringLiteral("of"), QStringLiteral("to"),
                               QStringLiteral("on"), QStringLiteral("with"), QStringLiteral("is"),
                               QStringLiteral("for"), QStringLiteral("an"), QStringLiteral("in")});
}

// ---- Slots and cache ---------------------------------------------------------

void ModelWrapper::Initialize(const StringArray& values)
{
    trap(context(), kModule, "Initialize", {}, this, [&] { mValues = values; });
}

void ModelWrapper::InitializeFromInitString(const QString& initString, qint16 Upperbound)
{
    Frame f(context(), kModule, "InitializeFromInitString", {{"initString", initString}, {"Upperbound", Upperbound}},
            this);
    f.run([&] {
        StringArray values(0, Upperbound);
        const QStringList items = initString.isEmpty() ? QStringList() : initString.split(QLatin1Char(','));
        for (qsizetype i = 0; i < items.size(); i += 2) {
            try {
                const qint16 slot = vb::CInt(Variant(items[i]));
                if (i + 1 >= items.size() || slot < 0 || slot > Upperbound)
                    throw Error::subscriptOutOfRange();
                values(slot) = items[i + 1];
            } catch (const Error& e) {
                throw Error(e.number(),
                            QStringLiteral("Item %1 (\"%2\") of the initialisation string: %3")
                                .arg(i + 1)
                                .arg(items[i], e.description()),
                            QStringLiteral("ModelWrapper"));
            }
        }
        Initialize(values);
    });
}

IReferenceRecordPtr ModelWrapper::clone() const
{
    return trap(context(), kModule, "clone", {}, this, [&]() -> IReferenceRecordPtr {
        auto copy = std::make_shared<ModelWrapper>(mController);
        copy->Initialize(mValues);
        return copy;
    });
}

bool ModelWrapper::isInPaper() const
{
    return trap(context(), kModule, "isInPaper", {}, this,
                [&] { return value(kLocationSlot) != kOwnDatabaseLocation; });
}

QString ModelWrapper::value(qint16 slot) const
{
    return trap(context(), kModule, "value", {{"index", slot}}, this, [&] {
        if (!mValues.hasStorage() || slot < mValues.lBound() || slot > mValues.uBound())
            throw Error::subscriptOutOfRange(QStringLiteral("ModelWrapper"));
        return mValues(slot);
    });
}

void ModelWrapper::setValue(qint16 slot, const QString& newValue)
{
    trap(context(), kModule, "value", {{"index", slot}, {"newValue", newValue}}, this, [&] {
        if (!mValues.hasStorage() || slot < mValues.lBound() || slot > mValues.uBound())
            throw Error::subscriptOutOfRange(QStringLiteral("ModelWrapper"));
        mValues(slot) = newValue;
        ClearCachedStrings();
    });
}

void ModelWrapper::getValues(StringArray& values) const
{
    trap(context(), kModule, "getValues", {}, this, [&] { values = mValues; });
}

void ModelWrapper::setValues(const StringArray& values)
{
    trap(context(), kModule, "setValues", {}, this, [&] {
        if (!values.hasStorage())
            return;
        for (qint32 i = 0; i <= values.uBound(); ++i) {
            const QString& v = values(i);
            if (v.isEmpty())
                continue;
            if (!mValues.hasStorage() || i > mValues.uBound())
                throw Error::subscriptOutOfRange(QStringLiteral("ModelWrapper"));
            mValues(i) = v;
        }
    });
}

IFormattedStringPtr ModelWrapper::cachedString(bool isFootnote) const
{
    return trap(context(), kModule, "cachedString", {{"isFootnote", isFootnote}}, this, [&]() -> IFormattedStringPtr {
        const int i = cacheIndex(isFootnote);
        return mClean[i] && mCachedString[i] ? mCachedString[i]->clone() : nullptr;
    });
}

void ModelWrapper::setCachedString(bool isFootnote, const IFormattedStringPtr& str)
{
    trap(context(), kModule, "cachedString", {{"isFootnote", isFootnote}}, this, [&] {
        if (!str)
            throw Error::objectNotSet(QStringLiteral("ModelWrapper"));
        const int i = cacheIndex(isFootnote);
        if (str->isEmpty()) {
            mClean[i] = false;
            return;
        }
        // A copy both ways: no holder can change the cached rendering.
        mCachedString[i] = str->clone();
        mClean[i] = true;
    });
}

void ModelWrapper::ClearCachedStrings() { mClean = {false, false}; }

// ---- Display strings ---------------------------------------------------------

QString ModelWrapper::authorStr(bool isFootnote, bool shortenedVersion)
{
    return trap(context(), kModule, "authorStr", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
                this, [&] {
                    QString author = value(kAuthorSlot);
                    return currentModel()->formatAuthorField(author, isFootnote, shortenedVersion);
                });
}

QString ModelWrapper::editorStr(bool isEditor, bool* HasSeparateSeriesVolumeEditor)
{
    return trap(context(), kModule, "editorStr", {{"isEditor", isEditor}}, this, [&] {
        QString text = value(isEditor ? kEditorSlot : kTranslatorSlot);
        auto editors = record::currentTemplate<IAuthorTemplate>(mController, 8, "Parse");
        editors->Parse(text, QString());
        // Editors and translators are always written as in a note.
        const QString result = editors->toString(true, false);
        if (HasSeparateSeriesVolumeEditor)
            *HasSeparateSeriesVolumeEditor = editors->HasSeparateSeriesVolumeEditor();
        return result;
    });
}

bool ModelWrapper::editorsWouldLead()
{
    return trap(context(), kModule, "editorsWouldLead", {}, this, [&] {
        // A whole book (no chapter title: a chapter's editors are its book's)
        // with editors or compilers and no author, whose editors are not also
        // its translators ("Edited and translated by" stays after the title)
        // nor a series' editors.
        const QString editors = value(kEditorSlot).trimmed();
        const QString role = CompilerOrEditorComboBox();
        if (editors.isEmpty() || !value(kAuthorSlot).trimmed().isEmpty() || !value(kSubWorkSlot).trimmed().isEmpty())
            return false;
        if (editors == value(kTranslatorSlot).trimmed() || (role != kEditorRole && role != kCompilerRole))
            return false;
        return MultiPartWork().isEmpty() || MultiPartComboBox() != kSeriesKind;
    });
}

bool ModelWrapper::editorsLeadInAuthorsPlace()
{
    return trap(context(), kModule, "editorsLeadInAuthorsPlace", {}, this, [&] {
        if (!editorsWouldLead())
            return false;
        const QString editors = value(kEditorSlot).trimmed();
        const QString role = CompilerOrEditorComboBox();
        // The names become the author list with its role, stored as the
        // author editor writes them with "Authors are editors" (or compilers)
        // ticked, and the editors' field is emptied: every style, citation
        // and sort then reads one list.
        auto authors = record::controllerTemplate<IAuthorTemplate>(mController, 0, "Parse");
        QString names = editors;
        authors->Parse(names, QString());
        authors->setAnthologies(role == kEditorRole ? AnthologyEditor : AnthologyCompiler, true);
        const QString stored = authors->toString(false, false);
        if (stored.trimmed().isEmpty())
            return false;
        setValue(kAuthorSlot, stored);
        setValue(kEditorSlot, QString());
        return true;
    });
}

QString ModelWrapper::subWorkStr(bool isFootnote)
{
    return trap(context(), kModule, "subWorkStr", {{"isFootnote", isFootnote}}, this, [&] {
        QString text = value(kSubWorkSlot);
        auto title = record::currentTemplate<ITitleTemplate>(mController, 1, "Parse");
        title->Parse(text);
        return title->toString(isFootnote);
    });
}

QString ModelWrapper::titleStr(bool isFootnote, IFormattedString* formattedStr)
{
    return trap(context(), kModule, "titleStr", {{"isFootnote", isFootnote}}, this, [&] {
        QString text = value(kTitleSlot);
        auto title = record::currentTemplate<ITitleTemplate>(mController, 1, "Parse");
        title->Parse(text);
        if (!formattedStr)
            return title->toString(isFootnote);
        title->ToFormattedString(*formattedStr, isFootnote);
        return QString();
    });
}

QString ModelWrapper::pageFullStr(const QString& str)
{
    return trap(context(), kModule, "pageFullStr", {{"str", str}}, this, [&] {
        QString text = str;
        auto page = record::currentTemplate<IPageTemplate>(mController, 6, "Parse");
        page->Parse(text);
        return page->Page();
    });
}

// ---- Parsing -------------------------------------------------------------------

QString ModelWrapper::parseCommon(qint16 whichType, QString& str, QString* secondaryOutput)
{
    return trap(context(), kModule, "parseCommon", {{"whichType", whichType}, {"str", str}}, this, [&] {
        if (whichType == 0)
            return parseAuthorCommon(str, true);
        const std::shared_ptr<IKwRefModel> model = currentModel();
        const QString result = model->formatStr(whichType, str, false, QString(), false);
        // Only the multi-part work template has a secondary output.
        if (secondaryOutput)
            *secondaryOutput = requiredAs<IMultiVolTemplate>(model->outputTemplate(whichType),
                                                             record::kTemplateErrors.naming("secondaryOutput"))
                                   ->secondaryOutput();
        return result;
    });
}

QString ModelWrapper::parseAuthorCommon(QString& str, bool setAuthor)
{
    return trap(context(), kModule, "parseAuthorCommon", {{"str", str}, {"setAuthor", setAuthor}}, this, [&] {
        // The controller's default author template, not the style's.
        auto author = record::controllerTemplate<IAuthorTemplate>(mController, 0, "Parse");
        author->Parse(str, value(kAuthorSlot));
        const QString result = author->toString(false, false);
        if (setAuthor)
            setValue(kAuthorSlot, result);
        return result;
    });
}

QString ModelWrapper::formatStr(qint16 whichType, QString& str, bool isFootnote)
{
    return trap(context(), kModule, "formatStr", {{"whichType", whichType}, {"str", str}, {"isFootnote", isFootnote}},
                this, [&] { return currentModel()->formatStr(whichType, str, isFootnote, QString(), false); });
}

ObjectPtr ModelWrapper::outputTemplate(qint16 key)
{
    return trap(context(), kModule, "outputTemplate", {{"key", key}}, this,
                [&] { return currentModel()->outputTemplate(key); });
}

QString ModelWrapper::guessTitle(const QString& str, bool isFootnote)
{
    return trap(context(), kModule, "guessTitle", {{"str", str}, {"isFootnote", isFootnote}}, this, [&] {
        if (!isFootnote) {
            // A bibliography entry: the sentence after the author list.
            const QStringList sentences = pieces(str, QStringLiteral("."));
            qsizetype authorEnd = 0;
            QString authors = sentences.value(0);
            // An initial in a later name ("and W. Jackson Bate") ends no
            // sentence, nor does one that a comma follows ("Ward, Geoffrey
            // C., and Ken Burns"): no sentence begins with a comma.
            auto goesOn = [&](qsizetype next) {
                return CommonTestingFunctions::endsInInitialOfLaterName(authors) ||
                       sentences[next].trimmed().startsWith(QLatin1Char(','));
            };
            while (authorEnd + 2 < sentences.size() && goesOn(authorEnd + 1)) {
                ++authorEnd;
                authors += QStringLiteral(". ") + sentences[authorEnd];
            }
            return sentences.size() >= 2 ? sentences[authorEnd + 1] : sentences.value(0);
        }
        if (!str.contains(QLatin1Char(',')))
            return wrapperStrings().endsWith(str, QStringLiteral("."))
                       ? wrapperStrings().removePostfix(str, QStringLiteral("."))
                       : str;
        // A note: the first comma piece that holds a function word.
        const QStringList parts = pieces(str, QStringLiteral(","));
        QString title;
        bool found = false;
        qsizetype at = 0;
        for (; at < parts.size(); ++at) {
            const QString& part = parts[at];
            for (const QString& article : mArticles) {
                if (wrapperStrings().hasString(part, article)) {
                    found = true;
                    break;
                }
            }
            if (!found && !part.isEmpty())
                found = isArticle(part.section(QLatin1Char(' '), 0, 0));
            if (found) {
                title = part;
                break;
            }
        }
        if (!found)
            title = parts.size() >= 2 ? parts[1] : parts.value(0);
        // A title that ends in years ("An Intimate History, 1941-1945") runs
        // on over their comma to the parenthesis of the publication facts.
        static const QRegularExpression years(QStringLiteral("^\\s*\\d{3,4}(\\s*[-\u2013]\\s*\\d{2,4})?\\s*\\("));
        if (found && at + 1 < parts.size() && !title.contains(QLatin1Char('(')) &&
            years.match(parts[at + 1]).hasMatch())
            title += QStringLiteral(", ") + parts[at + 1];
        // Place and publisher in parentheses fall away.
        const qsizetype bracket = title.indexOf(QLatin1Char('('));
        if (bracket >= 0) {
            title.truncate(bracket);
            while (!title.isEmpty() && title.back().unicode() <= 32)
                title.chop(1);
        }
        return title;
    });
}

bool ModelWrapper::isArticle(const QString& word) const
{
    for (const QString& article : mTrimmedArticles)
        if (article.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// ---- Dates ---------------------------------------------------------------------

bool ModelWrapper::isDefaultYear(const QString& str)
{
    // The default year template, asked anew for every test.
    return record::controllerTemplate<IYearTemplate>(mController, 5, "isYear")->isYear(str);
}

bool ModelWrapper::inDateFormat(const QString& str)
{
    return trap(context(), kModule, "inDateFormat", {{"str", str}}, this, [&] {
        const bool atStart = isDefaultYear(str.left(4));
        const bool atEnd = isDefaultYear(str.right(4));
        return atStart || atEnd;
    });
}

QString ModelWrapper::parseAndRemoveDate(QString& str)
{
    return trap(context(), kModule, "parseAndRemoveDate", {{"str", str}}, this, [&]() -> QString {
        if (str.isEmpty())
            return QString();
        // A date before the first period (or the whole text without one).
        const qsizetype period = str.indexOf(QLatin1Char('.'));
        const QString beforePeriod = period < 0 ? str : str.left(period);
        if (inDateFormat(beforePeriod)) {
            str = period < 0 ? QString() : str.mid(period + 1);
            return beforePeriod;
        }
        const QStringList parts = pieces(str, QStringLiteral(","));
        if (parts.size() < 2)
            return QString();
        auto from = [&](qsizetype first) { return parts.mid(first).join(QStringLiteral(", ")); };
        // Day and month, then the year at the start of the next piece; a
        // piece that holds a web address (secure or not) is no day and month.
        const bool address = parts[0].contains(QLatin1String("http:")) || parts[0].contains(QLatin1String("https:"));
        if (!address && isDefaultYear(parts[1].left(4))) {
            const QString date = parts[0] + QStringLiteral(", ") + parts[1].left(4);
            const QString rest = parts[1].mid(4);
            const QString further = from(2);
            str = rest.isEmpty() ? further : further.isEmpty() ? rest : rest + QStringLiteral(", ") + further;
            return date;
        }
        // The year first, perhaps followed by a month.
        if (!isDefaultYear(parts[0]))
            return QString();
        QString date = parts[0];
        str = from(1);
        for (const QString& separator : {QStringLiteral(","), QStringLiteral(".")}) {
            const QStringList halves = pieces(str, separator, 2);
            if (CommonTestingFunctions::isMonth(halves.value(0))) {
                date += QStringLiteral(", ") + halves.value(0);
                str = halves.value(1);
                return date;
            }
        }
        return date;
    });
}

void ModelWrapper::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mValues"), mValues);
    d(QStringLiteral("mArticles"), mArticles);
    d(QStringLiteral("mTrimmedArticles"), mTrimmedArticles);
    d(QStringLiteral("mClean(False)"), mClean[0]);
    d(QStringLiteral("mClean(True)"), mClean[1]);
    d(QStringLiteral("mCachedString(False)"), mCachedString[0]);
    d(QStringLiteral("mCachedString(True)"), mCachedString[1]);
}

}  // namespace quillo::reference
