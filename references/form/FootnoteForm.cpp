#include "references/form/FootnoteForm.h"

#include "helpers/ui/ListViewColumnResizer.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/Twips.h"
#include "references/Library.h"
#include "references/controller/Collaborators.h"
#include "references/subforms/RevizeRodeziroOptionsForm.h"
#include "helpers/ui/LoadedForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

const qint32 kGrey = forms::rgb(128, 128, 128);
const qint32 kWhite = forms::rgb(255, 255, 255);

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(forms::tahoma());
    forms::setGeometryTwips(label, left, top, width, height);
    forms::setCaption(label, caption);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height, const QString& tag = {})
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(forms::tahoma());
    // A shown dialog makes its first auto-default button the default, which
    // Enter and the automatic answer would press: this form has none.
    button->setAutoDefault(false);
    button->setDefault(false);
    forms::setGeometryTwips(button, left, top, width, height);
    forms::setCaption(button, caption);
    if (!tag.isEmpty())
        forms::setTag(button, tag);
    return button;
}

QComboBox* makeList(QWidget* parent, const QString& tag, int left, int top, int width, int height)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("ComboBox"));
    list->setFont(forms::tahoma());
    list->setEditable(false);
    forms::dropBelow(list);
    forms::setGeometryTwips(list, left, top, width, height);
    forms::setTag(list, tag);
    return list;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& caption, const QString& tag, int left, int top, int width,
                        int height)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QStringLiteral("CheckBox"));
    box->setFont(forms::tahoma());
    box->setChecked(true);
    forms::setGeometryTwips(box, left, top, width, height);
    forms::setTag(box, tag);
    return box;
}

// The pictures are drawn here, at 16 pixels: arrows as filled or outlined
// triangles, the paste picture as a clipboard and the search picture as a
// magnifying glass.
enum class ArrowShape { Up, Down, None, Left };

QIcon arrowIcon(ArrowShape shape, bool solid, const QColor& color = QColor(64, 64, 64))
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    if (shape != ArrowShape::None) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        switch (shape) {
        case ArrowShape::Up:
            path.moveTo(8, 4);
            path.lineTo(13, 11);
            path.lineTo(3, 11);
            break;
        case ArrowShape::Down:
            path.moveTo(3, 5);
            path.lineTo(13, 5);
            path.lineTo(8, 12);
            break;
        case ArrowShape::Left:
            path.moveTo(4, 8);
            path.lineTo(11, 3);
            path.lineTo(11, 13);
            break;
        case ArrowShape::None:
            break;
        }
        path.closeSubpath();
        p.setPen(QPen(color, 1));
        p.setBrush(solid ? QBrush(color) : QBrush(Qt::NoBrush));
        p.drawPath(path);
    }
    return QIcon(pixmap);
}

QIcon pasteIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(96, 64, 32));
    p.setBrush(QColor(200, 160, 100));
    p.drawRect(2, 2, 10, 12);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(5, 1, 4, 3);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(7, 6, 7, 9);
    return QIcon(pixmap);
}

QIcon searchIcon(bool pressed)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = pressed ? QColor(0, 0, 160) : QColor(48, 48, 48);
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    return QIcon(pixmap);
}

}  // namespace

FootnoteForm::FootnoteForm(KwRefControllerSource controller, InsertionCollaborators inserters, QWidget* parent)
    : forms::PopupForm(parent), mController(std::move(controller)), mInserters(std::move(inserters))
{
    setObjectName(QString::fromLatin1(kFormName));
    // Fixed single border, no minimise or maximise button, no owner.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setFont(forms::tahoma());
    setFixedSize(forms::twipsSize(kClientWidth, kClientHeight));
    setAcceptDrops(true);
    buildPictures();
    buildControls();
    Form_Initialize();
    connectEvents();
    loadedForms(context()).load(this, QString::fromLatin1(kFormName));
}

void FootnoteForm::connectEvents()
{
    connectInsertEvents();
    connectPaneEvents();
    connectPasteEvents();
    connectListEvents();
    connectChooserEvents();
    connectDatabaseEvents();
    connectSearchEvents();
}

FootnoteForm::~FootnoteForm() { loadedForms(context()).unload(this); }

