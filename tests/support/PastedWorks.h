#pragma once
// Real works as a student types them into the reference form, read from a
// style's works file, and the round trip every style must hold on them: each
// work is rendered in the style's forms (note, bibliography entry, and the
// in-text citation where the works file gives one), the
// rendering is pasted back as plain text (no title known) and as HTML (its
// first italic run known as the title), the style recognises its kind and
// parses it into a fresh record, and every field the work was typed with
// comes back.
//
// Every style's table (tests/styles/<style>/works.txt) is a works file, and
// every style's table test runs this one harness over it.
//
// A works file holds one block per work: a line "<kind> | <label>" (kind
// book, periodical, work, webpage or email), then indented "name: value"
// lines, one per typed field, and the texts of the work as the style writes
// them or a student types them, italic runs between asterisks ("note: Toni
// Morrison, *Beloved* (New York: Knopf, 1987)."). A field is named by its
// ModelWrapper property (True/False for the switches), or else by the kind's
// entry-frame key (tests/support/ReferenceKinds.h), read as the slot holds
// it; "name:" alone is a field that must stay empty. A form's
// "<form>.<field>: value" line says what it gives back where it writes less
// than was typed; "<form>.known: field, field" lists the fields it does not
// give back yet. A value "{one of} A | B" (outside works only) is a field the
// form writes alike for each of the values, so that any of them is right
// (fieldAlternatives). The fuzz targets seed from the texts (scripts/fuzz).
//
//     book | one author
//       author: Morrison, Toni
//       title: Beloved
//       bibliography: Morrison, Toni. *Beloved*. New York: Knopf, 1987.
//
//     checkPastedWorks(std::make_shared<mla::Main2>(), QStringLiteral(QUILLO_MLA_WORKS), "MLA",
//                      {QStringLiteral("bibliography")});
#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceBuilder.h"
#include "references/record/ModelWrapper.h"
#include "styles/interface/Main2.h"
#include "tests/support/BookRendering.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/KindRecords.h"
#include "tests/support/ReferenceKinds.h"
#include "tests/support/TestController.h"

#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>

