// Reference search end to end, driven as a person drives it: a Turabian
// paper whose two works are in the user's local database, the shared
// database on the stand-in service (a work the user holds, with votes, and
// one the user does not), and the Library of Congress pointed at a local
// test catalogue. The template's QuilloHunt opens the reference form with
// the search dialog beside it; a term typed into the form's search box and
// Enter searches all three places; a catalogue hit is taken into the form
// and added to the local database; another library is picked and kept
// after the program starts again.
#include "addin/ProductInfo.h"
#include "app/Startup.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ListView.h"
#include "platform/host/Program.h"
#include "platform/registry/RegistryStore.h"
#include "references/form/FootnoteForm.h"
#include "references/subforms/ReferenceFrameProxy.h"
#include "references/subforms/SubformUtilities.h"
#include "search/form/SearchForm.h"
#include "search/sources/LibraryServers.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDatabasePeer.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZTestServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>

namespace quillo::test {
namespace {

using search::form::SearchForm;

// The local database file's records, each split into its fields.
QList<QStringList> storedRecords(const QString& path)
{
    QList<QStringList> records;
    const QStringList elements = localDatabaseText(path).split(QStringLiteral("~~~"));
    for (qsizetype i = 1; i < elements.size(); ++i)
        records << elements.at(i).split(QStringLiteral("^^^"));
    return records;
}

// Hears which field editors reported their end to the reference library.
class EndListener : public reference::ISubformCallbackEvents {
public:
    void SetFormPosition(bool&, reference::IEditorForm*) override {}
    void SetParentWidgetsValue(QString&, QString&) override {}
    void HideFormPostProcessing() override {}
    void DefaultOutputTemplate(qint16&, ObjectPtr&) override {}
    void getPersistentValue(QString&, QString&) override {}
    void setPersistentValue(QString&, QString&) override {}
    void ProcessSubformWorkCompleted(qint16& theOutputTemplate) override { ended << theOutputTemplate; }
    void ReturnFocus() override {}
    void myRevizeRodeziroStub(ObjectPtr&) override {}
    void WebsiteAddress(QString&, QString&) override {}
    void TooltipShow(QString&) override {}
    void TooltipHide() override {}
    void formatAuthor(QString&, QString&) override {}
    void SynchronizeToValues(qint16&, QStringList&) override {}
    void AddReferenceToMyRevizeRodeziro() override {}
    void ShowHelp() override {}
    QList<qint16> ended;
};

class SearchRoad : public TurabianProgram {
protected:
    // The catalogue the Library of Congress stands for, and a library
    // whose catalogue is down.
    static constexpr const char* kWorkingLibrary = "Library of Congress";
    static constexpr const char* kDownLibrary = "Cornell University";

    void beforeStart() override
    {
        const QString folder = qEnvironmentVariable("QUILLO_REGISTRY_DIR");
        registry::RegistryStore::Options options;
        options.userDirectory = folder;
        options.machineDirectory = folder;
        options.writableMachineHive = true;
        registry::RegistryStore store(options);
        QString service = peer.pageAddress();
        service.truncate(service.lastIndexOf(QLatin1Char('/')) + 1);
        store.setValue(registry::Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"),
                       QString::fromLatin1(addin::kServiceAddressSetting), registry::Value::fromString(service));
        const QString section = QString::fromLatin1(search::kCatalogueServersKey);
        store.setValue(registry::Hive::CurrentUser, section, QString::fromLatin1(kWorkingLibrary),
                       registry::Value::fromString(catalogue.serverEntry()));
        store.setValue(
            registry::Hive::CurrentUser, section, QString::fromLatin1(kDownLibrary),
            registry::Value::fromString(QStringLiteral("127.0.0.1:%1/Default").arg(ZTestServer::freePort())));
    }

    // Waits, events running, until `done` holds or ten seconds have passed.
    static bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000)
            QTest::qWait(20);
        return done();
    }

    static QStringList labels(const SearchForm* dialog)
    {
        return {dialog->StatusLabel(0)->text(), dialog->StatusLabel(1)->text(), dialog->StatusLabel(2)->text()};
    }

