#include "search/form/SearchForm.h"

#include "common/errortrap/rirProtector.h"
#include "common/runtime/CommonLogger.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/ListViewColumnResizer.h"
#include "helpers/ui/LoadedForms.h"
#include "helpers/word/CommonConstants.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "search/Library.h"
#include "search/form/LibraryComboBox.h"
#include "search/form/ParentFormUtilities.h"
#include "search/form/SearchFormPictures.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QRegion>
#include <QPointer>
#include <QTreeWidgetItem>

namespace quillo::search {

namespace form {

namespace {

const Module kModule("SearchForm");

// The term box takes Enter itself (its release starts a search), so that
// the dialog's default button, Add, does not store the selected row. The
// key comes to the box, which has the focus; it passes the key on to its
// line edit without that widget's filters.
class TermBoxEnterFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    forms::setGeometryTwips(label, left, top, width, height);
    return label;
}

}  // namespace

SearchForm::SearchForm(QWidget* parent) : forms::PopupForm(parent)
{
    setObjectName(QString::fromLatin1(reference::kSearchFormName));
    setWindowTitle(QStringLiteral("Search for a reference"));
    // Sizable, a close box, neither minimise nor maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setFont(forms::tahoma());
    setWindowIcon(QIcon(QPixmap::fromImage(buttonFace(QStringLiteral("hunt_up")))));
    resize(forms::twipsSize(kDesignWidth, kDesignHeight));
    buildControls();
}

SearchForm::~SearchForm()
{
    forms::detachEventHooks(this);
    loadedForms(context()).unload(this);
}

void SearchForm::buildControls()
{
    Label1 = makeLabel(this, QStringLiteral("Label(1)"), QStringLiteral("Hunt"), 165, 172, 420, 195);

    SearchBox = new QComboBox(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    SearchBox->setEditable(true);
    forms::makeHistoryBox(SearchBox);
    forms::setGeometryTwips(SearchBox, 600, 112, 2265, 315);
    forms::setText(SearchBox, QStringLiteral("SearchBox"));
    auto* enterFilter = new TermBoxEnterFilter(SearchBox);
    SearchBox->installEventFilter(enterFilter);

    struct Box {
        const char* caption;
        int top;
        int width;
    };
    const Box boxes[] = {
        {"In My RevizeRodeziro", 580, 1815}, {"In Other RevizeRodeziros", 960, 2100}, {"In the", 1350, 735}};
    struct Status {
        int left, top, width, height;
    };
    const Status statuses[] = {{2955, 600, 2655, 255}, {2955, 960, 2655, 255}, {3960, 1290, 1695, 525}};
    QFont bold = forms::tahoma();
    bold.setBold(true);
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(boxes[i].caption), this);
        box->setObjectName(QStringLiteral("SearchCheckBox(%1)").arg(i));
        forms::setGeometryTwips(box, 120, boxes[i].top, boxes[i].width, 255);
        // The forms' font can draw a caption wider than its design box.
        forms::fitCaption(box);
        SearchCheckBox.add(i, box);
        auto* status = makeLabel(this, QStringLiteral("StatusLabel(%1)").arg(i), QString(), statuses[i].left,
                                 statuses[i].top, statuses[i].width, statuses[i].height);
        status->setFont(bold);
        status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A caption keeps its CR LF; the labels one line high show its first
        // line, the catalogue's two-line label wraps into both. The hover
        // tooltip shows the whole caption.
        if (i < 2)
            status->setMask(QRegion(0, 0, QWIDGETSIZE_MAX, status->fontMetrics().height()));
        else
            status->setWordWrap(true);
        StatusLabel.add(i, status);
    }

    LibraryComboBoxControl = new QComboBox(this);
    LibraryComboBoxControl->setObjectName(QStringLiteral("LibraryComboBox"));
    forms::setTag(LibraryComboBoxControl, QStringLiteral("QuilloLibraryComboBox"));
    forms::setGeometryTwips(LibraryComboBoxControl, 900, 1320, 2970, 315);
    mLibraryComboBox = std::make_shared<LibraryComboBox>(LibraryComboBoxControl);

    Label3 = makeLabel(this, QStringLiteral("Label(3)"), QStringLiteral("Search results"), 135, 1725, 1095, 195);

    TakeFocusButton = new QPushButton(QStringLiteral("TakeFocusButton"), this);
    TakeFocusButton->setObjectName(QStringLiteral("TakeFocusButton"));
    TakeFocusButton->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    TakeFocusButton->setAutoDefault(false);
    forms::setGeometryTwips(TakeFocusButton, -20000, 2160, 1455, 375);