void FootnoteForm::buildPictures()
{
    mImageList.insert(QStringLiteral("solidUpArrow"), arrowIcon(ArrowShape::Up, true));
    mImageList.insert(QStringLiteral("solidDownArrow"), arrowIcon(ArrowShape::Down, true));
    mImageList.insert(QStringLiteral("noArrow"), arrowIcon(ArrowShape::None, false));
    mImageList.insert(QStringLiteral("upArrow"), arrowIcon(ArrowShape::Up, false));
    mImageList.insert(QStringLiteral("downArrow"), arrowIcon(ArrowShape::Down, false));
    mImageList.insert(QStringLiteral("lt"), arrowIcon(ArrowShape::Left, true));
    mButtonImageList.insert(QStringLiteral("hunt_up"), searchIcon(false));
    mButtonImageList.insert(QStringLiteral("hunt_down"), searchIcon(true));
}

// Where the forms' font stands in for Tahoma its captions run wider than
// the design measured them: "help", the two "Generate this" boxes and the
// "RevizeRodeziro" label are widened to fit theirs, with the output-type
// list and the database link moved right by as much, and the "Search" label
// ends where the search box begins instead of running under it.
void FootnoteForm::buildControls()
{
    // The off-screen button comes first in the tab order: it takes the
    // focus away from the other controls while staying shown.
    mTakeFocusButton =
        makeButton(this, QStringLiteral("takeFocusButton"), QStringLiteral("Command1"), -15000, 1320, 1335, 495);
    mTakeFocusButton->setFocusPolicy(Qt::StrongFocus);

    // The top row: instructions, help, Clear, kind and style.
    mReferenceInstructionsLabel = makeLabel(this, QStringLiteral("ReferenceInstructionsLabel"),
                                            QString::fromLatin1(kInstructionsCaption), 180, 60, 3195, 195);
    mHelpLink = makeLabel(this, QStringLiteral("helpLink"), QStringLiteral("help"), 9030, 60, 330, 195);
    forms::makeHyperlink(mHelpLink);

    // "Clear" is a check box drawn as a toggle button.
    mNewButton = makeButton(this, QStringLiteral("NewButton"), QStringLiteral("Clear"), 120, 390, 660, 315);
    mNewButton->setCheckable(true);
    QFont bold = forms::tahoma();
    bold.setBold(true);
    mNewButton->setFont(bold);
    forms::setForeColor(mNewButton, forms::rgb(92, 168, 17));

    mComboBox.add(0, makeList(this, QStringLiteral("ReferenceTypeComboBox"), 915, 390, 3250, 315));
    mComboBox(0)->setToolTip(QStringLiteral("Choose reference type"));
    mLabel71 = makeLabel(this, QStringLiteral("Label71"), QStringLiteral("in the"), 4275, 450, 480, 240);
    mComboBox.add(1, makeList(this, QStringLiteral("ChooseFormatComboBox"), 4785, 390, 4005, 315));
    mLabel72 = makeLabel(this, QStringLiteral("Label72"), QStringLiteral("format"), 8880, 450, 480, 195);

    // The preview row: hide button, caption with its etched rule, the two
    // "Generate this" check boxes, the output-type list and the paste buttons.
    mCommandButton.add(0, makeButton(this, QStringLiteral("CommandButton"), {}, 120, 4620, 240, 240,
                                     QStringLiteral("HidePreviewFrameButton")));
    mCommandButton(0)->setIcon(mImageList.value(QStringLiteral("solidUpArrow")));
    mChooseFormatLabel =
        makeLabel(this, QStringLiteral("ChooseFormatLabel"),
                  QStringLiteral("Your footnote and bibliography entry will look like"), 435, 4650, 3615, 195);
    mChooseFormatLine.add(0, new forms::Line(this, 4050, 4755, 10170, 4755, kGrey));
    mChooseFormatLine.add(1, new forms::Line(this, 4050, 4770, 10170, 4770, kWhite));
    forms::setTag(mChooseFormatLine(1), QStringLiteral("1"));
    mChooseFormatLine.add(3, new forms::Line(this, 840, 2775, 3600, 2775, kWhite));
    forms::setTag(mChooseFormatLine(3), QStringLiteral("1"));

    mCheckBox.add(0, makeCheckBox(this, QStringLiteral("Generate this"), QStringLiteral("FootnoteCheckBox"), 120, 4920,
                                  1365, 345));
    mComboBox.add(2, makeList(this, QStringLiteral("ChooseOutputTypeComboBox"), 1500, 4935, 1875, 315));
    mCommandButton.add(1, makeButton(this, QStringLiteral("CommandButton"), {}, 3480, 4935, 390, 315,
                                     QStringLiteral("FootnotePasteButton")));
    mCommandButton(1)->setToolTip(QStringLiteral("Pastes a footnote entry into the preview and edit pane"));
    mCommandButton(1)->setIcon(pasteIcon());
    mCheckBox.add(1, makeCheckBox(this, QStringLiteral("Generate this reference entry"),
                                  QStringLiteral("BibliographyCheckBox"), 4785, 4965, 2535, 255));
    mCommandButton.add(2, makeButton(this, QStringLiteral("CommandButton"), {}, 7320, 4935, 390, 315,
                                     QStringLiteral("BibliographyPasteButton")));
    mCommandButton(2)->setToolTip(
        QStringLiteral("Pastes a bibliography entry into the bibliography preview and edit pane"));
    mCommandButton(2)->setIcon(pasteIcon());

    // A transparent surface over the output-type list that hears the mouse
    // moving over the list (a disabled list hears nothing itself).
    mChooseOutputComboBoxMouseMoveHack =
        makeLabel(this, QStringLiteral("ChooseOutputComboBoxMouseMoveHack"), {}, 1380, 4860, 2055, 450);
    mChooseOutputComboBoxMouseMoveHack->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    mChooseOutputComboBoxMouseMoveHack->lower();

    auto* note = new forms::RichTextBox(this);
    auto* bibliography = new forms::RichTextBox(this);
    for (auto* box : {note, bibliography}) {
        box->setObjectName(QStringLiteral("RichTextBox"));
        box->setFont(forms::tahoma());
        // Drops go to the form, a paste stays the box's own.
        forms::leaveDropsToForm(box);
    }
    forms::setGeometryTwips(note, 90, 5340, 4515, 1335);
    note->setToolTip(QStringLiteral("Paste a footnote here (Ctrl+V)"));
    forms::setGeometryTwips(bibliography, 4755, 5340, 4605, 1335);
    bibliography->setToolTip(QStringLiteral("Paste a reference here (Ctrl+V)"));
    mRichTextBox.add(0, note);
    mRichTextBox.add(1, bibliography);

    // The database and search row.
    mCommandButton.add(3, makeButton(this, QStringLiteral("CommandButton"), {}, 120, 6877, 240, 240,
                                     QStringLiteral("HideReferenceListButton")));
    mCommandButton(3)->setIcon(mImageList.value(QStringLiteral("solidUpArrow")));
    mRevizeRodeziroLabel =
        makeLabel(this, QStringLiteral("RevizeRodeziroLabel"), QStringLiteral("RevizeRodeziro"), 435, 6900, 1185, 195);
    mRevizeRodeziroOptions = makeLabel(this, QStringLiteral("RevizeRodeziroOptions"), {}, 1635, 6900, 615, 195);
    forms::makeHyperlink(mRevizeRodeziroOptions);
    forms::setAutoSize(mRevizeRodeziroOptions, true);
    mRevizeRodeziroLine = new forms::Line(this, 2265, 6990, 5220, 6990, kGrey);
    mRevizeRodeziroLine->setObjectName(QStringLiteral("RevizeRodeziroLine"));
    mQuilloHuntLabel =
        makeLabel(this, QStringLiteral("QuilloHuntLabel"), QStringLiteral("Search"), 5310, 6900, 585, 195);
    mSearchBox = new QLineEdit(this);
    mSearchBox->setObjectName(QStringLiteral("SearchBox"));
    mSearchBox->setFont(forms::tahoma());
    forms::setGeometryTwips(mSearchBox, 5895, 6840, 3075, 315);
    forms::setTag(mSearchBox, QStringLiteral("search"));
    mSearchButton = makeButton(this, QStringLiteral("SearchButton"), {}, 9045, 6840, 315, 315);
    mSearchButton->setIcon(mButtonImageList.value(QStringLiteral("hunt_up")));

    // The reference list.
    mReferenceListView = new forms::ListView(this);
    mReferenceListView->setObjectName(QStringLiteral("ReferenceListView"));
    mReferenceListView->setFont(forms::tahoma());
    forms::setGeometryTwips(mReferenceListView, 90, 7260, 9270, 1605);
    mReferenceListView->setIcons(mImageList);
    // The design's four columns (title, author, date, location); each
    // rebuild captions them for the kind.
    const struct {
        const char* caption;
        int width;
    } columns[] = {{"Title", 3763}, {"Author", 2160}, {"Date", 1500}, {"Location", 1523}};
    for (const auto& c : columns)
        mReferenceListView->addColumn(QString::fromLatin1(c.caption), c.width,
                                      c.width == 3763 ? QStringLiteral("upArrow") : QStringLiteral("noArrow"));

    // The action buttons.
    const struct {
        int index;
        const char* caption;
        const char* tag;
        int left, width;
        const char* tip;
    } buttons[] = {
        {9, "Read/Write a review", "ReviewButton", 1200, 1680, "Updates this reference in the database"},
        {4, "Update", "UpdateButton", 3615, 960, "Updates this reference in the database"},
        {5, "Remove", "RemoveButton", 4680, 960, "Removes this reference from the database"},
        {6, "Insert", "InsertButton", 5760, 960, nullptr},
        {7, "Insert and Close", "InsertAndCloseButton", 6827, 1440, nullptr},
        {8, "Close", "CloseButton", 8400, 960, nullptr},
    };
    for (const auto& b : buttons) {
        auto* button = makeButton(this, QStringLiteral("CommandButton"), QString::fromLatin1(b.caption), b.left, 9015,
                                  b.width, 380, QString::fromLatin1(b.tag));
        if (b.tip)
            button->setToolTip(QString::fromLatin1(b.tip));
        button->setEnabled(b.index == 8);
        mCommandButton.add(b.index, button);
    }
    mCommandButton(9)->setVisible(false);
    // Esc and the automatic answer press Close.
    setCancelButton(mCommandButton(8));

    // The short etched stubs at the left edge: the white line of each pair
    // carries the tag "1".
    const struct {
        forms::ControlArray<forms::Line>* group;
        int whiteY, greyY;
    } stubs[] = {{&mLine2, 180, 165}, {&mLine3, 4770, 4755}, {&mLine4, 7035, 6990}};
    for (const auto& s : stubs) {
        s.group->add(0, new forms::Line(this, -15, s.whiteY, 75, s.whiteY, kWhite));
        forms::setTag((*s.group)(0), QStringLiteral("1"));
        s.group->add(1, new forms::Line(this, -15, s.greyY, 75, s.greyY, kGrey));
    }
    for (auto* group : {&mChooseFormatLine, &mLine2, &mLine3, &mLine4})
        for (const int i : group->indexes())
            (*group)(i)->setObjectName(group->name());
}