    // Every location has ended: no label hunts any more, none is empty.
    static bool searchesEnded(const SearchForm* dialog)
    {
        for (const QString& label : labels(dialog))
            if (label.isEmpty() || label.contains(QStringLiteral("Hunting...")))
                return false;
        return true;
    }

    // The result list's rows: title, author, location and votes joined by "/".
    static QStringList rows(const SearchForm* dialog)
    {
        QStringList out;
        for (int i = 1; i <= dialog->ReferenceListView->rowCount(); ++i) {
            const QTreeWidgetItem* row = dialog->ReferenceListView->row(i);
            out << QStringList{row->text(0), row->text(1), row->text(2), row->text(3)}.join(u'/');
        }
        return out;
    }

    static QTreeWidgetItem* rowTitled(const SearchForm* dialog, const QString& title)
    {
        for (int i = 1; i <= dialog->ReferenceListView->rowCount(); ++i)
            if (dialog->ReferenceListView->row(i)->text(0) == title)
                return dialog->ReferenceListView->row(i);
        return nullptr;
    }

    // The reference form's search box: the term typed, then Enter.
    static void searchFromReferenceForm(QDialog* form, const QString& term)
    {
        QLineEdit* box = form->findChild<QLineEdit*>(QStringLiteral("SearchBox"));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QTest::keyClicks(box, term);
        QTest::keyClick(box, Qt::Key_Return);
    }

    static reference::SubformCallbackStub* subformStub(QDialog* form)
    {
        auto* footnoteForm = dynamic_cast<reference::FootnoteForm*>(form);
        if (!footnoteForm || !footnoteForm->referenceFrameProxy() ||
            !footnoteForm->referenceFrameProxy()->subformUtilities())
            return nullptr;
        return footnoteForm->referenceFrameProxy()->subformUtilities()->callbackStub().get();
    }

    // With QUILLO_GRAB_DIR set, the reference form and the dialog beside
    // it as the screen shows them, saved there under `name`.
    static void grab(QWidget* form, QWidget* dialog, const QString& name)
    {
        const QString folder = qEnvironmentVariable("QUILLO_GRAB_DIR");
        if (folder.isEmpty())
            return;
        const QRect both = form->frameGeometry().united(dialog->frameGeometry());
        QImage shot(both.size(), QImage::Format_RGB32);
        shot.fill(Qt::white);
        QPainter painter(&shot);
        painter.drawPixmap(form->geometry().topLeft() - both.topLeft(), form->grab());
        painter.drawPixmap(dialog->geometry().topLeft() - both.topLeft(), dialog->grab());
        painter.end();
        shot.save(folder + QLatin1Char('/') + name);
    }

    // The program ended and started again, as a person closes and reopens it.
    void restartProgram()
    {
        host_->Quit(word::wdDoNotSaveChanges);
        host::shutDown(*host_);
        host_ = std::make_unique<host::HostApplication>();
        host::startUp(*host_, {false, false});
        doc = host_->Documents()->Add();
        host_->templateModule().start();
    }

    SharedDatabasePeer peer;
    ZTestServer catalogue;
    TempDir dir;
};

