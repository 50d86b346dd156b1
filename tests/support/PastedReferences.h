#pragma once
// A style's table of real works read back as students paste them: each row
// is a reference typed as people type it (italics between asterisks) with
// the fields it must give. A row is pasted as plain text and as HTML through
// the style's kind recognition and the kind's reference model, as the
// reference form reads a paste; then the fields are written by the style and
// that rendering is pasted back the same two ways.
//
//     == journal: two authors, issue and DOI
//     Lee, J. S., & Park, D. (2015). Sleep and memory. *Journal of Sleep*, *12*(3), 45-67.
//     PeriodicalAuthor=Lee, J. S., & Park, D.
//     PeriodicalTitle=Journal of Sleep
//
// The kind names are book, periodical, reference, web and email; a field is
// named by its entry-frame key (tests/support/ReferenceKinds.h). The fuzz
// targets seed from the same tables (fuzz/corpus/tables.list).
#include "references/FormattedString.h"
#include "references/paste/DragDropHandler.h"
#include "references/interfaces/IStyleRecognition.h"
#include "tests/references/model/ModelTestSupport.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace quillo::test {

struct PastedRow {
    int line = 0;
    QString label;
    ReferenceKind kind = kBook;
    QString marked;  // the reference with its italic runs between asterisks
    QMap<QString, QString> fields;
};

inline ReferenceKind pastedKindNamed(const QString& name)
{
    static const QMap<QString, ReferenceKind> kinds{{"book", kBook},
                                                    {"periodical", kPeriodical},
                                                    {"reference", kReferenceWork},
                                                    {"web", kWebPage},
                                                    {"email", kEmail}};
    if (!kinds.contains(name))
        ADD_FAILURE() << "no kind named " << name.toStdString();
    return kinds.value(name, kBook);
}

// The rows of a table file; blank lines and lines starting with '#' are skipped.
inline QList<PastedRow> readPastedTable(const QString& path)
{
    QList<PastedRow> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return rows;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QStringLiteral("== "))) {
            PastedRow row;
            row.line = int(i + 1);
            const QString head = line.mid(3);
            const qsizetype colon = head.indexOf(QLatin1Char(':'));
            row.kind = pastedKindNamed(head.left(colon).trimmed());
            row.label = head.mid(colon + 1).trimmed();
            rows << row;
        } else if (rows.isEmpty()) {
            ADD_FAILURE() << path.toStdString() << ":" << i + 1 << ": text before the first row";
        } else if (rows.last().marked.isEmpty()) {
            rows.last().marked = line;
        } else {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            rows.last().fields.insert(line.left(eq), line.mid(eq + 1));
        }
    }
    return rows;
}

// The plain text of a marked reference, and its HTML as a word processor
// puts it on the clipboard.
inline QString pastedPlain(QString marked) { return marked.remove(QLatin1Char('*')); }
inline QString pastedHtml(const QString& marked)
{
    QString html = marked.toHtmlEscaped();
    static const QRegularExpression run(QStringLiteral("\\*([^*]*)\\*"));
    html.replace(run, QStringLiteral("<i>\\1</i>"));
    return QStringLiteral("<html><body><p class=MsoNormal>") + html + QStringLiteral("</p></body></html>");
}

// Per field: how many rows gave it right, of how many.
struct FieldScore {
    int right = 0;
    int all = 0;
};