namespace quillo::test {

struct PastedWork {
    ReferenceKind kind = kBook;
    QString label;
    // The part of an outside-works table the work belongs to ("tuning" or
    // "held-out", after a last " | " on the kind line); empty elsewhere.
    QString part;
    QList<std::pair<QString, QString>> fields;  // as typed, in the file's order
    QMap<QString, QString> texts;               // form name ("note", "bibliography") to marked text
    // What a form gives back where it writes less than was typed ("note.author:
    // Cotton, Frank Albert, et al." for a note that names only the first of
    // four), by form and field.
    QMap<QString, QMap<QString, QString>> written;
    // Fields a form does not give back yet, by form ("bibliography.known:
    // WebOwner, AccessDate"; "(form)" for the note-or-entry answer): counted
    // as wrong, reported, and a failure once they come back right.
    QMap<QString, QStringList> known;
};

inline const QStringList& pastedKindNames()
{
    static const QStringList names{QStringLiteral("book"), QStringLiteral("periodical"), QStringLiteral("work"),
                                   QStringLiteral("webpage"), QStringLiteral("email")};
    return names;
}

// The forms a works file can hold texts of; "note" renders as a note,
// "short" as the shortened note of a work cited again, "citation" as the
// style's in-text citation, which the note pane of an
// in-text style reads back through the citation template into the entry of
// the kind being edited (no kind is recognised and no form told).
inline bool isFormName(const QString& name)
{
    return name == QLatin1String("note") || name == QLatin1String("short") || name == QLatin1String("bibliography") ||
           name == QLatin1String("citation");
}

inline bool isCitationForm(const QString& name) { return name == QLatin1String("citation"); }

// The values a field may be read as: "{one of} Magazine | NewsPaper" where
// the form writes the kinds alike, else the one value.
inline QStringList fieldAlternatives(const QString& value)
{
    static const QString mark = QStringLiteral("{one of} ");
    if (!value.startsWith(mark))
        return {value};
    QStringList values = value.mid(mark.size()).split(QLatin1Char('|'));
    for (QString& v : values)
        v = v.trimmed();
    return values;
}

inline QList<PastedWork> readPastedWorks(const QString& path)
{
    QList<PastedWork> works;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return works;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (!line.front().isSpace()) {
            const qsizetype bar = line.indexOf(QLatin1Char('|'));
            PastedWork work;
            const qsizetype kind = pastedKindNames().indexOf(line.left(bar).trimmed());
            EXPECT_GE(kind, 0) << line.toStdString();
            work.kind = ReferenceKind(std::max<qsizetype>(kind, 0));
            work.label = line.mid(bar + 1).trimmed();
            if (const qsizetype partBar = work.label.lastIndexOf(QLatin1String(" | ")); partBar > 0) {
                work.part = work.label.mid(partBar + 3).trimmed();
                work.label.truncate(partBar);
            }
            works.append(work);
            continue;
        }
        // "name: value"; "name:" alone for a field the work leaves empty.
        const QString entry = line.trimmed();
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        if (works.isEmpty() || colon < 0) {
            ADD_FAILURE() << "not a field line: " << line.toStdString();
            continue;
        }
        const QString name = entry.left(colon);
        const QString value = entry.mid(colon + 1).trimmed();
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        if (isFormName(name))
            works.last().texts.insert(name, value);
        else if (dot > 0 && isFormName(name.left(dot)) && name.mid(dot + 1) == QLatin1String("known"))
            for (const QString& field : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                works.last().known[name.left(dot)] << field.trimmed();
        else if (dot > 0 && isFormName(name.left(dot)))
            works.last().written[name.left(dot)].insert(name.mid(dot + 1), value);
        else
            works.last().fields.append({name, value});
    }
    return works;
}

// One typed field of a record by its property name: read and written.
// An address less a leading "http://", the form a record may hold it in (a
// style writes the scheme back); any other scheme stays.
inline QString withoutPlainScheme(QString site)
{
    if (site.startsWith(QLatin1String("http://")))
        site.remove(0, 7);
    return site;
}

struct RecordField {
    std::function<QString(reference::ModelWrapper&)> get;
    std::function<void(reference::ModelWrapper&, const QString&)> set;
};

inline const QMap<QString, RecordField>& recordFields()
{
    using R = reference::ModelWrapper;
    static const QMap<QString, RecordField> fields = [] {
        QMap<QString, RecordField> m;
        // Some views read through the current style and are not const.
        auto text = [&](const char* name, auto get, auto set) {
            m.insert(QString::fromLatin1(name),
                     {[get](R& r) { return (r.*get)(); }, [set](R& r, const QString& v) { (r.*set)(v); }});
        };
        auto flag = [&](const char* name, bool (R::*get)() const, void (R::*set)(bool)) {
            m.insert(QString::fromLatin1(name),
                     {[get](R& r) { return (r.*get)() ? QStringLiteral("True") : QStringLiteral("False"); },
                      [set](R& r, const QString& v) { (r.*set)(v == QLatin1String("True")); }});
        };
        // Editors or compilers who lead an anthology in the author's place
        // are held in Author with its role tag ("Marsh, Elena, and Ortiz,
        // Paul, eds."), as a person types them there with "Authors are
        // editors"; they are the work's editors, not its authors.
        auto leadingRole = [](R& r) -> QString {
            const QString names = r.author();
            for (const char* tag : {", eds.", ", ed."})
                if (names.endsWith(QLatin1String(tag)))
                    return QStringLiteral("Editor");
            for (const char* tag : {", comps.", ", comp."})
                if (names.endsWith(QLatin1String(tag)))
                    return QStringLiteral("Compiler");
            return {};
        };
        m.insert(QStringLiteral("author"),
                 {[leadingRole](R& r) { return leadingRole(r).isEmpty() ? r.author() : QString(); },
                  [](R& r, const QString& v) { r.setAuthor(v); }});
        text("title", &R::title, &R::setTitle);
        text("SubWork", &R::SubWork, &R::setSubWork);
        flag("isChapter", &R::isChapter, &R::setIsChapter);
        // Editors and translators as the style writes them: a name stored
        // either way round reads the same. Leading editors read in a
        // note's order, without their role tag.
        m.insert(QStringLiteral("CompilerOrEditor"),
                 {[leadingRole](R& r) {
                      if (leadingRole(r).isEmpty())
                          return r.editorStr(true);
                      // Written by the editor field's template,
                      // which names them all.
                      const QString names = r.author();
                      const QString held = r.CompilerOrEditor();
                      r.setCompilerOrEditor(names.left(names.lastIndexOf(QLatin1Char(','))));
                      const QString editors = r.editorStr(true);
                      r.setCompilerOrEditor(held);
                      return editors;
                  },
                  [](R& r, const QString& v) { r.setCompilerOrEditor(v); }});
        m.insert(QStringLiteral("Translator"),
                 {[](R& r) { return r.editorStr(false); }, [](R& r, const QString& v) { r.setTranslator(v); }});
        m.insert(QStringLiteral("CompilerOrEditorComboBox"),
                 {[leadingRole](R& r) {
                      const QString role = leadingRole(r);
                      return role.isEmpty() ? r.CompilerOrEditorComboBox() : role;
                  },
                  [](R& r, const QString& v) { r.setCompilerOrEditorComboBox(v); }});
        text("EditionBook", &R::EditionBook, &R::setEditionBook);
        text("MultiPartWork", &R::MultiPartWork, &R::setMultiPartWork);
        text("MultiPartComboBox", &R::MultiPartComboBox, &R::setMultiPartComboBox);
        text("Volume", &R::Volume, &R::setVolume);
        text("Place", &R::Place, &R::setPlace);
        text("Publisher", &R::Publisher, &R::setPublisher);
        text("PublishDate", &R::PublishDate, &R::setPublishDate);
        text("Year", &R::Year, &R::setYear);
        text("Page", &R::Page, &R::setPage);
        text("Periodical", &R::Periodical, &R::setPeriodical);
        text("PeriodicalType", &R::PeriodicalType, &R::setPeriodicalType);
        text("Number", &R::Number, &R::setNumber);
        text("Series", &R::Series, &R::setSeries);
        text("PageRange", &R::PageRange, &R::setPageRange);
        // The address; a style may store it without "http://" and write
        // the scheme itself.
        m.insert(QStringLiteral("WebSite"), {[](R& r) { return withoutPlainScheme(r.WebSite()); },
                                             [](R& r, const QString& v) { r.setWebSite(v); }});
        text("AccessDate", &R::AccessDate, &R::setAccessDate);
        text("ReferenceWork", &R::ReferenceWork, &R::setReferenceWork);
        text("EditionReference", &R::EditionReference, &R::setEditionReference);
        flag("isEditionType", &R::isEditionType, &R::setIsEditionType);
        text("ReferenceOwner", &R::ReferenceOwner, &R::setReferenceOwner);
        text("WebOwner", &R::WebOwner, &R::setWebOwner);
        text("version", &R::version, &R::setVersion);
        text("Subject", &R::Subject, &R::setSubject);
        text("MessageNumber", &R::MessageNumber, &R::setMessageNumber);
        text("location", &R::location, &R::setLocation);
        m.insert(QStringLiteral("RecipientType"),
                 {[](R& r) { return QString::number(r.RecipientType()); },
                  [](R& r, const QString& v) { r.setRecipientType(qint16(v.toInt())); }});
        return m;
    }();
    return fields;
}

// The entry-frame key of a kind's address box (slot 5, WebSite); an e-mail's
// keeps its protocol in a box of its own.
inline bool isAddressField(const QString& name)
{
    return name == QLatin1String("Online") || name == QLatin1String("PeriodicalOnline") ||
           name == QLatin1String("ReferenceOnline") || name == QLatin1String("WebOnline");
}

// A field of a record of the kind by its name in a works file: the property
// of that name, else the slot of the kind's entry-frame key, as stored.
inline std::optional<RecordField> recordField(ReferenceKind kind, const QString& name)
{
    if (recordFields().contains(name))
        return recordFields().value(name);
    const qsizetype slot = entryFrameKeys(kind).indexOf(name);
    if (slot < 0)
        return std::nullopt;
    // The address of a book, an article, an entry or a page, as WebSite: a
    // style may store it without "http://".
    if (isAddressField(name))
        return RecordField{[slot](reference::ModelWrapper& r) { return withoutPlainScheme(r.value(qint16(slot))); },
                           [slot](reference::ModelWrapper& r, const QString& v) { r.setValue(qint16(slot), v); }};
    return RecordField{[slot](reference::ModelWrapper& r) { return r.value(qint16(slot)); },
                       [slot](reference::ModelWrapper& r, const QString& v) { r.setValue(qint16(slot), v); }};
}

// The italic runs of a marked text, in order; runs that touch are one, as
// a pasted HTML text has them.
inline QStringList italicRuns(QString marked)
{
    QStringList runs;
    const QStringList pieces = marked.remove(QStringLiteral("**")).split(QLatin1Char('*'));
    for (qsizetype i = 1; i < pieces.size(); i += 2)
        runs << pieces[i];
    return runs;
}

inline QString unmarked(QString marked) { return marked.remove(QLatin1Char('*')); }

// One paste read as the drop handler and the reference model read it: the
// style tells the kind from the text (and, for an HTML paste, from the title
// its first italic run marks), and the builder of that kind finds the title
// and parses the entry into a fresh record. The record reads through the
// controller installed for it, so it is read before the next paste.
struct PasteReading {
    qint16 kind = -1;   // outside the five kinds: no record
    bool note = false;  // read as a note, not a bibliography entry
    std::shared_ptr<reference::ModelWrapper> record;
};

class PasteRoad {
public:
    explicit PasteRoad(std::shared_ptr<styles::Main2> style) : style_(std::move(style)) {}

