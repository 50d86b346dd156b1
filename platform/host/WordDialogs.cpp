#include "platform/host/WordDialogs.h"

#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/WordError.h"
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Find.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillo::host {

namespace {

WordDialogAnswerer& answerer()
{
    static WordDialogAnswerer a;
    return a;
}

Error noSuchProperty(const QString& name)
{
    return Error(438, QStringLiteral("Object doesn't support this property or method: %1").arg(name),
                 QStringLiteral("Word"));
}

// The Save As formats that are Word documents, which the program writes as
// .docx: wdFormatDocument, wdFormatXMLDocument, wdFormatXMLDocumentMacroEnabled,
// wdFormatDocumentDefault.
bool isWordDocumentFormat(int format) { return format == 0 || format == 12 || format == 13 || format == 16; }

// A field's widget in a dialog: how it reads and writes the value.
struct Binding {
    QString field;
    QWidget* widget;
};

Variant widgetValue(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return Variant(e->text());
    if (auto* s = qobject_cast<QSpinBox*>(w))
        return Variant(qint32(s->value()));
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return Variant(c->isChecked());
    if (auto* c = qobject_cast<QComboBox*>(w))
        return Variant::fromQVariant(c->currentData());
    if (auto* l = qobject_cast<QListWidget*>(w))
        return Variant(QString::number(l->currentRow() + 1));
    return Variant();
}

// The reference types of the Cross-reference dialog, as it names them, with
// Word's WdReferenceType numbers.
const QList<QPair<QString, int>>& referenceTypes()
{
    static const QList<QPair<QString, int>> types = {
        {QStringLiteral("Numbered item"), word::wdRefTypeNumberedItem},
        {QStringLiteral("Heading"), word::wdRefTypeHeading},
        {QStringLiteral("Bookmark"), word::wdRefTypeBookmark},
        {QStringLiteral("Footnote"), word::wdRefTypeFootnote},
        {QStringLiteral("Endnote"), word::wdRefTypeEndnote},
    };
    return types;
}

// What a cross-reference refers to: one of Word's reference types, or the
// captions of a caption label ("Figure", "Table" and the labels added).
struct ReferenceTarget {
    int type = 0;
    QString captionLabel;
};

// The dialog's ReferenceType field holds a type's name or number, or the
// name of a caption label.
ReferenceTarget referenceTarget(const Variant& value, const word::CaptionLabelsPtr& labels)
{
    const QString text = value.toString().trimmed();
    for (const auto& [name, type] : referenceTypes())
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return {type, {}};
    bool ok = false;
    const int type = text.toInt(&ok);
    if (ok && type >= word::wdRefTypeNumberedItem && type <= word::wdRefTypeEndnote)
        return {type, {}};
    if (!ok && labels && labels->exists(text))
        return {0, labels->Item(text)->Name()};
    throw word::wordError(word::wdErrBadParameter, QStringLiteral("There is no reference type \"%1\".").arg(text));
}

QStringList referenceItems(const word::DocumentPtr& doc, const ReferenceTarget& target)
{
    if (!doc)
        return {};
    if (!target.captionLabel.isEmpty())
        return doc->GetCrossReferenceItems(target.captionLabel).values();
    return doc->GetCrossReferenceItems(target.type).values();
}

// What the inserted reference shows: for a caption the whole caption, its
// label and number or its text; for the other types the item's text or
// number; for both its page number.
QList<QPair<QString, QVariant>> referenceKinds(bool caption)
{
    if (caption)
        return {{QStringLiteral("Entire caption"), int(word::wdEntireCaption)},
                {QStringLiteral("Only label and number"), int(word::wdOnlyLabelAndNumber)},
                {QStringLiteral("Only caption text"), int(word::wdOnlyCaptionText)},
                {QStringLiteral("Page number"), 7}};
    return {{QStringLiteral("Text"), -1}, {QStringLiteral("Number"), -2}, {QStringLiteral("Page number"), 7}};
}

// The first main-text position of a page, from the layout.
int pageStart(const word::DocumentPtr& doc, int page)
{
    word::layout::DocumentLayout layout(doc->model());
    if (page < 1 || page > layout.pageCount())
        throw word::wordError(word::wdErrValueOutOfRange, QStringLiteral("The document has no page %1.").arg(page));
    return std::max(0, layout.mainSpan(page).first);
}

// The PDF file a print to a file proposes: the paper's file with ".pdf"
// for its extension, the file Save As proposes for a new paper, else the
// document's name in the current folder.
QString proposedPdfFile(const HostApplication& host, const word::DocumentPtr& doc)
{
    if (!doc)
        return QString();
    QString file = doc->Path().isEmpty() ? host.proposedFileName(doc) : doc->FullName();
    if (file.isEmpty())
        file = QFileInfo(doc->Name()).absoluteFilePath();
    const QFileInfo info(file);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
}

}  // namespace

void insertPictureAtSelection(const word::DocumentPtr& doc, const QString& fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        throw word::wordError(word::wdErrFileNotFound,
                              QStringLiteral("This file could not be found. (%1)").arg(fileName));
    word::SelectionPtr sel = doc->selection();
    word::InlineShapePtr picture = sel->InlineShapes()->AddPicture(fileName, false, true, sel->Range());
    // The insertion point goes behind the picture.
    const int after = picture->Range()->End();
    sel->SetRange(after, after);
}

void setWordDialogAnswerer(WordDialogAnswerer a) { answerer() = std::move(a); }

// ---------------------------------------------------------------------------

WordDialog::WordDialog(HostApplication& host, int type) : host_(host), type_(type)
{
    word::DocumentPtr doc;
    if (host_.Documents()->Count() > 0)
        doc = host_.ActiveDocument();
    auto add = [this](const QString& name, const Variant& value) {
        names_.append(name);
        fields_[name.toLower()] = value;
    };
    switch (type_) {
    case wdDialogFileSaveAs: {
        QString name;
        if (doc) {
            name = doc->Path().isEmpty() ? host_.proposedFileName(doc) : doc->FullName();
            if (name.isEmpty() && !answerDialogsWithDefaults())
                name = doc->Name() + QStringLiteral(".docx");
        }
        add(QStringLiteral("Name"), name);
        add(QStringLiteral("Format"), qint32(16));
        break;
    }
    case wdDialogFilePrint:
        add(QStringLiteral("Range"), qint32(0));  // 0 all, 2 current page, 4 the pages given
        add(QStringLiteral("Pages"), QString());
        add(QStringLiteral("NumCopies"), qint32(1));
        // Without a printer the paper prints to a PDF file beside it (or
        // named after it in the current folder while it has no file).
        add(QStringLiteral("PrintToFile"), printerNames().isEmpty());
        add(QStringLiteral("OutputFileName"), proposedPdfFile(host_, doc));
        add(QStringLiteral("Printer"), defaultPrinterName());
        break;
    case wdDialogEditFind:
        add(QStringLiteral("Find"), doc ? doc->selection()->Text() : QString());
        add(QStringLiteral("MatchCase"), false);
        add(QStringLiteral("WholeWord"), false);
        break;
    case wdDialogTableInsertTable:
        add(QStringLiteral("NumColumns"), qint32(5));
        add(QStringLiteral("NumRows"), qint32(2));
        add(QStringLiteral("AutoFit"), qint32(0));  // 0 fixed, 1 to contents, 2 to window
        add(QStringLiteral("Style"), QString());
        break;
    case wdDialogInsertPicture:
        add(QStringLiteral("Name"), QString());
        add(QStringLiteral("LinkToFile"), false);
        break;
    case wdDialogInsertCrossReference:
        add(QStringLiteral("ReferenceType"), QStringLiteral("Heading"));
        add(QStringLiteral("ReferenceKind"), qint32(-1));  // -1 text, -2 number, 7 page number
        add(QStringLiteral("ReferenceItem"), QStringLiteral("1"));
        add(QStringLiteral("InsertAsHyperlink"), true);
        break;
    case wdDialogEditGoTo:
        add(QStringLiteral("What"), qint32(wdGoToPage));
        add(QStringLiteral("Count"), qint32(1));
        add(QStringLiteral("Name"), QString());
        break;
    default:
        throw word::noSuchMember();
    }
}

WordDialog::~WordDialog() = default;

QString WordDialog::Caption() const
{
    switch (type_) {
    case wdDialogFileSaveAs:
        return QStringLiteral("Save As");
    case wdDialogFilePrint:
        return QStringLiteral("Print");
    case wdDialogEditFind:
        return QStringLiteral("Find and Replace");
    case wdDialogTableInsertTable:
        return QStringLiteral("Insert Table");
    case wdDialogInsertPicture:
        return QStringLiteral("Insert Picture");
    case wdDialogInsertCrossReference:
        return QStringLiteral("Cross-reference");
    case wdDialogEditGoTo:
        return QStringLiteral("Go To");
    }
    return QString();
}

QString WordDialog::key(const QString& field) const
{
    const QString k = field.toLower();
    if (!fields_.count(k))
        throw noSuchProperty(field);
    return k;
}

Variant WordDialog::value(const QString& field) const { return fields_.at(key(field)); }
void WordDialog::setValue(const QString& field, const Variant& v) { fields_[key(field)] = v; }
QStringList WordDialog::fieldNames() const { return names_; }
bool WordDialog::hasField(const QString& field) const { return fields_.count(field.toLower()) > 0; }

int WordDialog::Display() { return run(false); }
int WordDialog::Show() { return run(true); }

int WordDialog::run(bool act)
{
    int answer = wdDialogCancel;
    if (answerer()) {
        answer = answerer()(*this) == wdDialogOK ? wdDialogOK : wdDialogCancel;
    } else if (type_ == wdDialogFileSaveAs) {
        const QString name = chooseSaveFile(host_.windows().isEmpty() ? nullptr : host_.windows().first(), Caption(),
                                            value(QStringLiteral("Name")).toString());
        if (!name.isEmpty()) {
            setValue(QStringLiteral("Name"), name);
            answer = wdDialogOK;
        }
    } else if (type_ == wdDialogInsertPicture) {
        const QString proposed = value(QStringLiteral("Name")).toString();
        if (answerDialogsWithDefaults()) {
            logAnswer(QStringLiteral("dialog \"%1\": %2")
                          .arg(Caption(), proposed.isEmpty() ? QStringLiteral("Cancel") : proposed));
            answer = proposed.isEmpty() ? wdDialogCancel : wdDialogOK;
        } else {
            const QString name = QFileDialog::getOpenFileName(
                nullptr, Caption(), proposed, QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.bmp)"));
            if (!name.isEmpty()) {
                setValue(QStringLiteral("Name"), name);
                answer = wdDialogOK;
            }
        }
    } else if (answerDialogsWithDefaults()) {
        logAnswer(QStringLiteral("dialog \"%1\": OK").arg(Caption()));
        answer = wdDialogOK;
    } else {
        std::unique_ptr<QDialog> window(createWindow());
        if (window->exec() == QDialog::Accepted) {
            for (QWidget* w : window->findChildren<QWidget*>())
                if (w->property("quillo.field").isValid())
                    setValue(w->property("quillo.field").toString(), widgetValue(w));
            answer = wdDialogOK;
        }
    }
    if (act && answer == wdDialogOK)
        Execute();
    return answer;
}

QDialog* WordDialog::createWindow()
{
    auto* dialog = new QDialog(host_.windows().isEmpty() ? nullptr : host_.windows().first());
    dialog->setWindowTitle(Caption());
    auto* outer = new QVBoxLayout(dialog);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    auto bind = [](QWidget* w, const QString& field) {
        w->setProperty("quillo.field", field);
        return w;
    };
    auto spin = [&](const QString& field, int min, int max) {
        auto* s = new QSpinBox;
        s->setRange(min, max);
        s->setValue(vb::CLng(value(field)));
        return bind(s, field);
    };
    auto line = [&](const QString& field) {
        auto* e = new QLineEdit(value(field).toString());
        e->setMinimumWidth(260);
        return bind(e, field);
    };
    auto check = [&](const QString& field, const QString& text) {
        auto* c = new QCheckBox(text);
        c->setChecked(vb::CBool(value(field)));
        return bind(c, field);
    };
    auto choice = [&](const QString& field, const QList<QPair<QString, QVariant>>& items) {
        auto* c = new QComboBox;
        for (const auto& [text, data] : items)
            c->addItem(text, data);
        const QVariant current = value(field).toQVariant();
        for (int i = 0; i < c->count(); ++i)
            if (c->itemData(i).toString() == current.toString())
                c->setCurrentIndex(i);
        return bind(c, field);
    };
    QString okText = QStringLiteral("OK");
    word::DocumentPtr doc = host_.Documents()->Count() > 0 ? host_.ActiveDocument() : nullptr;

    switch (type_) {
    case wdDialogFilePrint: {
        QList<QPair<QString, QVariant>> printers;
        for (const QString& p : printerNames())
            printers.append({p, p});
        if (printers.isEmpty())
            printers.append({QStringLiteral("(no printer installed)"), QString()});
        form->addRow(QStringLiteral("Printer &name:"), choice(QStringLiteral("Printer"), printers));
        form->addRow(
            QStringLiteral("Page range:"),
            choice(QStringLiteral("Range"),
                   {{QStringLiteral("All"), 0}, {QStringLiteral("Current page"), 2}, {QStringLiteral("Pages"), 4}}));
        form->addRow(QStringLiteral("&Pages:"), line(QStringLiteral("Pages")));
        form->addRow(QStringLiteral("Number of &copies:"), spin(QStringLiteral("NumCopies"), 1, 999));
        auto* toFile =
            qobject_cast<QCheckBox*>(check(QStringLiteral("PrintToFile"), QStringLiteral("Print to PDF fi&le")));
        form->addRow(QString(), toFile);
        // The PDF file's place, typed or chosen with Browse...
        auto* file = qobject_cast<QLineEdit*>(line(QStringLiteral("OutputFileName")));
        auto* browse = new QPushButton(QStringLiteral("&Browse..."));
        auto* fileRow = new QHBoxLayout;
        fileRow->addWidget(file, 1);
        fileRow->addWidget(browse);
        form->addRow(QStringLiteral("PDF &file:"), fileRow);
        QObject::connect(browse, &QPushButton::clicked, dialog, [dialog, file, toFile] {
            const QString chosen = chooseSaveFile(dialog, QStringLiteral("Print to PDF File"), file->text(),
                                                  QStringLiteral("PDF File (*.pdf)"), QStringLiteral(".pdf"));
            if (chosen.isEmpty())
                return;
            file->setText(chosen);
            toFile->setChecked(true);
        });
        break;
    }
    case wdDialogEditFind:
        form->addRow(QStringLiteral("Fi&nd what:"), line(QStringLiteral("Find")));
        form->addRow(QString(), check(QStringLiteral("MatchCase"), QStringLiteral("Matc&h case")));
        form->addRow(QString(), check(QStringLiteral("WholeWord"), QStringLiteral("Find whole words onl&y")));
        okText = QStringLiteral("&Find Next");
        break;
    case wdDialogTableInsertTable:
        form->addRow(new QLabel(QStringLiteral("<b>Table size</b>")));
        form->addRow(QStringLiteral("Number of &columns:"), spin(QStringLiteral("NumColumns"), 1, 63));
        form->addRow(QStringLiteral("Number of &rows:"), spin(QStringLiteral("NumRows"), 1, 32767));
        form->addRow(new QLabel(QStringLiteral("<b>AutoFit behavior</b>")));
        form->addRow(QStringLiteral("&AutoFit:"),
                     choice(QStringLiteral("AutoFit"), {{QStringLiteral("Fixed column width"), 0},
                                                        {QStringLiteral("AutoFit to contents"), 1},
                                                        {QStringLiteral("AutoFit to window"), 2}}));
        form->addRow(QStringLiteral("Table &style:"), line(QStringLiteral("Style")));
        break;
    case wdDialogInsertCrossReference: {
        const word::CaptionLabelsPtr labels = host_.CaptionLabels();
        QList<QPair<QString, QVariant>> types;
        for (const auto& [name, number] : referenceTypes())
            types.append({name, name});
        for (int i = 1; labels && i <= labels->Count(); ++i)
            types.append({labels->Item(i)->Name(), labels->Item(i)->Name()});
        auto* type = static_cast<QComboBox*>(choice(QStringLiteral("ReferenceType"), types));
        form->addRow(QStringLiteral("Reference &type:"), type);
        const bool captionAtOpening =
            !referenceTarget(Variant(type->currentData().toString()), labels).captionLabel.isEmpty();
        auto* kind = static_cast<QComboBox*>(choice(QStringLiteral("ReferenceKind"), referenceKinds(captionAtOpening)));
        form->addRow(QStringLiteral("Insert &reference to:"), kind);
        form->addRow(QString(), check(QStringLiteral("InsertAsHyperlink"), QStringLiteral("Insert as &hyperlink")));
        auto* items = new QListWidget;
        bind(items, QStringLiteral("ReferenceItem"));
        items->setMinimumSize(360, 160);
        auto fill = [this, items, type, doc, labels] {
            items->clear();
            items->addItems(referenceItems(doc, referenceTarget(Variant(type->currentData().toString()), labels)));
            items->setCurrentRow(
                std::min(items->count() - 1, std::max(0, vb::CLng(value(QStringLiteral("ReferenceItem"))) - 1)));
        };
        fill();
        QObject::connect(type, &QComboBox::currentIndexChanged, items, fill);
        // A caption offers its own kinds of reference; the others theirs.
        QObject::connect(type, &QComboBox::currentIndexChanged, kind, [type, kind, labels] {
            const bool caption =
                !referenceTarget(Variant(type->currentData().toString()), labels).captionLabel.isEmpty();
            kind->clear();
            for (const auto& [text, data] : referenceKinds(caption))
                kind->addItem(text, data);
        });
        form->addRow(new QLabel(QStringLiteral("For which item:")));
        form->addRow(items);
        okText = QStringLiteral("&Insert");
        break;
    }
    case wdDialogEditGoTo:
        form->addRow(
            QStringLiteral("Go to &what:"),
            choice(QStringLiteral("What"),
                   {{QStringLiteral("Page"), 1}, {QStringLiteral("Section"), 0}, {QStringLiteral("Bookmark"), -1}}));
        form->addRow(QStringLiteral("&Enter page or section number:"), spin(QStringLiteral("Count"), 1, 32767));
        form->addRow(QStringLiteral("Enter &bookmark name:"), line(QStringLiteral("Name")));
        okText = QStringLiteral("&Go To");
        break;
    case wdDialogFileSaveAs:
    case wdDialogInsertPicture:
        form->addRow(QStringLiteral("File &name:"), line(QStringLiteral("Name")));
        break;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(okText);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    outer->addWidget(buttons);
    dialog->adjustSize();
    return dialog;
}

void WordDialog::Execute()
{
    word::DocumentPtr doc = host_.ActiveDocument();
    switch (type_) {
    case wdDialogFileSaveAs: {
        QString name = value(QStringLiteral("Name")).toString().trimmed();
        const int format = vb::CLng(value(QStringLiteral("Format")));
        if (name.isEmpty())
            throw word::wordError(word::wdErrBadParameter, QStringLiteral("The file name is empty."));
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (!isWordDocumentFormat(format) ||
            (!suffix.isEmpty() && suffix != QLatin1String("docx") && suffix != QLatin1String("docm"))) {
            throw word::wordError(
                word::wdErrCommandFailed,
                QStringLiteral("Quillo Paper saves documents as Word documents (.docx) only; %1 cannot be written in "
                               "that format. Choose a name that ends in .docx.")
                    .arg(QFileInfo(name).fileName()));
        }
        if (suffix.isEmpty())
            name += QStringLiteral(".docx");
        doc->SaveAs(name);
        setValue(QStringLiteral("Name"), name);
        if (DocumentWindow* w = host_.windowOf(doc))
            w->refresh();
        break;
    }
    case wdDialogFilePrint: {
        PrintRequest request;
        request.printer = value(QStringLiteral("Printer")).toString();
        request.copies = std::max(1, int(vb::CLng(value(QStringLiteral("NumCopies")))));
        const int range = vb::CLng(value(QStringLiteral("Range")));
        if (range == 2)
            request.pages = QString::number(host_.windowOf(doc) ? host_.windowOf(doc)->currentPage() : 1);
        else if (range == 4)
            request.pages = value(QStringLiteral("Pages")).toString();
        if (vb::CBool(value(QStringLiteral("PrintToFile"))))
            request.pdfFile = value(QStringLiteral("OutputFileName")).toString();
        printDocument(doc, request, host_.shownPages(doc));
        break;
    }
    case wdDialogEditFind: {
        const QString what = value(QStringLiteral("Find")).toString();
        if (what.isEmpty())
            return;
        word::SelectionPtr sel = doc->selection();
        word::RangePtr rest = doc->Range(sel->End(), doc->Content()->End());
        if (rest->Find()->Execute(what, vb::CBool(value(QStringLiteral("MatchCase"))),
                                  vb::CBool(value(QStringLiteral("WholeWord"))))) {
            sel->SetRange(rest->Start(), rest->End());
            if (DocumentWindow* w = host_.windowOf(doc))
                w->ScrollIntoView(rest);
        } else {
            msgBox(QStringLiteral("Quillo Paper has finished searching the document. The search item was not found."),
                   vbInformation, QStringLiteral("Find and Replace"));
        }
        break;
    }
    case wdDialogTableInsertTable: {
        word::SelectionPtr sel = doc->selection();
        const int autoFit = vb::CLng(value(QStringLiteral("AutoFit")));
        word::TablePtr table =
            doc->Tables()->Add(doc->Range(sel->Start(), sel->End()), vb::CLng(value(QStringLiteral("NumRows"))),
                               vb::CLng(value(QStringLiteral("NumColumns"))), 1, autoFit);
        const QString style = value(QStringLiteral("Style")).toString();
        if (!style.isEmpty())
            table->setStyle(doc->Styles()->Item(style));
        break;
    }
    case wdDialogInsertPicture: {
        const QString name = value(QStringLiteral("Name")).toString();
        insertPictureAtSelection(doc, name);
        break;
    }
    case wdDialogInsertCrossReference: {
        const ReferenceTarget target = referenceTarget(value(QStringLiteral("ReferenceType")), host_.CaptionLabels());
        const int item = vb::CLng(value(QStringLiteral("ReferenceItem")));
        if (item < 1 || item > referenceItems(doc, target).size())
            throw word::wordError(word::wdErrBadParameter,
                                  QStringLiteral("There is no item %1 to refer to.").arg(item));
        const int kind = vb::CLng(value(QStringLiteral("ReferenceKind")));
        const bool hyperlink = vb::CBool(value(QStringLiteral("InsertAsHyperlink")));
        if (!target.captionLabel.isEmpty())
            doc->selection()->InsertCrossReference(target.captionLabel, kind, item, hyperlink);
        else
            doc->selection()->InsertCrossReference(target.type, kind, item, hyperlink);
        break;
    }
    case wdDialogEditGoTo: {
        const int what = vb::CLng(value(QStringLiteral("What")));
        const int count = vb::CLng(value(QStringLiteral("Count")));
        word::SelectionPtr sel = doc->selection();
        int pos = 0;
        if (what == wdGoToPage) {
            pos = pageStart(doc, count);
        } else if (what == wdGoToSection) {
            word::SectionsPtr sections = doc->Sections();
            if (count < 1 || count > sections->Count())
                throw word::wordError(word::wdErrValueOutOfRange,
                                      QStringLiteral("The document has no section %1.").arg(count));
            pos = sections->Item(count)->Range()->Start();
        } else if (what == wdGoToBookmark) {
            word::RangePtr r = doc->Bookmarks()->Item(value(QStringLiteral("Name")).toString())->Range();
            sel->SetRange(r->Start(), r->End());
            if (DocumentWindow* w = host_.windowOf(doc))
                w->ScrollIntoView(r);
            return;
        } else {
            throw word::wordError(word::wdErrBadParameter, QStringLiteral("Go To cannot go to item %1.").arg(what));
        }
        sel->SetRange(pos, pos);
        if (DocumentWindow* w = host_.windowOf(doc))
            w->ScrollIntoView(doc->Range(pos, pos));
        break;
    }
    }
    if (DocumentWindow* w = host_.windowOf(doc))
        w->refresh();
}

// ---------------------------------------------------------------------------

WordDialogPtr Dialogs::Item(int type) const { return std::make_shared<WordDialog>(host_, type); }

QList<int> Dialogs::types()
{
    return {wdDialogFileSaveAs,       wdDialogFilePrint,     wdDialogEditFind,
            wdDialogTableInsertTable, wdDialogInsertPicture, wdDialogInsertCrossReference,
            wdDialogEditGoTo};
}

int Dialogs::Count() const { return int(types().size()); }

}  // namespace quillo::host
