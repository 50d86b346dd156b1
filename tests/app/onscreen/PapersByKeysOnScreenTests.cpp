// A paper in each style written as a person writes it, through the X server:
// the program started as `quillo paper.docx` for a file not there yet, the
// start-up dialog filled by keys, the body's prompt clicked and the text
// typed with its slips corrected by Backspace, a book typed into the
// reference form (opened from the Macros dialog) and inserted, the note or
// citation corrected afterwards, the header's prompt double-clicked and
// typed over, a sentence undone and redone, and Ctrl+S. Every key and click
// comes from xdotool at a typist's pace; the test only waits for what a
// person would see (a dialog, the focus) before going on. The saved .docx
// is read back: body, header, note or citation and the reference list,
// against texts written by hand from the styles' manuals.
#include "platform/host/DocumentWindow.h"
#include "platform/host/Program.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "platform/word/package/Package.h"
#include "tests/paper/forms/DialogDriving.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <memory>
#include <vector>

namespace quillo::test {
namespace {

// How long xdotool waits between two keys: a quick typist's pace, slow
// enough for the program to handle each key as it comes.
constexpr int kKeyDelayMs = 25;
// The longest a step waits for what it needs (a dialog, the focus).
constexpr int kStepTimeoutMs = 20000;

struct PaperCase {
    const char* name;
    const char* styleKeys;  // typed into the style list, which picks by first letters
    bool footnotes;         // the "Footnotes" citation option chosen
    const char* bodyPrompt;
    const char* headerPrompt;  // a word of the header's prompt, double-clicked
    const char* headerTyped;
    bool headerHome;  // typed at the line's start (Home), before the page number
    const char* title;
    const char* sentenceEnd;  // typed before the reference goes in
    // Keys that correct the reference after it went in: at the note's end
    // after a click there, or right away at the citation; then the keys
    // that move on behind it.
    QStringList correction;
    QStringList moveOn;
    const char* corrected;    // the note or the text holds it once corrected
    const char* savedHeader;  // the saved header's text starts so
    const char* savedText;    // in the saved body
    const char* savedNote;    // in the saved notes ("" without notes)
    const char* savedEntry;   // in the saved reference list
};

void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

// The saved part's text, its w:t elements run after run ("" when there is
// no such part).
QString partText(const word::Package& package, const QString& part)
{
    const QByteArray bytes = package.part(part);
    pugi::xml_document xml;
    if (bytes.isEmpty() || !xml.load_buffer(bytes.constData(), size_t(bytes.size())))
        return {};
    QString text;
    for (const pugi::xpath_node& p : xml.select_nodes("//w:p")) {
        for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        text += QLatin1Char('\n');
    }
    return text;
}

class PapersByKeysOnScreen : public RunningProgram, public ::testing::WithParamInterface<PaperCase> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            << "xdotool is not installed (scripts/setup-deps installs it)";
        RunningProgram::SetUp();
    }
    void TearDown() override
    {
        timer_.stop();
        if (xdotool_)
            xdotool_->waitForFinished(5000);
        RunningProgram::TearDown();
    }
    // The program's own start for a paper not there yet.
    void open() override
    {
        paper = dir.file(QStringLiteral("paper.docx"));
        host::ProgramOptions options;
        options.document = paper;
        ASSERT_EQ(host::runProgram(options, *host_), -1);
        doc = host_->ActiveDocument();
    }