    // `openKind` is the kind of the entry the text is pasted into.
    PasteReading read(const QString& marked, bool html, ReferenceKind openKind)
    {
        PasteReading reading;
        const QString text = unmarked(marked);
        const QStringList runs = html ? italicRuns(marked) : QStringList();
        QString title = runs.value(0);
        QString subTitle = runs.value(1);
        if (!subTitle.isEmpty() && !style_->firstItalicizedInBookIsTitle(text))
            std::swap(title, subTitle);
        install(openKind);
        QString decorated = title;
        reading.kind = 0;
        if (subTitle.isEmpty() || !style_->subTitleImpliesBookType())
            reading.kind = style_->GetReferenceType(text, decorated, installed_->controller->defaults);
        if (reading.kind < 0 || reading.kind > kEmail)
            return reading;
        install(ReferenceKind(reading.kind));
        reading.record = kindRecord(ReferenceKind(reading.kind), installed().controller);
        auto builder = builder_;
        builder->setDataSource(reading.record);
        QString authorPart = text;
        if (!title.isEmpty())
            authorPart = authorPart.left(authorPart.lastIndexOf(title));
        if (authorPart.endsWith(QLatin1Char(',')))
            authorPart.chop(1);
        QString entry = text;
        reading.note = builder->IsFootnoteEntry(authorPart, entry);
        QString found = builder->FindTitleImpl(entry, reading.note, title, subTitle);
        builder->parseEntry(entry, found, reading.note);
        return reading;
    }