void FootnoteForm::Form_Initialize()
{
    Frame f(context(), kModule, "Form_Initialize", {}, this);
    f.run([&] {
        mListViewColumnResizer = std::make_unique<ListViewColumnResizer>(context());
        mListViewColumnResizer->Initialize(mReferenceListView);
    });
}

QWidget* FootnoteForm::GetTag(const QString& tag) const
{
    for (const int i : mCommandButton.indexes())
        if (forms::tag(mCommandButton(i)) == tag)
            return mCommandButton(i);
    for (const int i : mComboBox.indexes())
        if (forms::tag(mComboBox(i)) == tag)
            return mComboBox(i);
    for (const int i : mCheckBox.indexes())
        if (forms::tag(mCheckBox(i)) == tag)
            return mCheckBox(i);
    throw Error(5, QStringLiteral("Invalid procedure call or argument"), QString::fromLatin1(kFormName));
}

namespace {
template <class T>
T* byTag(const FootnoteForm* form, const char* tag)
{
    return static_cast<T*>(form->GetTag(QString::fromLatin1(tag)));
}
}  // namespace

QPushButton* FootnoteForm::HidePreviewFrameButton() const { return byTag<QPushButton>(this, "HidePreviewFrameButton"); }
QPushButton* FootnoteForm::HideReferenceListButton() const
{
    return byTag<QPushButton>(this, "HideReferenceListButton");
}
QPushButton* FootnoteForm::UpdateButton() const { return byTag<QPushButton>(this, "UpdateButton"); }
QPushButton* FootnoteForm::RemoveButton() const { return byTag<QPushButton>(this, "RemoveButton"); }
QPushButton* FootnoteForm::InsertButton() const { return byTag<QPushButton>(this, "InsertButton"); }
QPushButton* FootnoteForm::InsertAndCloseButton() const { return byTag<QPushButton>(this, "InsertAndCloseButton"); }
QPushButton* FootnoteForm::CloseButton() const { return byTag<QPushButton>(this, "CloseButton"); }
void FootnoteForm::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        for (QObject* child : children())
            if (auto* owned = dynamic_cast<forms::PopupForm*>(child);
                owned && owned->isWindow() && owned->isVisible()) {
                owned->reject();
                event->accept();
                return;
            }
    forms::PopupForm::keyPressEvent(event);
}