    // The person's steps: each waits until `ready` holds (and the keys of the
    // step before have all gone out), then acts. They run from a timer, so
    // that they go on while a dialog runs an event loop of its own.
    void step(const QString& what, std::function<bool()> ready, std::function<void()> act)
    {
        Step s;
        s.what = what;
        s.ready = std::move(ready);
        s.act = std::move(act);
        steps_.push_back(std::move(s));
    }
    void step(const QString& what, std::function<void()> act)
    {
        step(
            what, [] { return true; }, std::move(act));
    }
    // Runs the steps; false with the step that waited in vain.
    bool perform()
    {
        next_ = 0;
        failed_.clear();
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { advance(); });
        timer_.start(20);
        const bool done = QTest::qWaitFor([this] { return next_ >= steps_.size() || !failed_.isEmpty(); },
                                          int(steps_.size()) * kStepTimeoutMs);
        timer_.stop();
        if (!done && failed_.isEmpty())
            failed_ = steps_[next_].what + QStringLiteral(" (the whole run timed out)");
        return failed_.isEmpty();
    }
    QString failedStep() const { return failed_; }

    // xdotool, left running while the program handles what it sends.
    void xdotool(const QStringList& arguments)
    {
        xdotool_ = std::make_unique<QProcess>();
        xdotool_->start(QStringLiteral("xdotool"), arguments);
        xdotool_->waitForStarted(5000);
    }
    void type(const QString& text)
    {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(kKeyDelayMs), QStringLiteral("--"),
                 text});
    }
    void keys(const QStringList& names)
    {
        xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(kKeyDelayMs * 4)} +
                names);
    }
    void click(QPoint global, int times = 1)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                 QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"),
                 QStringLiteral("60"), QStringLiteral("1")});
    }
    // Tab pressed, one at a time, until the focus is where `there` says.
    void tabTo(const QString& what, std::function<bool(QWidget*)> there)
    {
        step(
            what,
            [this, there] {
                if (there(QApplication::focusWidget()))
                    return true;
                if (++tabs_ > 80)
                    return false;
                keys({QStringLiteral("Tab")});
                return false;
            },
            [this] { tabs_ = 0; });
    }

    host::DocumentWindow* window() const { return host_->windowOf(doc); }
    host::DocumentView* view() const { return window()->view(); }
    bool viewHasFocus() const { return window() && QApplication::focusWidget() == view(); }
    // The screen point on the character at `pos` of a story.
    QPoint screenPoint(const word::model::Story& story, int pos) const
    {
        return view()->mapToGlobal(storyPoint(view(), story, pos));
    }
    word::FieldPtr promptField(const QString& prompt) const
    {
        for (int i = 1; i <= doc->Fields()->Count(); ++i)
            if (doc->Fields()->Item(i)->Code()->Text().contains(prompt))
                return doc->Fields()->Item(i);
        return nullptr;
    }
    QString headerTexts() const
    {
        QString all;
        for (int s = 1; s <= doc->Sections()->Count(); ++s)
            for (int kind = 1; kind <= 3; ++kind)
                for (const bool footer : {false, true}) {
                    word::HeaderFooterPtr hf = footer ? doc->Sections()->Item(s)->Footers()->Item(kind)
                                                      : doc->Sections()->Item(s)->Headers()->Item(kind);
                    if (hf->shownStory())
                        all += QStringLiteral("%1 %2 %3: %4\n")
                                   .arg(s)
                                   .arg(footer ? "footer" : "header")
                                   .arg(kind)
                                   .arg(hf->Range()->Text());
                }
        return all;
    }
    word::HeaderFooterPtr headerHolding(const QString& text) const
    {
        for (int s = 1; s <= doc->Sections()->Count(); ++s)
            for (int kind = 1; kind <= 3; ++kind) {
                word::HeaderFooterPtr hf = doc->Sections()->Item(s)->Headers()->Item(kind);
                if (hf->shownStory() && hf->Range()->Text().contains(text))
                    return hf;
            }
        return nullptr;
    }

    TempDir dir;
    QString paper;

private:
    void advance()
    {
        if (next_ >= steps_.size() || !failed_.isEmpty())
            return;
        if (xdotool_ && xdotool_->state() != QProcess::NotRunning)
            return;
        Step& s = steps_[next_];
        if (!s.started) {
            s.started = true;
            s.since.start();
        }
        if (!s.ready()) {
            if (s.since.elapsed() > kStepTimeoutMs)
                failed_ = s.what;
            return;
        }
        ++next_;
        s.act();
    }

    struct Step {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
        bool started = false;
        QElapsedTimer since;
    };
    std::vector<Step> steps_;
    size_t next_ = 0;
    QString failed_;
    QTimer timer_;
    std::unique_ptr<QProcess> xdotool_;
    int tabs_ = 0;
};