    // A controller of the kind, its settings configured by the style's
    // reference object of the kind, as the kind's model has them.
    void install(ReferenceKind kind)
    {
        builder_.reset();
        installed_.reset();
        installed_ = std::make_unique<InstalledController>(kind);
        builder_ =
            std::dynamic_pointer_cast<reference::IReferenceBuilder>(style_->ReferenceBuilder(qint16(kind), settings()));
        EXPECT_TRUE(builder_);
    }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed_->controller->currentModel->settings;
    }
    InstalledController& installed() const { return *installed_; }
    const std::shared_ptr<reference::IReferenceBuilder>& builder() const { return builder_; }

private:
    std::shared_ptr<styles::Main2> style_;
    std::unique_ptr<InstalledController> installed_;
    std::shared_ptr<reference::IReferenceBuilder> builder_;
};

// The round trip of one style over works, with the count of right fields per
// field name over every form and paste.
class PastedTrip {
public:
    explicit PastedTrip(std::shared_ptr<styles::Main2> style) : style_(style), road_(std::move(style)) {}

    // The work's texts as the style renders it now, by form name.
    QMap<QString, QString> render(const PastedWork& work, const QStringList& forms)
    {
        QMap<QString, QString> out;
        install(work.kind);
        auto record = recordOf(work);
        auto builder = builder_;
        builder->setDataSource(record);
        for (const QString& form : forms) {
            const bool shortened = form == QLatin1String("short");
            const bool isFootnote = shortened || form == QLatin1String("note");
            reference::FormattedString s;
            s.Reset();
            if (isCitationForm(form)) {
                citation()->ToFormattedString(s, record.get(), false, work.kind == kWebPage);
            } else {
                auto templ = shortened ? settings()->ShortenedReferenceOutputTemplate() : settings()->outputTemplate();
                templ->ToFormattedString(s, *builder, *record, shortened, isFootnote);
            }
            out.insert(form, markedPhrases(s));
        }
        return out;
    }