    ReferenceListView = new forms::ListView(this);
    ReferenceListView->setObjectName(QStringLiteral("ReferenceListView"));
    forms::setGeometryTwips(ReferenceListView, 120, 2040, 5490, 1050);
    ReferenceListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ReferenceListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ReferenceListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ReferenceListView->setIcons(sortMarkIcons());
    ReferenceListView->addColumn(QStringLiteral("Title"), 1965);
    ReferenceListView->addColumn(QStringLiteral("Author"), 1200);
    ReferenceListView->addColumn(QStringLiteral("Location"), 1230);
    ReferenceListView->addColumn(QStringLiteral("Votes"), 960);

    AddButton = new QPushButton(QStringLiteral("Add"), this);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    forms::setGeometryTwips(AddButton, 3540, 3240, 960, 360);
    AddButton->setEnabled(false);
    AddButton->setDefault(true);

    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);
    forms::setGeometryTwips(CloseButton, 4620, 3240, 960, 360);
    setCancelButton(CloseButton);
    forms::onClick(CloseButton, [this] { CloseButton_Click(); });

    helpLink = makeLabel(this, QStringLiteral("helpLink"), QStringLiteral("help"), 5240, 172, 300, 195);
    forms::makeHyperlink(helpLink);
    forms::fitCaption(helpLink);

    // The Hunt and stop pictures act as buttons: labels showing a face.
    SearchButton = makeLabel(this, QStringLiteral("SearchButton"), QString(), 2955, 105, 900, 315);
    SearchButton->setPixmap(QPixmap::fromImage(buttonFace(QStringLiteral("hunt_up"))));
    StopSearchButton = makeLabel(this, QStringLiteral("StopSearchButton"), QString(), 3960, 105, 900, 315);
    for (QLabel* picture : {SearchButton, StopSearchButton})
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Mouse areas around the two combo boxes: under them in the stacking
    // order, so that moves reach them only around the boxes' rims.
    auto hoverArea = [this](const QString& name, int left, int top, int width, int height, QWidget* above) {
        auto* area = new QWidget(this);
        area->setObjectName(name);
        area->setAttribute(Qt::WA_NoSystemBackground);
        area->setMouseTracking(true);
        forms::setGeometryTwips(area, left, top, width, height);
        area->stackUnder(above);
        return area;
    };
    SearchBoxMouseMoveHack = hoverArea(QStringLiteral("SearchBoxMouseMoveHack"), 540, 0, 2385, 570, SearchBox);
    LibraryComboBoxMouseMoveHack =
        hoverArea(QStringLiteral("LibraryComboBoxMouseMoveHack"), 825, 1230, 3120, 510, LibraryComboBoxControl);
    // The term box's area reaches over the Hunt label's row: keep the label on top.
    Label1->raise();

    // Etched separators; the long one reaches far past any width the dialog takes.
    HuntRowRule = forms::etchedRule(this, -15, 75, 270);
    HuntRowRule->setObjectName(QStringLiteral("Line(2)"));
    ResultsLeftRule = forms::etchedRule(this, -15, 75, 1830);
    ResultsLeftRule->setObjectName(QStringLiteral("Line(4)"));
    ResultsRule = forms::etchedRule(this, 1200, 16315, 1830);
    ResultsRule->setObjectName(QStringLiteral("Line(0)"));

    // The results side's events.
    for (int i = 0; i < 3; ++i)
        forms::onMouseMove(StatusLabel(i), [this, i](int, int, int, int) { StatusLabel_MouseMove(i); });
    StatusLabel.onClick([this](int index) { StatusLabel_Click(index); });
    forms::onItemClick(ReferenceListView, [this](QTreeWidgetItem* item) { ReferenceListView_ItemClick(item); });
    QObject::connect(ReferenceListView, &forms::ListView::columnClick, this,
                     [this](int column) { ReferenceListView_ColumnClick(column); });
    forms::onClick(AddButton, [this] { AddButton_Click(); });
    forms::onMouseDown(StopSearchButton, [this](int, int, int, int) { updateStopButton(false); });
    forms::onMouseUp(StopSearchButton, [this](int, int, int, int) { updateStopButton(true); });

    // Tab order as designed.
    QWidget* const order[] = {SearchBox,
                              SearchCheckBox(0),
                              StatusLabel(0),
                              SearchCheckBox(1),
                              StatusLabel(1),
                              SearchCheckBox(2),
                              LibraryComboBoxControl,
                              StatusLabel(2),
                              TakeFocusButton,
                              ReferenceListView,
                              AddButton,
                              CloseButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connectInputHandlers();
}

// ---- Life cycle ----------------------------------------------------------