TEST_P(PapersByKeysOnScreen, APaperIsWrittenByKeysAndSaved)
{
    const PaperCase& c = GetParam();
    const QString sentence2 = QStringLiteral(" The ice holds them back.");
    const QString sentence3 = QStringLiteral(" Nobody forgets the floods.");
    QDialog* startup = nullptr;
    QDialog* form = nullptr;
    QString afterSentence3;
    QPoint headerAt;

    // The start-up dialog: the style picked in its list, footnotes chosen
    // where the case says, the title page's title typed (the author is left
    // to the header's prompt), Enter.
    step(
        QStringLiteral("the start-up dialog shows"),
        [&] {
            startup = visibleDialog(QStringLiteral("Start your QuilloPaper"));
            return startup && QApplication::activeWindow() == startup &&
                   qobject_cast<QComboBox*>(QApplication::focusWidget());
        },
        [&] { type(QString::fromLatin1(c.styleKeys)); });
    step(
        QStringLiteral("the style is picked"),
        [&] {
            auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
            return list && list->currentText().startsWith(QString::fromLatin1(c.styleKeys));
        },
        [] {});
    if (c.footnotes) {
        tabTo(QStringLiteral("Tab to the citation options"), [](QWidget* w) {
            auto* option = qobject_cast<QRadioButton*>(w);
            return option && option->text().contains(QStringLiteral("citiations"));
        });
        step(QStringLiteral("footnotes"), [&] { keys({QStringLiteral("Right")}); });
        step(
            QStringLiteral("footnotes chosen"),
            [&] {
                auto* option = qobject_cast<QRadioButton*>(QApplication::focusWidget());
                return option && option->text() == QLatin1String("Footnotes") && option->isChecked();
            },
            [] {});
    }
    tabTo(QStringLiteral("Tab to the title"),
          [&](QWidget* w) { return w && w == fieldBeside(startup, QStringLiteral("Title")); });
    step(QStringLiteral("the title"), [&] { type(QStringLiteral("Rivers in Spring")); });
    step(QStringLiteral("OK"), [&] { keys({QStringLiteral("Return")}); });

    // The body's prompt clicked, the first sentence typed with two slips.
    step(
        QStringLiteral("the paper is built"),
        [&] { return !startup->isVisible() && promptField(QString::fromLatin1(c.bodyPrompt)) && viewHasFocus(); },
        [&] {
            word::FieldPtr prompt = promptField(QString::fromLatin1(c.bodyPrompt));
            window()->ScrollIntoView(prompt->Result());
            QCoreApplication::processEvents();
            click(screenPoint(prompt->Result()->story(), prompt->Result()->Start() + 2));
        });
    step(
        QStringLiteral("the prompt is selected"),
        [&] { return doc->selection()->Text().contains(QString::fromLatin1(c.bodyPrompt)); },
        [&] { type(QStringLiteral("Rivers of teh")); });
    step(QStringLiteral("a slip"), [&] { keys({QStringLiteral("BackSpace"), QStringLiteral("BackSpace")}); });
    step(QStringLiteral("corrected"), [&] { type(QStringLiteral("he north run slwo")); });
    step(QStringLiteral("another slip"), [&] { keys({QStringLiteral("BackSpace"), QStringLiteral("BackSpace")}); });
    step(QStringLiteral("the sentence ends"), [&] { type(QString::fromLatin1(c.sentenceEnd)); });

    // The reference form from the Macros dialog; a book typed in, Tab from
    // field to field, then to Insert and Close and Space.
    step(QStringLiteral("Alt+F8"), [&] { keys({QStringLiteral("alt+F8")}); });
    step(
        QStringLiteral("the Macros dialog"),
        [&] {
            QDialog* macros = visibleDialog(QStringLiteral("Macros"));
            return macros && QApplication::activeWindow() == macros;
        },
        [&] { type(QStringLiteral("InsertReference")); });
    step(QStringLiteral("run it"), [&] { keys({QStringLiteral("Return")}); });
    step(
        QStringLiteral("the reference form"),
        [&] {
            form = referenceForm();
            return form && QApplication::activeWindow() == form &&
                   QApplication::focusWidget() == entryField(form, QStringLiteral("Author,author"));
        },
        [&] { type(QStringLiteral("Lindqvist, Ada")); });
    step(QStringLiteral("Tab"), [&] { keys({QStringLiteral("Tab")}); });
    step(
        QStringLiteral("the title field"),
        [&] { return QApplication::focusWidget() == entryField(form, QStringLiteral("Title,title")); },
        [&] { type(QString::fromUtf8(c.title)); });
    tabTo(QStringLiteral("Tab to the publisher"),
          [&](QWidget* w) { return w && w == entryField(form, QStringLiteral("Publisher,publisher")); });
    step(QStringLiteral("the publisher"), [&] { type(QStringLiteral("Lakeside Press")); });
    tabTo(QStringLiteral("Tab to the place"),
          [&](QWidget* w) { return w && w == entryField(form, QStringLiteral("Place")); });
    step(QStringLiteral("the place"), [&] { type(QStringLiteral("Chicago")); });
    tabTo(QStringLiteral("Tab to the year"),
          [&](QWidget* w) { return w && w == entryField(form, QStringLiteral("Year,year")); });
    step(QStringLiteral("the year"), [&] { type(QStringLiteral("1998")); });
    tabTo(QStringLiteral("Tab to Insert and Close"), [&](QWidget* w) {
        return w && w == buttonCaptioned(form, QStringLiteral("Insert and Close")) && w->isEnabled();
    });
    step(QStringLiteral("Insert and Close"), [&] { keys({QStringLiteral("space")}); });

    // Back in the text: the next sentence, then the note or citation
    // corrected.
    step(
        QStringLiteral("the reference is in"),
        [&] { return !form->isVisible() && viewHasFocus() && (!c.footnotes || doc->Footnotes()->Count() == 1); },
        [&] {
            if (c.footnotes) {
                type(sentence2);
                return;
            }
            keys(c.correction);
        });
    if (c.footnotes) {
        // A click behind the note's last character but its full stop.
        step(QStringLiteral("a click at the note's end"), [&] {
            word::RangePtr note = doc->Footnotes()->Item(1)->Range();
            window()->ScrollIntoView(note);
            QCoreApplication::processEvents();
            const int end = note->End() - (note->Text().endsWith(QLatin1Char('.')) ? 1 : 0);
            click(screenPoint(note->story(), end));
        });
        step(
            QStringLiteral("the caret in the note"),
            [&] { return doc->selection()->StoryType() == int(word::wdFootnotesStory); }, [&] { keys(c.correction); });
        // Undo takes the correction back, Redo brings it again.
        step(
            QStringLiteral("Ctrl+Z"),
            [&] { return doc->Footnotes()->Item(1)->Range()->Text().contains(QString::fromUtf8(c.corrected)); },
            [&] { keys({QStringLiteral("ctrl+z")}); });
        step(
            QStringLiteral("Ctrl+Y"),
            [&] {
                EXPECT_FALSE(doc->Footnotes()->Item(1)->Range()->Text().contains(QString::fromUtf8(c.corrected)));
                return true;
            },
            [&] { keys({QStringLiteral("ctrl+y")}); });
        // Back to the text: a click behind its last typed sentence.
        step(
            QStringLiteral("a click behind the text"),
            [&] { return doc->Footnotes()->Item(1)->Range()->Text().contains(QString::fromUtf8(c.corrected)); },
            [&] {
                int end = -1;
                for (int i = 1; i <= doc->Paragraphs()->Count() && end < 0; ++i) {
                    word::RangePtr r = doc->Paragraphs()->Item(i)->Range();
                    if (const qsizetype at = r->Text().indexOf(sentence2); at >= 0)
                        end = r->Start() + int(at + sentence2.size());
                }
                ASSERT_GT(end, 0);
                window()->ScrollIntoView(doc->Range(end - 1, end));
                QCoreApplication::processEvents();
                click(screenPoint(doc->Content()->story(), end));
            });
        step(
            QStringLiteral("the caret in the text"),
            [&] {
                return doc->selection()->StoryType() == int(word::wdMainTextStory) &&
                       doc->Range(doc->selection()->Start() - 5, doc->selection()->Start())->Text() ==
                           sentence2.right(5);
            },
            [&] { type(sentence3); });
    } else {
        step(
            QStringLiteral("the citation corrected"),
            [&] { return doc->Content()->Text().contains(QString::fromUtf8(c.corrected)); },
            [&] {
                if (!c.moveOn.isEmpty())
                    keys(c.moveOn);
            });
        step(QStringLiteral("the next sentence"),
             [&] { type((c.moveOn.isEmpty() ? QString() : QStringLiteral(".")) + sentence2 + sentence3); });
    }
    // Undo takes the last sentence back alone; Redo brings it again.
    step(
        QStringLiteral("the last sentence is typed"), [&] { return doc->Content()->Text().contains(sentence3); },
        [&] {
            afterSentence3 = doc->Content()->Text();
            keys({QStringLiteral("ctrl+z")});
        });
    step(
        QStringLiteral("Ctrl+Z took it back"),
        [&] {
            const QString now = doc->Content()->Text();
            EXPECT_FALSE(now.contains(sentence3.trimmed()));
            EXPECT_TRUE(now.contains(sentence2.trimmed()));
            return true;
        },
        [&] { keys({QStringLiteral("ctrl+y")}); });
    step(
        QStringLiteral("Ctrl+Y brought it back"), [&] { return doc->Content()->Text() == afterSentence3; },
        [&] {
            const int caret = doc->selection()->Start();
            EXPECT_EQ(doc->Range(caret - int(sentence3.size()), caret)->Text(), sentence3) << "the caret after Ctrl+Y";
        });

    // The header's prompt double-clicked and typed over; Esc closes it.
    step(QStringLiteral("a double click on the header's prompt"), [&] {
        word::HeaderFooterPtr header = headerHolding(QString::fromUtf8(c.headerPrompt));
        EXPECT_NE(header, nullptr) << c.headerPrompt << " in none of the headers:\n" << headerTexts().toStdString();
        if (!header)
            return;
        window()->ScrollIntoView(header->Range());
        QCoreApplication::processEvents();
        headerAt = screenPoint(header->Range()->story(),
                               header->Range()->Start() +
                                   int(header->Range()->Text().indexOf(QString::fromUtf8(c.headerPrompt))) +
                                   (std::strlen(c.headerPrompt) > 1 ? 1 : 0));
        click(headerAt, 2);
    });
    // A prompt is selected as the header opens; a word of the header's own
    // is selected by a second double click, in the open header.
    step(
        QStringLiteral("the header is open"),
        [&] { return doc->selection()->StoryType() != int(word::wdMainTextStory); },
        [&] {
            if (!c.headerHome && !doc->selection()->Text().contains(QString::fromUtf8(c.headerPrompt)))
                click(headerAt, 2);
        });
    step(
        QStringLiteral("the header's word is selected"),
        [&] { return c.headerHome || doc->selection()->Text().contains(QString::fromUtf8(c.headerPrompt)); },
        [&] {
            if (c.headerHome)
                keys({QStringLiteral("Home")});
        });
    step(QStringLiteral("the header's text"), [&] { type(QString::fromUtf8(c.headerTyped)); });
    step(QStringLiteral("Esc"), [&] { keys({QStringLiteral("Escape")}); });

    // Ctrl+S saves the paper in the file the program was started with,
    // without a Save As.
    step(
        QStringLiteral("Ctrl+S"),
        [&] { return doc->selection()->StoryType() == int(word::wdMainTextStory) && viewHasFocus(); },
        [&] { keys({QStringLiteral("ctrl+s")}); });
    step(
        QStringLiteral("saved"),
        [&] { return QFileInfo::exists(paper) && doc->Saved() && !QApplication::activeModalWidget(); }, [] {});

    ASSERT_TRUE(perform())
        << "waited in vain for: " << failedStep().toStdString()
        << "\nthe dialogs shown: " << visibleDialogs().join(u'|').toStdString() << "\nthe active window: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none")
        << "\nthe focus: "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none")
        << "\nthe caret's story: " << doc->selection()->StoryType() << " at " << doc->selection()->Start()
        << "\nthe headers:\n"
        << headerTexts().toStdString() << "the notes:\n"
        << (doc->Footnotes()->Count() ? doc->Footnotes()->Item(1)->Range()->Text().toStdString() : "")
        << "\nthe text:\n"
        << doc->Content()->Text().toStdString();
    EXPECT_EQ(doc->FullName(), paper);

    const word::Package saved = word::Package::open(paper);
    const QString body = partText(saved, QStringLiteral("word/document.xml"));
    QString headers;
    for (const QString& part : saved.partNames())
        if (part.startsWith(QStringLiteral("word/header")))
            headers += partText(saved, part);
    const QString notes = partText(saved, QStringLiteral("word/footnotes.xml"));
    EXPECT_TRUE(body.contains(QString::fromUtf8(c.savedText) + sentence3)) << body.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("slwo")));
    EXPECT_FALSE(body.contains(QString::fromLatin1(c.bodyPrompt)));
    EXPECT_TRUE(headers.contains(QStringLiteral("\n") + QString::fromUtf8(c.savedHeader)) ||
                headers.startsWith(QString::fromUtf8(c.savedHeader)))
        << headers.toStdString();
    EXPECT_TRUE(notes.contains(QString::fromUtf8(c.savedNote))) << notes.toStdString();
    EXPECT_TRUE(body.contains(QString::fromUtf8(c.savedEntry))) << body.toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
}