    // The work rendered in each form it has a text of, and that text as
    // stored, each pasted as plain text and as HTML: the kind and every
    // typed field come back.
    void check(const PastedWork& work)
    {
        knownRight_.clear();
        knownWrong_.clear();
        const auto listedStillWrong = qScopeGuard([&] {
            for (const QString& field : std::as_const(knownRight_))
                if (!knownWrong_.contains(field))
                    ADD_FAILURE() << field.toStdString() << " of " << work.label.toStdString()
                                  << " is listed as known but comes back right in every paste";
        });
        const QMap<QString, QString> rendered = render(work, work.texts.keys());
        // A text the style writes ends with its last mark, never a blank.
        for (auto it = rendered.begin(); it != rendered.end(); ++it)
            if (!it.value().isEmpty() && it.value().back().isSpace())
                ADD_FAILURE() << it.key().toStdString() << " of " << work.label.toStdString()
                              << " ends with a blank: \"" << it.value().toStdString() << "\"";
        install(work.kind);
        auto original = recordOf(work);
        QMap<QString, QString> expected;
        for (const auto& [name, value] : work.fields)
            if (const auto field = recordField(work.kind, name))
                expected.insert(name, field->get(*original));
        for (auto it = work.texts.begin(); it != work.texts.end(); ++it) {
            const bool isFootnote = it.key() == QLatin1String("note");
            QStringList texts{rendered.value(it.key())};
            if (it.value() != texts.first())
                texts << it.value();
            QMap<QString, QString> formExpected = expected;
            const QMap<QString, QString> written = work.written.value(it.key());
            for (auto w = written.begin(); w != written.end(); ++w)
                formExpected.insert(w.key(), w.value());
            const QStringList known = work.known.value(it.key());
            for (const QString& marked : texts)
                for (const bool html : {false, true})
                    if (isCitationForm(it.key()))
                        compareCitation(work, written, known, marked, html);
                    else
                        compare(work, formExpected, known, marked, isFootnote, html);
        }
    }