TEST_F(SearchRoad, ATermIsSearchedInAllThreePlacesAndAHitIsAdded)
{
    ASSERT_TRUE(catalogue.isRunning()) << catalogue.startFailure().toStdString();
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(paper.paste(0, 2), QString());
    host::drainEvents(10000);
    const QList<QStringList> own = storedRecords(databaseFile());
    ASSERT_EQ(own.size(), 2);
    ASSERT_GE(own.at(0).size(), 5);
    // The shared database: the first work, which three other users hold, and a
    // work the user does not hold.
    const QString held = ReferencePaper::title(0);
    const QString other = QStringLiteral("The Rivers of Zzz");
    peer.hold(QStringLiteral("71"),
              {own.at(0).at(2), own.at(0).at(3), QStringLiteral("rivers aaa"), 0, QStringLiteral("3")});
    QString otherPayload = own.at(0).at(3);
    otherPayload.replace(QStringLiteral("aaa"), QStringLiteral("zzz"))
        .replace(QStringLiteral("Aaa"), QStringLiteral("Zzz"));
    peer.hold(QStringLiteral("72"),
              {own.at(0).at(2), otherPayload, QStringLiteral("rivers zzz"), 0, QStringLiteral("1")});

    host_->Run(QStringLiteral("QuilloHunt"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    SearchForm* dialog = search::GlobalConstants::existingSearchForm();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(forms::checkValue(dialog->SearchCheckBox(i)), 1) << i;
    EXPECT_EQ(dialog->LibraryComboBoxControl->currentText(), QString::fromLatin1(kWorkingLibrary));
    reference::SubformCallbackStub* stub = subformStub(form);
    ASSERT_NE(stub, nullptr);
    EndListener listener;
    stub->attach(&listener);

    // The service answers after the own database has: the shared work the
    // user holds merges into the user's row only when that row is there.
    peer.answerNext(FakeResponse::slow(500, peer.searchReply(QStringLiteral("rivers"))));
    searchFromReferenceForm(form, QStringLiteral("rivers"));
    EXPECT_EQ(forms::controlText(dialog->SearchBox), QStringLiteral("rivers"));
    EXPECT_EQ(dialog->stopButtonFace(), QStringLiteral("stop_up"));
    EXPECT_EQ(labels(dialog), (QStringList{"Hunting...", "Hunting...", "Hunting..."}));
    grab(form, dialog, QStringLiteral("search-hunting.png"));
    ASSERT_TRUE(waitFor([&] { return searchesEnded(dialog); })) << labels(dialog).join(u'|').toStdString();
    // Both own works; the shared one the user holds only as its votes.
    EXPECT_EQ(labels(dialog),
              (QStringList{"Downloaded all 2 records", "Downloaded all 1 records", "Downloaded all 14 records"}));
    EXPECT_EQ(dialog->stopButtonFace(), QStringLiteral("clear_up"));
    grab(form, dialog, QStringLiteral("search-results.png"));
    const QStringList listed = rows(dialog);
    EXPECT_EQ(listed.filter(held).size(), 1) << listed.join(u'\n').toStdString();
    EXPECT_EQ(listed.filter(ReferencePaper::title(1)).size(), 1) << listed.join(u'\n').toStdString();
    EXPECT_EQ(listed.filter(other).size(), 1) << listed.join(u'\n').toStdString();
    ASSERT_NE(rowTitled(dialog, QStringLiteral("How to program a computer")), nullptr)
        << listed.join(u'\n').toStdString();
    EXPECT_TRUE(rowTitled(dialog, QStringLiteral("How to program a computer"))->text(1).contains("Collins"));
    // The votes of the shared twin, one more, on the user's own row.
    ASSERT_NE(rowTitled(dialog, held), nullptr);
    EXPECT_EQ(rowTitled(dialog, held)->text(3), QStringLiteral("4")) << listed.join(u'\n').toStdString();

    // The catalogue hit goes into the reference form, then into the database.
    QTreeWidgetItem* hit = rowTitled(dialog, QStringLiteral("How to program a computer"));
    const QRect place = dialog->ReferenceListView->visualItemRect(hit);
    QTest::mouseClick(dialog->ReferenceListView->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    EXPECT_TRUE(entryField(form, QStringLiteral("Title,title"))->text().contains("How to program a computer"));
    EXPECT_TRUE(entryField(form, QStringLiteral("Author,author"))->text().contains("Collins"));
    EXPECT_TRUE(previewPanes(form).value(0)->toPlainText().startsWith(
        QStringLiteral("Jack Collins, How to Program a Computer")))
        << previewPanes(form).value(0)->toPlainText().toStdString();
    press(dialog->AddButton);
    host::drainEvents(2000);
    // A fresh search of the own database finds it by its words.
    QTest::mouseClick(dialog->StopSearchButton, Qt::LeftButton);
    EXPECT_EQ(forms::controlText(dialog->SearchBox), QString());
    QTest::keyClicks(dialog->SearchBox->lineEdit(), QStringLiteral("computer"));
    ASSERT_TRUE(waitFor([&] { return !dialog->StatusLabel(0)->text().contains("Hunting..."); }));
    EXPECT_EQ(dialog->StatusLabel(0)->text(), QStringLiteral("Downloaded all 1 records"));
    ASSERT_NE(rowTitled(dialog, QStringLiteral("How to program a computer")), nullptr)
        << rows(dialog).join(u'\n').toStdString();
    EXPECT_TRUE(SearchForm::isSearchType(rowTitled(dialog, QStringLiteral("How to program a computer")), 0));

    // Another library, whose catalogue is down: the own row stays, and once
    // all three have ended the stop picture offers to clear.
    const int down = dialog->LibraryComboBoxControl->findText(QString::fromLatin1(kDownLibrary));
    ASSERT_GE(down, 0);
    forms::setListIndex(dialog->LibraryComboBoxControl, down);
    QTest::mouseClick(dialog->SearchButton, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return searchesEnded(dialog); })) << labels(dialog).join(u'|').toStdString();
    EXPECT_TRUE(dialog->StatusLabel(2)->text().startsWith(QStringLiteral("Connect failed")))
        << dialog->StatusLabel(2)->text().toStdString();
    EXPECT_NE(rowTitled(dialog, QStringLiteral("How to program a computer")), nullptr)
        << rows(dialog).join(u'\n').toStdString();
    EXPECT_EQ(dialog->stopButtonFace(), QStringLiteral("clear_up"));

    press(dialog->CloseButton);
    host::drainEvents(2000);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(listener.ended, QList<qint16>{16});
    stub->detach(&listener);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    // The local database holds the hit as a third work.
    press(buttonCaptioned(form, QStringLiteral("Close")));
    host::drainEvents(10000);
    EXPECT_EQ(storedRecords(databaseFile()).size(), 3);

    restartProgram();
    host_->Run(QStringLiteral("QuilloHunt"));
    QCoreApplication::processEvents();
    dialog = search::GlobalConstants::existingSearchForm();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->LibraryComboBoxControl->currentText(), QString::fromLatin1(kDownLibrary));
    EXPECT_EQ(errorsReached(), QStringList());
}