// The program started for a new paper, under X11 with no window manager to
// hand the focus to a window as it appears: the start-up dialog takes the
// keyboard itself, and the first keys typed pick a style in its list.
class StartupKeysOnScreen : public RunningProgram {
protected:
    void open() override
    {
        host::ProgramOptions options;
        options.document = dir.file(QStringLiteral("paper.docx"));
        ASSERT_EQ(host::runProgram(options, *host_), -1);
        doc = host_->ActiveDocument();
    }
    TempDir dir;
};

TEST_F(StartupKeysOnScreen, TheStartupDialogTakesTheKeysTypedFirst)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty());
    ASSERT_TRUE(
        QTest::qWaitFor([] { return visibleDialog(QStringLiteral("Start your QuilloPaper")) != nullptr; }, 10000));
    QDialog* startup = visibleDialog(QStringLiteral("Start your QuilloPaper"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(startup));
    QTest::qWait(300);
    QProcess typing;
    typing.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                             QString::number(kKeyDelayMs), QStringLiteral("MLA")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return typing.state() == QProcess::NotRunning; }, 10000));
    auto* list = startup->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->currentText() == QLatin1String("MLA"); }, 3000))
        << list->currentText().toStdString();
    EXPECT_EQ(QApplication::activeWindow(), startup);
    EXPECT_EQ(doc->Content()->Text().trimmed(), QString());  // nothing reached the document
}