QComboBox* FootnoteForm::ReferenceTypeComboBox() const { return byTag<QComboBox>(this, "ReferenceTypeComboBox"); }
QComboBox* FootnoteForm::ChooseFormatComboBox() const { return byTag<QComboBox>(this, "ChooseFormatComboBox"); }
QComboBox* FootnoteForm::ChooseOutputTypeComboBox() const { return byTag<QComboBox>(this, "ChooseOutputTypeComboBox"); }

bool FootnoteForm::setAutoSizeCaption(QLabel* label, const QString& caption)
{
    if (label->text() == caption)
        return false;
    forms::setAutoSize(label, false);
    forms::resizeTwips(label, 500, forms::heightTwips(label));
    forms::setCaption(label, caption);
    forms::setAutoSize(label, true);
    // Switching auto-size on sizes the label to the caption it holds.
    forms::setCaption(label, caption);
    return true;
}

void FootnoteForm::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("suppressUpdatePreviewPanes"), suppressUpdatePreviewPanes);
    d(QStringLiteral("suppressReferenceListViewChange"), suppressReferenceListViewChange);
    d(QStringLiteral("mFrameContainer"),
      mFrameContainer ? QStringLiteral("FrameContainer") : QStringLiteral("Nothing"));
    d(QStringLiteral("mReferenceFrameProxy"),
      mReferenceFrameProxy ? QStringLiteral("ReferenceFrameProxy") : QStringLiteral("Nothing"));
    d(QStringLiteral("mRevizeRodeziroOptionsForm"),
      mRevizeRodeziroOptionsForm ? QStringLiteral("RevizeRodeziroOptionsForm") : QStringLiteral("Nothing"));
    d(QStringLiteral("mReferenceControls.Count"), qint32(mReferenceControls.size()));
    d(QStringLiteral("mButtons.Count"), qint32(mButtons.size()));
    d(QStringLiteral("mListViewColumnResizer"),
      mListViewColumnResizer ? QStringLiteral("ListViewColumnResizer") : QStringLiteral("Nothing"));
    d(QStringLiteral("mIsInitializing"), mIsInitializing);
    d(QStringLiteral("mInserted"), mInserted);
    d(QStringLiteral("mRtfBox(0)"), mRtfBox[0] ? QStringLiteral("RTFBoxWrapper") : QStringLiteral("Nothing"));
    d(QStringLiteral("mRtfBox(1)"), mRtfBox[1] ? QStringLiteral("RTFBoxWrapper") : QStringLiteral("Nothing"));
    d(QStringLiteral("calledOnce"), calledOnce);
    d(QStringLiteral("newWords"), newWords.join(QLatin1Char('|')));
}

FootnoteFormSource FootnoteForm::asSource()
{
    // Not an owner: the form's lifetime is the dialog's own (see makeFootnoteForm).
    return [guard = QPointer<FootnoteForm>(this)]() -> IFootnoteFormPtr {
        return guard ? IFootnoteFormPtr(guard.data(), [](IFootnoteForm*) {}) : nullptr;
    };
}

IFootnoteFormPtr makeFootnoteForm(KwRefControllerSource controller, InsertionCollaborators inserters)
{
    // The dialog unloads itself (and is deleted by Qt afterwards): the
    // library's last reference unloads a form still loaded and never
    // deletes it directly.
    auto* form = new FootnoteForm(std::move(controller), std::move(inserters));
    QPointer<FootnoteForm> guard(form);
    return IFootnoteFormPtr(form, [guard](IFootnoteForm*) {
        if (guard && guard->isLoaded())
            guard->Unload();
    });
}

void installFootnoteForm(KwRefControllerSource controller, InsertionCollaborators inserters)
{
    if (!collaborators().footnoteForm)
        collaborators().footnoteForm = [controller = std::move(controller), inserters = std::move(inserters)] {
            return makeFootnoteForm(controller, inserters);
        };
}

}  // namespace quillo::reference