ObjectPtr SearchForm::SearchFormInitialize(const reference::IEditorCallbackPtr& callbackToSubformProxy,
                                           float footnoteFormHeight,
                                           const std::shared_ptr<ParentFormUtilities>& utilities)
{
    return trap(context(), kModule, "SearchFormInitialize", {{"footnoteFormHeight", footnoteFormHeight}},
                [&]() -> ObjectPtr {
                    EnsureThisHasOnlyBeenCalledOnce();
                    mLibraryIndex = -1;
                    mUtilities = utilities;
                    mController = makeSearchFormController();
                    QString page = CommonConstants::kSharedDatabasePage;
                    const QString websiteAddress = mUtilities->websiteAddress(page);
                    const ObjectPtr callbackToModel = mUtilities->myRevizeRodeziroStub();
                    mController->Initialize(callbackToSubformProxy, websiteAddress, callbackToModel, mLibraryComboBox);
                    mLibraryIndex = qint16(forms::listIndex(LibraryComboBoxControl));
                    mOldHeight = float(forms::windowHeightTwips(this));
                    setFormSize(forms::windowWidthTwips(this), int(footnoteFormHeight));
                    InitializeReferenceListView();
                    return mController->BuildPublicVersion();
                });
}

void SearchForm::InitializeReferenceListView()
{
    trap(context(), kModule, "InitializeReferenceListView", {}, [&] {
        if (calledOnce)
            return;
        calledOnce = true;
        ReferenceListView->setColumnIconKey(0, QStringLiteral("upArrow"));
        for (int column = 1; column < ReferenceListView->columnCount(); ++column)
            ReferenceListView->setColumnIconKey(column, QStringLiteral("noArrow"));
        mListViewColumnResizer = std::make_unique<ListViewColumnResizer>(context());
        mListViewColumnResizer->Initialize(ReferenceListView);
    });
}

void SearchForm::Initialize(const reference::IEditorCallbackPtr&, const QString&, const QIcon& icon)
{
    // The dialog already has the host's callback from SearchFormInitialize.
    trap(context(), kModule, "Initialize", {}, [&] { CommonUIFunctions::SetFormIcon(context(), this, icon); });
}

void SearchForm::Show(qint16 modal, QWidget* owner)
{
    trap(context(), kModule, "Show", {{"modal", modal}}, [&] {
        forms::stopMouseMoves(this);
        loadedForms(context()).load(this, objectName());
        forms::PopupForm::Show(modal, owner);
    });
}

void SearchForm::ParentWidgetChanged(const ObjectPtr&, const ObjectPtr&, const QString& parentText,
                                     const QString& secondaryText)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, [&] {
        if (!parentWidgetChangedOnce) {
            parentWidgetChangedOnce = true;
            for (int i : {2, 0, 1})
                forms::setCheckValue(SearchCheckBox(i), 1);
        }
        forms::setText(SearchBox, parentText);
        if (!secondaryText.isEmpty())
            SearchButtonClickImpl();
    });
}

void SearchForm::CloseButton_Click()
{
    trap(context(), kModule, "CloseButton_Click", {}, [&] { CloseForm(); });
}

void SearchForm::CloseForm()
{
    trap(context(), kModule, "CloseForm", {}, [&] {
        Log(context(), QStringLiteral("CloseForm"), 1);
        StopSearchButtonClickImpl(-1);
        CloseForm2();
    });
}

void SearchForm::CloseForm2()
{
    trap(context(), kModule, "CloseForm2", {}, [&] {
        if (mController)
            mController->Terminate();
        hide();
    });
}

void SearchForm::Form_QueryUnload(bool& cancel, UnloadMode mode)
{
    const qint32 unloadMode = qint32(mode);
    trap(context(), kModule, "Form_QueryUnload", {{"UnloadMode", unloadMode}}, [&] {
        Log(context(), QStringLiteral("QueryUnload"), 1);
        CloseButton_Click();
        if (mode == UnloadMode::ControlMenu) {
            Log(context(), QStringLiteral("Close cancelled"), 1);
            cancel = true;
        }
    });
}

void SearchForm::Form_Unload(bool&)
{
    trap(context(), kModule, "Form_Unload", {}, [&] {
        mListViewColumnResizer.reset();
        mController.reset();
        mUtilities.reset();
        loadedForms(context()).unload(this);
    });
}

bool SearchForm::Unload() { return forms::PopupForm::Unload(); }

qint32 SearchForm::hwnd() { return forms::handleOf(this); }

QString SearchForm::Name() const { return objectName(); }

qint32 SearchForm::Left() const { return forms::pixelsToTwips(pos().x()); }

qint32 SearchForm::Top() const { return forms::pixelsToTwips(pos().y()); }

void SearchForm::setLeft(qint32 twips) { move(forms::twipsToPixels(twips), pos().y()); }

void SearchForm::setTop(qint32 twips) { move(pos().x(), forms::twipsToPixels(twips)); }

// ---- The result list ------------------------------------------------------