// The model fixture with a real style bound; pastes a text and reads back
// the fields of the kind the style recognised.
template <class Style>
class PastedStyleFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ObjectFactory::instance().unregisterClass(kStyleProgId);
        ObjectFactory::instance().registerClass(kStyleProgId, QString(), [] { return std::make_shared<Style>(); });
    }

    std::shared_ptr<reference::KwRefModel> currentModelOf(ReferenceKind kind)
    {
        auto model = makeModel(kind);
        controller->modelType = kind;
        controller->current = std::make_shared<BoundCurrentModel>(model);
        return model;
    }

    // The kind the style recognises for a paste, and the fields the kind's
    // model reads from it (every slot by its key). `html` empty: plain text.
    struct Pasted {
        qint16 kind = -1;
        QMap<QString, QString> fields;
    };
    Pasted paste(const QString& plain, const QString& html)
    {
        Pasted out;
        reference::DragDropHandler handler;
        QString reference = plain;
        handler.cleanupReference(reference);
        QString decorated = html;
        QString title = html.isEmpty() ? QString() : handler.getDecoratedStr(reference, decorated);
        QString subTitle;
        if (!html.isEmpty())
            handler.decoratedType(title, subTitle, reference, reference::kHtmlFormat);
        Style style;
        QString guess = title;
        out.kind = style.GetReferenceType(reference, guess, controller->templates);
        if (out.kind < kBook || out.kind > kEmail)
            return out;
        auto model = currentModelOf(ReferenceKind(out.kind));
        model->SynchronizeToText(QString(), reference, title, subTitle, false);
        StringArray values;
        model->currentItem()->getValues(values);
        const QStringList& keys = entryFrameKeys(ReferenceKind(out.kind));
        for (qsizetype i = 0; i < keys.size(); ++i)
            out.fields.insert(keys[i], values(qint32(i)));
        return out;
    }

    // The row's fields written by the style into its reference-list entry,
    // with its italic runs between asterisks.
    QString rendered(const PastedRow& row)
    {
        auto model = currentModelOf(row.kind);
        const QStringList& keys = entryFrameKeys(row.kind);
        StringArray values;
        model->currentItem()->getValues(values);
        for (auto it = row.fields.begin(); it != row.fields.end(); ++it) {
            const qsizetype slot = keys.indexOf(it.key());
            if (slot < 0) {
                ADD_FAILURE() << "row " << row.line << ": no field " << it.key().toStdString();
                continue;
            }
            values(qint32(slot)) = it.value();
        }
        model->currentItem()->Initialize(values);
        model->currentItem()->ClearCachedStrings();
        auto out = std::make_shared<reference::FormattedString>();
        out->Reset();
        reference::IFormattedStringPtr preview = out;
        model->ToFormattedString(preview, false, QString());
        QString html = out->toHTMLString();
        html.replace(QStringLiteral("<i>"), QStringLiteral("*")).replace(QStringLiteral("</i>"), QStringLiteral("*"));
        return html;
    }

    // Each row pasted in both forms, as typed and as the style writes it:
    // every listed field comes back. Scores the plain-text paste of the typed
    // rows per field into `scores`.
    void checkRows(const QList<PastedRow>& rows, QMap<QString, FieldScore>& scores)
    {
        for (const PastedRow& row : rows) {
            const QString written = rendered(row);
            const struct {
                const char* form;
                QString marked;
                bool html;
                bool scored;
            } forms[] = {{"typed, plain", row.marked, false, true},
                         {"typed, HTML", row.marked, true, false},
                         {"written, plain", written, false, true},
                         {"written, HTML", written, true, false}};
            for (const auto& form : forms) {
                const Pasted got =
                    paste(pastedPlain(form.marked), form.html ? pastedHtml(form.marked) : QString());
                QStringList wrong;
                if (got.kind != row.kind)
                    wrong << QStringLiteral("kind %1").arg(got.kind);
                for (auto it = row.fields.begin(); it != row.fields.end(); ++it) {
                    const bool right = got.kind == row.kind && got.fields.value(it.key()) == it.value();
                    if (form.scored) {
                        scores[it.key()].all += 1;
                        scores[it.key()].right += right ? 1 : 0;
                    }
                    if (!right && got.kind == row.kind)
                        wrong << QStringLiteral("%1=%2").arg(it.key(), got.fields.value(it.key()));
                }
                QStringList all;
                for (auto it = got.fields.begin(); it != got.fields.end(); ++it)
                    if (!it.value().isEmpty())
                        all << it.key() + QLatin1Char('=') + it.value();
                EXPECT_TRUE(wrong.isEmpty()) << "line " << row.line << " (" << row.label.toStdString() << "), "
                                             << form.form << ": " << form.marked.toStdString() << "\n    got "
                                             << wrong.join(QStringLiteral(" | ")).toStdString() << "\n    of "
                                             << all.join(QStringLiteral(" | ")).toStdString();
            }
        }
        EXPECT_TRUE(errors->questions.isEmpty());
    }
};

// The per-field scores, one line each, for the test's output.
inline void printFieldScores(const char* style, const QMap<QString, FieldScore>& scores)
{
    for (auto it = scores.begin(); it != scores.end(); ++it)
        std::cout << style << " " << it.key().toStdString() << ": " << it->right << "/" << it->all << " ("
                  << (it->all ? 100 * it->right / it->all : 0) << " %)\n";
}

}  // namespace quillo::test