    // The works as a works file holds them, each with the texts the style
    // renders now in `forms` (a citation only for a work that has one): how a
    // works file is brought up to date after the style changes what it writes
    // (QUILLO_PRINT_WORKS=1).
    void print(const QList<PastedWork>& works, const QStringList& forms)
    {
        for (const PastedWork& work : works) {
            std::cout << pastedKindNames().value(work.kind).toStdString() << " | " << work.label.toStdString() << "\n";
            for (const auto& [name, value] : work.fields)
                std::cout << "  " << name.toStdString() << ": " << value.toStdString() << "\n";
            const QMap<QString, QString> texts = render(work, forms);
            for (const QString& form : forms) {
                // A citation is read back only where the works file asks.
                if (isCitationForm(form) && !work.texts.contains(form))
                    continue;
                const QMap<QString, QString> written = work.written.value(form);
                for (auto w = written.begin(); w != written.end(); ++w)
                    std::cout << "  " << (form + QLatin1Char('.') + w.key()).toStdString() << ": "
                              << w.value().toStdString() << "\n";
                if (work.known.contains(form))
                    std::cout << "  " << form.toStdString()
                              << ".known: " << work.known.value(form).join(", ").toStdString() << "\n";
                std::cout << "  " << form.toStdString() << ": " << texts.value(form).toStdString() << "\n";
            }
        }
    }