QStringList keyNames(const char* text)
{
    QStringList names;
    for (const QChar ch : QString::fromLatin1(text)) {
        switch (ch.unicode()) {
        case ' ':
            names << QStringLiteral("space");
            break;
        case ',':
            names << QStringLiteral("comma");
            break;
        case '.':
            names << QStringLiteral("period");
            break;
        case '(':
            names << QStringLiteral("parenleft");
            break;
        case ')':
            names << QStringLiteral("parenright");
            break;
        default:
            names << QString(ch);
        }
    }
    return names;
}

// The entries as each style's manual gives a book: Turabian's note and
// bibliography, MLA's (seventh edition: "P" for Press, the medium last),
// APA's (sixth edition) and AMA's (tenth edition).
INSTANTIATE_TEST_SUITE_P(
    Styles, PapersByKeysOnScreen,
    ::testing::Values(
        // The page added to the note: "..., 1998), 12."
        PaperCase{"turabian",
                  "Turabian",
                  true,
                  "Click here and type your paper.",
                  "1",
                  "Lindqvist ",
                  true,
                  "Slow Rivers of the North",
                  "ow in spring.",
                  keyNames(", 12"),
                  {},
                  "1998), 12",
                  "Lindqvist 1",
                  "Rivers of the north run slow in spring. The ice holds them back.",
                  "Ada Lindqvist, Slow Rivers of the North (Chicago: Lakeside Press, 1998), 12.",
                  "Lindqvist, Ada. Slow Rivers of the North. Chicago: Lakeside Press, 1998."},
        // The page added in the parenthesis: "(Lindqvist 12)".
        PaperCase{"mla",
                  "MLA",
                  false,
                  "Click here and type your paper.",
                  "select me",
                  "Lindqvist",
                  false,
                  "Slow Rivers of the North",
                  "ow in spring",
                  QStringList{QStringLiteral("Left")} + keyNames(" 12"),
                  {QStringLiteral("Right")},
                  "(Lindqvist 12)",
                  "Lindqvist ",
                  "Rivers of the north run slow in spring (Lindqvist 12). The ice holds them back.",
                  "",
                  "Lindqvist, Ada. Slow Rivers of the North. Chicago: Lakeside P, 1998. Print."},
        // "(Lindqvist, 1998, p. 12)"; the running head, made from the title,
        // changed by hand in the header of the page being written (the title
        // page has a header of its own, with the "Running head:" label).
        PaperCase{"apa",
                  "APA",
                  false,
                  "Click here and type your paper.",
                  "SPRING",
                  "FLOOD",
                  false,
                  "Slow rivers of the north",
                  "ow in spring",
                  QStringList{QStringLiteral("Left")} + keyNames(", p. 12"),
                  {QStringLiteral("Right")},
                  "(Lindqvist, 1998, p. 12)",
                  "RIVERS IN FLOOD",
                  "Rivers of the north run slow in spring (Lindqvist, 1998, p. 12). The ice holds them back.",
                  "",
                  "Lindqvist, A. (1998). Slow rivers of the north. Chicago: Lakeside Press."},
        // The superscript number with its page: "1(p12)".
        PaperCase{"ama",
                  "AMA",
                  false,
                  "Click to add introduction.",
                  "1",
                  "Lindqvist ",
                  true,
                  "Slow Rivers of the North",
                  "ow in spring.",
                  keyNames("(p12)"),
                  {},
                  "1(p12)",
                  "Lindqvist 1",
                  "Rivers of the north run slow in spring.1(p12) The ice holds them back.",
                  "",
                  "Lindqvist A. Slow Rivers of the North. Chicago: Lakeside Press; 1998."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillo::test