bool SearchForm::isSearchType(const QTreeWidgetItem* item, qint32 SearchType)
{
    if (!item)
        return false;
    const QString tag = tagOf(item);
    const int cut = tag.lastIndexOf(QChar(8));
    return (cut < 0 ? tag : tag.left(cut)) == QString::number(SearchType);
}

void SearchForm::ResetReferenceListView(qint32 SearchType)
{
    trap(context(), kModule, "ResetReferenceListView", {{"SearchType", SearchType}}, [&] {
        if (SearchType == -1) {
            ReferenceListView->clear();
            return;
        }
        const int steps = ReferenceListView->rowCount();
        int p = 1;
        for (int step = 0; step < steps; ++step) {
            if (isSearchType(ReferenceListView->row(p), SearchType))
                mListViewColumnResizer->remove(qint16(p));
            else
                ++p;
        }
    });
}

// ---- Layout ---------------------------------------------------------------

void SearchForm::setFormSize(int widthTwips, int heightTwips)
{
    forms::setWindowSizeTwips(this, widthTwips, heightTwips);
    // Qt holds a hidden window's resize until it is shown; the layout must
    // follow code that sizes the hidden dialog at once.
    if (!isVisible())
        Form_Resize();
}

void SearchForm::resizeEvent(QResizeEvent* event)
{
    forms::PopupForm::resizeEvent(event);
    Form_Resize();
}

void SearchForm::Form_Resize()
{
    trap(context(), kModule, "Form_Resize", {}, [&] {
        // The window system's frame, once shown, may differ from the one
        // the style assumed while hidden: a change of the frame alone is no
        // change of the layout, or the first drag would move the buttons
        // by the difference.
        const int frameHeight = forms::windowHeightTwips(this) - forms::scaleHeightTwips(this);
        if (laidOut && frameHeight != mFrameHeight)
            mOldHeight += float(frameHeight - mFrameHeight);
        mFrameHeight = frameHeight;
        laidOut = true;
        resizeFormX();
        resizeFormY();
    });
}

void SearchForm::resizeFormX()
{
    const int d = forms::widthTwips(ReferenceListView);
    const int listLeft = forms::leftTwips(ReferenceListView);
    const int rightEdge = forms::windowWidthTwips(this) - 2 * listLeft;
    const int gap = forms::leftTwips(CloseButton) - forms::leftTwips(AddButton);
    forms::resizeTwips(ReferenceListView, rightEdge - listLeft, forms::heightTwips(ReferenceListView));
    const int change = forms::widthTwips(ReferenceListView) - d;
    for (int i : StatusLabel.indexes())
        forms::resizeTwips(StatusLabel(i), forms::widthTwips(StatusLabel(i)) + change,
                           forms::heightTwips(StatusLabel(i)));
    forms::moveTwips(CloseButton, rightEdge - forms::widthTwips(CloseButton), forms::topTwips(CloseButton));
    forms::moveTwips(AddButton, forms::leftTwips(CloseButton) - gap, forms::topTwips(AddButton));
}

void SearchForm::resizeFormY()
{
    const int height = forms::windowHeightTwips(this);
    const int offset = height - int(mOldHeight);
    if (offset != 0) {
        forms::moveTwips(AddButton, forms::leftTwips(AddButton), forms::topTwips(AddButton) + offset);
        forms::moveTwips(CloseButton, forms::leftTwips(CloseButton), forms::topTwips(CloseButton) + offset);
        forms::resizeTwips(ReferenceListView, forms::widthTwips(ReferenceListView),
                           forms::heightTwips(ReferenceListView) + offset);
    }
    mOldHeight = float(height);
}

}  // namespace form

// ---- GlobalConstants --------------------------------------------------------

namespace GlobalConstants {

namespace {

struct SearchFormHolder {
    QPointer<form::SearchForm> mSearchForm;
};

SearchFormHolder& searchFormHolder() { return context().state<SearchFormHolder>(); }

}  // namespace

form::SearchForm* SearchForm()
{
    SearchFormHolder& h = searchFormHolder();
    if (!h.mSearchForm || !h.mSearchForm->isLoaded())
        h.mSearchForm = new form::SearchForm;
    return h.mSearchForm.data();
}

form::SearchForm* existingSearchForm()
{
    SearchFormHolder& h = searchFormHolder();
    return h.mSearchForm && h.mSearchForm->isLoaded() ? h.mSearchForm.data() : nullptr;
}

void Terminate()
{
    SearchFormHolder& h = searchFormHolder();
    // The dialog counts as loaded from its creation: unload it even when
    // it was never shown.
    if (h.mSearchForm && h.mSearchForm->isLoaded())
        h.mSearchForm->Unload();
    loadedForms(context()).unloadAll();
    h.mSearchForm.clear();
    forgetSearchForm();
}

}  // namespace GlobalConstants

}  // namespace quillo::search