// From the command line: the reference form and the search dialog beside it
// are both answered with Close, and the paper keeps its references.
TEST_F(SearchRoad, TheProgramOpensTheSearchOnASavedPaperAndClosesBoth)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(paper.paste(0, 2), QString());
    host::drainEvents(10000);
    const QString saved = dir.file(QStringLiteral("paper.docx"));
    doc->SaveAs(saved);

    const QString out = dir.file(QStringLiteral("out.docx"));
    nameStyle(dir, kTurabianStyle);
    const ProgramRun run = runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                      {saved, QStringLiteral("--macro"), QStringLiteral("QuilloHunt"),
                                       QStringLiteral("--answer-dialogs=default"), QStringLiteral("--save-as"), out,
                                       QStringLiteral("--exit")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_FALSE(run.standardError.contains(QStringLiteral("a failure was reported")))
        << run.standardError.toStdString();
    // The dialog in front first; its Close hides it, which counts as its answer.
    const QStringList answers = run.answers();
    ASSERT_EQ(answers.size(), 2) << run.standardError.toStdString();
    EXPECT_TRUE(answers[0].endsWith(QStringLiteral("\"Search for a reference\": Close"))) << answers[0].toStdString();
    EXPECT_TRUE(answers[1].endsWith(QStringLiteral(": Close"))) << answers[1].toStdString();

    host::HostApplication word;
    auto before = word.Documents()->Open(saved);
    auto after = word.Documents()->Open(out);
    const QStringList names = referenceVariableNames(before);
    ASSERT_EQ(names.size(), 2);
    for (const QString& name : names)
        EXPECT_EQ(after->Variables()->Item(name)->Value(), before->Variables()->Item(name)->Value());
}

}  // namespace
}  // namespace quillo::test