    // Per field, the share of pastes that gave it back.
    void report(const char* style) const
    {
        for (const auto& [paste, tally] : {std::pair{"plain text", &plain_}, std::pair{"HTML", &html_}}) {
            std::cout << style << " pasted as " << paste << ", fields right:\n";
            for (auto it = tally->begin(); it != tally->end(); ++it)
                std::cout << "  " << it.key().toStdString() << " " << it.value().first << "/" << it.value().second
                          << " (" << (100 * it.value().first / std::max(1, it.value().second)) << " %)\n";
        }
    }

private:
    // A controller of the kind, its settings configured by the style's
    // reference object of the kind, as the kind's model has them.
    void install(ReferenceKind kind)
    {
        builder_.reset();
        installed_.reset();
        installed_ = std::make_unique<InstalledController>(kind);
        builder_ =
            std::dynamic_pointer_cast<reference::IReferenceBuilder>(style_->ReferenceBuilder(qint16(kind), settings()));
        EXPECT_TRUE(builder_);
    }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed_->controller->currentModel->settings;
    }
    std::shared_ptr<reference::ModelWrapper> recordOf(const PastedWork& work) const
    {
        auto record = kindRecord(work.kind, installed_->controller);
        for (const auto& [name, value] : work.fields) {
            const auto field = recordField(work.kind, name);
            EXPECT_TRUE(field) << "no field " << name.toStdString() << " in " << work.label.toStdString();
            if (field)
                field->set(*record, value);
        }
        return record;
    }

    std::shared_ptr<reference::IOutputTemplateCitation> citation() const
    {
        auto c = settings()->CitationOutputTemplate();
        EXPECT_TRUE(c);
        return c;
    }

    // One citation typed into the note pane of an entry of the work's kind,
    // read as the reference model reads it: the citation template takes it
    // apart and merges its parts into a fresh entry. A citation names a few
    // fields only: those of the work's "citation.<field>" lines.
    void compareCitation(const PastedWork& work, const QMap<QString, QString>& expected, const QStringList& known,
                         const QString& marked, bool html)
    {
        install(work.kind);
        auto record = kindRecord(work.kind, installed_->controller);
        QString text = unmarked(marked);
        const std::string where =
            (work.label + (html ? QStringLiteral(" (HTML citation) ") : QStringLiteral(" (plain citation) ")) + text)
                .toStdString();
        auto authors =
            std::dynamic_pointer_cast<reference::IAuthorTemplate>(installed_->controller->DefaultOutputTemplate(0));
        auto multiVol =
            std::dynamic_pointer_cast<reference::IMultiVolTemplate>(installed_->controller->DefaultOutputTemplate(9));
        citation()->Parse(text);
        citation()->MergeFieldsWithModel(*record, qint16(work.kind), *authors, *multiVol);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const QString got = recordField(work.kind, it.key())->get(*record);
            count(html, it.key(), got == it.value());
            judge(known, it.key(), got == it.value(),
                  it.key().toStdString() + " \"" + got.toStdString() + "\", not \"" + it.value().toStdString() +
                      "\", from " + where);
        }
    }

    // One paste, read as the drop handler and the reference model read it.
    void compare(const PastedWork& work, const QMap<QString, QString>& expected, const QStringList& known,
                 const QString& marked, bool isFootnote, bool html)
    {
        const QString text = unmarked(marked);
        const PasteReading reading = road_.read(marked, html, work.kind);
        const qint16 kind = reading.kind;
        const std::string where =
            (work.label + (html ? QStringLiteral(" (HTML) ") : QStringLiteral(" (plain) ")) + text).toStdString();
        count(html, QStringLiteral("(kind)"), kind == qint16(work.kind));
        judge(known, QStringLiteral("(kind)"), kind == qint16(work.kind),
              "kind " + std::to_string(kind) + ", not " + std::to_string(qint16(work.kind)) + ", of " + where);
        if (!reading.record)
            return;
        const auto& record = reading.record;
        judge(known, QStringLiteral("(form)"), reading.note == isFootnote,
              (isFootnote ? "a note read as an entry: " : "an entry read as a note: ") + where);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            // A note cites a page and a bibliography entry an article's
            // range: a form gives back only the one it writes.
            if ((it.key() == QLatin1String("Page") || it.key() == QLatin1String("PageRange")) &&
                !text.contains(it.value()))
                continue;
            // A slot of another kind's record names another field.
            const bool readable = kind == qint16(work.kind) || recordFields().contains(it.key());
            const QString got = readable ? recordField(work.kind, it.key())->get(*record) : QString();
            count(html, it.key(), got == it.value());
            judge(known, it.key(), got == it.value(),
                  it.key().toStdString() + " \"" + got.toStdString() + "\", not \"" + it.value().toStdString() +
                      "\", from " + where);
        }
    }
    // A wrong field fails unless the work lists it as known; a known one
    // that comes back right fails too, so that the list stays true.
    void judge(const QStringList& known, const QString& field, bool right, const std::string& what)
    {
        if (!known.contains(field)) {
            if (!right)
                ADD_FAILURE() << what;
        } else if (right) {
            knownRight_.insert(field);
        } else {
            knownWrong_.insert(field);
        }
    }
    void count(bool html, const QString& field, bool right)
    {
        auto& tally = (html ? html_ : plain_)[field];
        tally.first += right ? 1 : 0;
        tally.second += 1;
    }

    std::shared_ptr<styles::Main2> style_;
    PasteRoad road_;
    std::unique_ptr<InstalledController> installed_;
    std::shared_ptr<reference::IReferenceBuilder> builder_;
    QSet<QString> knownRight_;
    QSet<QString> knownWrong_;
    QMap<QString, std::pair<int, int>> plain_;
    QMap<QString, std::pair<int, int>> html_;
};

// The round trip of one style over its works file: every work checked, the
// per-field accuracy printed, no failure reaching the error layer.
// QUILLO_PRINT_WORKS=1 prints the works file with the texts the style
// renders now in `forms`.
inline void checkPastedWorks(const std::shared_ptr<styles::Main2>& style, const QString& worksFile,
                             const char* styleName, const QStringList& forms)
{
    FakeErrorReport::Installation errors;
    const QList<PastedWork> works = readPastedWorks(worksFile);
    ASSERT_FALSE(works.isEmpty());
    PastedTrip trip(style);
    if (qEnvironmentVariableIsSet("QUILLO_PRINT_WORKS"))
        trip.print(works, forms);
    for (const PastedWork& work : works) {
        SCOPED_TRACE(work.label.toStdString());
        EXPECT_FALSE(work.texts.isEmpty());
        trip.check(work);
    }
    trip.report(styleName);
    for (const auto& q : errors->questions)
        ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                      << q.procedure.toStdString();
}

}  // namespace quillo::test
