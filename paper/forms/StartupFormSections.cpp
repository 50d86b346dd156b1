// Step 2 of the start-up dialog: the section check boxes of the chosen
// style, their defaults per paper type, dependent sections, the references
// box captioned per citation option, and the editing hints of the sections.
//
// Every style gets a borderless frame of its own the first time it is
// chosen ("generatedFrame0", "generatedFrame1", ...). All section boxes of
// all frames form one control array `Check`; a frame's tag text names its
// range of indices as "first<char 8>last". Element 0 is the template that
// waits in the never-shown `SectionFrame` until the first frame takes it.
#include "paper/forms/StartupForm.h"

#include "common/errortrap/rirProtector.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/Error.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>
#include <QSignalBlocker>

namespace quillo::paper {

namespace {

const Module kModule("StartupForm");

// The template box's size, in twips.
constexpr int kCheckWidth = 1875;
constexpr int kCheckHeight = 375;

// The grid of a frame, in pixels: six rows to a column.
constexpr int kRowsPerColumn = 6;
constexpr int kRowPitch = 24;
constexpr int kColumnPitch = 150;
constexpr int kDependentIndent = 18;

// Where every generated frame sits on the dialog, in twips (top 114, left
// 5.6, 300.75 x 107 points).
constexpr int kFrameLeft = 112;
constexpr int kFrameTop = 2280;
constexpr int kFrameWidth = 6015;
constexpr int kFrameHeight = 2140;

const char* const kTag = "tag";

// Section kinds: the first character of a section instruction.
constexpr QChar kDependent = QLatin1Char('1');
constexpr QChar kReference = QLatin1Char('2');
constexpr QChar kHidden = QLatin1Char('3');

// Rows and pitches of a frame's grid, in pixels.
struct Grid {
    int rows = kRowsPerColumn;
    int rowPitch = kRowPitch;
    int columnPitch = kColumnPitch;
};

// The grid is filled column by column, six rows to a column, rows 24 and
// columns 150 pixels apart. A list too long for that to fit the frame (19
// sections would put a fourth column at 450 pixels in a frame 401 pixels
// wide) gets as many columns as boxes fit across the frame, spread evenly,
// and the rows it then needs, closer together: every box stays inside the
// frame, where the user can see and reach it.
Grid gridFor(int visibleCount, QSize frame, int boxWidth)
{
    Grid grid;
    const int columns = (visibleCount + grid.rows - 1) / grid.rows;
    if (columns <= 1 || (columns - 1) * grid.columnPitch + boxWidth <= frame.width())
        return grid;
    const int used = std::min(columns, std::max(1, frame.width() / boxWidth));
    grid.columnPitch = frame.width() / used;
    grid.rows = std::max(kRowsPerColumn, (visibleCount + used - 1) / used);
    grid.rowPitch = std::min(kRowPitch, frame.height() / grid.rows);
    return grid;
}

}  // namespace

void StartupForm::buildSectionControls()
{
    mSectionFrame = new QFrame(this);
    mSectionFrame->setObjectName(QStringLiteral("SectionFrame"));
    mSectionFrame->setFrameShape(QFrame::NoFrame);
    mSectionFrame->setGeometry(forms::twipsRect(105, 2295, kFrameWidth, kFrameHeight));
    mSectionFrame->hide();
    auto* check0 = new QCheckBox(QStringLiteral("Check"), mSectionFrame);
    check0->setObjectName(QStringLiteral("Check"));
    check0->setGeometry(forms::twipsRect(0, 0, kCheckWidth, kCheckHeight));
    Check.add(0, check0);
    Check.onClick([this](int index) { Check_Click(index); });
}

QFrame* StartupForm::createFrame(int uboundCheckBoxes)
{
    Frame f(paper::context(), kModule, "createFrame", {{"uboundCheckBoxes", uboundCheckBoxes}}, this);
    QFrame* frame = nullptr;
    f.run([&] {
        frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("generatedFrame") + QString::number(uniqueNameGenerator));
        ++uniqueNameGenerator;
        frame->setFrameShape(QFrame::NoFrame);
        frame->setGeometry(forms::twipsRect(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight));
        frame->hide();
        const bool templateTaken = Check(0)->parentWidget() != mSectionFrame;
        const int first = templateTaken ? Check.uBound() + 1 : 0;
        const int last = first + uboundCheckBoxes;
        frame->setProperty(kTag, QString::number(first) + QChar(8) + QString::number(last));
    });
    return frame;
}

void StartupForm::InitializeActiveFrame(const QString& key, int uboundCheckBoxes)
{
    Frame f(paper::context(), kModule, "InitializeActiveFrame", {{"key", key}, {"uboundCheckBoxes", uboundCheckBoxes}},
            this);
    f.run([&] {
        if (!sectionFrames.contains(key))
            sectionFrames.insert(key, createFrame(uboundCheckBoxes));
    }) &&
        f.run([&] { mActiveFrame = sectionFrames.value(key); }) && f.run([&] {
            for (QFrame* frame : std::as_const(sectionFrames))
                frame->hide();
            mActiveFrame->show();
        });
}

std::pair<int, int> StartupForm::frameRange(const QWidget* frame)
{
    if (!frame)
        throw Error::objectNotSet();
    const QString tag = frame->property(kTag).toString();
    const qsizetype split = tag.indexOf(QChar(8));
    QString first = split < 0 ? tag : tag.left(split);
    while (!first.isEmpty() && first.back().unicode() < 33)
        first.chop(1);
    return {first.toInt(), split < 0 ? first.toInt() - 1 : tag.mid(split + 1).trimmed().toInt()};
}

int StartupForm::SectionIndex(int index) const { return frameRange(mActiveFrame).first + index; }

QCheckBox* StartupForm::SectionCheckBox(int index) const { return Check(SectionIndex(index)); }

void StartupForm::createActiveCheckboxTemplate(int index)
{
    Frame f(paper::context(), kModule, "createActiveCheckboxTemplate", {{"index", index}}, this);
    f.run([&] {
        const int target = SectionIndex(index);
        if (Check.contains(target))
            return;
        // A copy of the template's settings; it shows once its frame is filled.
        QCheckBox* model = Check(0);
        auto* box = new QCheckBox(model->text(), mActiveFrame);
        box->setObjectName(model->objectName());
        box->setFont(model->font());
        box->resize(model->size());
        box->hide();
        Check.add(target, box);
    });
}

void StartupForm::populateSectionsFrame(const StringArray& buildingInstructions)
{
    Frame f(paper::context(), kModule, "populateSectionsFrame", {}, this);
    const qint32 n = buildingInstructions.hasStorage() ? qint32(buildingInstructions.size()) : 0;
    std::shared_ptr<Dictionary> editingLookup;
    f.run([&] {
        mEditingHints = n > 0 ? StringArray(0, n - 1) : StringArray();
        editingLookup = initEditingLookup();
    });
    mReferenceCheckBox = nullptr;
    int visibleCount = 0;
    int visibleTotal = 0;
    for (qint32 i = 0; i < n; ++i)
        if (!buildingInstructions(buildingInstructions.lBound() + i).startsWith(kHidden))
            ++visibleTotal;
    const QSize templateSize = Check(0)->size();
    const Grid grid = mActiveFrame ? gridFor(visibleTotal, mActiveFrame->size(), templateSize.width()) : Grid();
    QWidget* previous = mCitationOption[2];
    for (qint32 i = 0; i < n; ++i) {
        f.run([&] {
            createActiveCheckboxTemplate(i);
            QCheckBox* box = SectionCheckBox(i);
            int leftIndex = 0;
            bool visible = true;
            const QString instruction = buildingInstructions(buildingInstructions.lBound() + i);
            const QChar kind = instruction.isEmpty() ? QLatin1Char('0') : instruction.front();
            QString caption = instruction.mid(1);
            if (editingLookup->Exists(caption))
                mEditingHints(i) = editingLookup->Item(caption).toString();
            if (kind == kReference) {
                mReferenceCaptions = StringArray::fromList(caption.split(QChar(8)));
                mReferenceCheckBox = box;
                caption = currentReferenceCaption();
            } else if (kind == kDependent) {
                leftIndex = kDependentIndent;
                if (!dependentControls.hasStorage())
                    dependentControls.reDim(i, i);
                else
                    dependentControls.reDimPreserve(dependentControls.lBound(), i);
                dependentControls(i) = true;
            } else if (kind == kHidden) {
                visible = false;
            }
            if (box->parentWidget() != mActiveFrame)
                box->setParent(mActiveFrame);
            if (visible) {
                const int column = visibleCount / grid.rows;
                const int row = visibleCount % grid.rows;
                const int indent = leftIndex;
                leftIndex += column * grid.columnPitch;
                const int top = row * grid.rowPitch;
                forms::moveTwips(box, forms::pixelsToTwips(leftIndex), forms::pixelsToTwips(top));
                // A box ends where the next column or row begins, and
                // inside the frame.
                box->resize(std::min(templateSize.width(), grid.columnPitch - indent),
                            std::min({templateSize.height(), grid.rowPitch, mActiveFrame->height() - top}));
                ++visibleCount;
            }
            box->setVisible(visible);
            box->setText(caption);
            // The boxes take the tab order in section order, after step 1.
            if (visible) {
                QWidget::setTabOrder(previous, box);
                previous = box;
            }
        });
    }
}

QString StartupForm::currentReferenceCaption() const
{
    for (int i = 0; i < 3; ++i)
        if (mCitationOption[i]->isChecked())
            return mReferenceCaptions(i);
    return {};
}

void StartupForm::CitationOption_Click(int index)
{
    Frame f(paper::context(), kModule, "CitationOption_Click", {{"index", index}}, this);
    f.run([&] {
        if (index < 0 || index >= 3)
            return;
        // Selecting the option runs this handler again through its Click.
        if (!mCitationOption[index]->isChecked()) {
            forms::setValue(mCitationOption[index], true);
            return;
        }
        if (mReferenceCheckBox)
            mReferenceCheckBox->setText(mReferenceCaptions(index));
    });
}

void StartupForm::setCtrlDefaults(const Array<qint16>& indices, int setting, Array<qint16>& isChecked) const
{
    Frame f(paper::context(), kModule, "setCtrlDefaults", {{"setting", setting}}, this);
    f.run([&] {
        if (!indices.hasStorage() || indices.isEmpty())
            return;
        const auto [first, last] = frameRange(mActiveFrame);
        for (qint32 i = indices.lBound(); i <= indices.uBound(); ++i) {
            const int k = indices(i);
            // An index the style's list does not have names no box of this frame.
            if (k < 0 || first + k > last)
                continue;
            isChecked(SectionIndex(k)) = qint16(setting);
        }
    });
}

void StartupForm::SetDefaultSettings()
{
    Frame f(paper::context(), kModule, "SetDefaultSettings", {}, this);
    const qint16 paperType = PaperTypeAsEnum();
    const int standard = paperType == 1 || paperType == 2 ? 1 : 0;
    const int journal = paperType == 3 ? 1 : 0;
    Array<qint16> isChecked;
    f.run([&] { isChecked = Array<qint16>(0, Check.uBound()); }) && f.run([&] {
        if (!mActiveFrame)
            return;
        setCtrlDefaults(defaultAlwaysOn, 1, isChecked);
        setCtrlDefaults(defaultPostgrad, standard, isChecked);
        setCtrlDefaults(defaultPro, journal, isChecked);
    }) &&
        f.run([&] {
            // Every box of every frame: other styles' boxes are cleared too.
            for (int i : Check.indexes())
                forms::setValue(Check(i), isChecked(i) != 0);
        }) &&
        f.run([&] { ToggleDependentWidgets(); }) &&
        // The title-page fields of the selected paper type.
        f.run([&] { setTitleFrame(); });
}

void StartupForm::Check_Click(int index)
{
    Frame f(paper::context(), kModule, "Check_Click", {{"Index", index}}, this);
    f.run([&] { ToggleDependentWidgets(); });
}

void StartupForm::ToggleDependentWidgets()
{
    Frame f(paper::context(), kModule, "ToggleDependentWidgets", {}, this);
    f.run([&] {
        if (!dependentControls.hasStorage() || !mActiveFrame)
            return;
        for (qint32 i = dependentControls.lBound(); i <= dependentControls.uBound(); ++i) {
            // A dependent first section has nothing to hang on and stays enabled.
            if (dependentControls(i) && i > 0)
                SectionCheckBox(i)->setEnabled(SectionCheckBox(i - 1)->isChecked());
        }
    });
}

Array<bool> StartupForm::sectionValues() const
{
    Frame f(paper::context(), kModule, "sectionValues", {}, this);
    Array<bool> values;
    f.run([&] {
        const auto [first, last] = frameRange(mActiveFrame);
        if (last < first) {
            values = Array<bool>::fromList({});
            return;
        }
        values = Array<bool>(0, last - first);
        for (int k = 0; k <= last - first; ++k) {
            const QCheckBox* box = Check(first + k);
            // The box's own Enabled flag, whatever its parents are.
            values(k) = box->isChecked() && !box->testAttribute(Qt::WA_Disabled);
        }
    });
    return values;
}

QList<QFrame*> StartupForm::sectionFrameList() const { return sectionFrames.values(); }

void StartupForm::discardSectionFrames()
{
    // The template goes back to its hidden frame before the frames go.
    QCheckBox* check0 = Check(0);
    {
        const QSignalBlocker blocker(check0);
        check0->setParent(mSectionFrame);
        check0->setGeometry(forms::twipsRect(0, 0, kCheckWidth, kCheckHeight));
        check0->setText(QStringLiteral("Check"));
        check0->setChecked(false);
        check0->setEnabled(true);
        check0->show();
    }
    mActiveFrame = nullptr;
    mReferenceCheckBox = nullptr;
    for (QFrame* frame : std::as_const(sectionFrames))
        delete frame;
    sectionFrames.clear();
    uniqueNameGenerator = 0;
    dependentControls.erase();
    mReferenceCaptions.erase();
}

namespace {

// The editing-hint table's nineteen entries, in their order.
void addEditingHints(Dictionary& lookup)
{
    const auto add = [&](const char* caption, const QString& hint) { lookup.Add(QString::fromUtf8(caption), hint); };
    add("Abstract",
        QStringLiteral("With the abstract, keep it concise and specific. It should be a comprehensive summary of the "
                       "entire paper. Readers should read your abstract and know the exact focus of your paper."));
    add("Acknowledgements",
        QStringLiteral("Students typically include an acknowledgement section for longer papers, major projects, "
                       "theses and dissertations. It is a good idea to include one as a tribute to those who helped "
                       "you finish the paper. It makes the other members of your team feel special and appreciated."));
    add("Approval",
        QStringLiteral("You can usually find a sample approval page in the research section of your school\u2019s "
                       "website. An approval page is typically only required for a thesis or dissertation."));
    add("Appendix",
        QStringLiteral("Some students wonder whether to include information in a table (or figure) or in an appendix. "
                       "A general rule of thumb is to put the information in a table or figure if you think readers "
                       "would benefit from seeing the information as they read that section of your paper. If the "
                       "information is important, but not necessary for understanding your discussion, you can "
                       "probably include it in an appendix."));
    add("Author Note",
        QStringLiteral("One of the main reasons for including an author note is to let readers know of any potential "
                       "conflict of interest. The readers can then weigh your research findings in light of your "
                       "affiliations."));
    add("Biography",
        QStringLiteral("Including a biography is good way of \"locating\" your paper. Readers will better understand "
                       "where you are coming from and as a result will be in a better position to understand your "
                       "discussion. Make sure that you include information that will help readers understand what "
                       "has shaped your perspective."));
    add("Editorial Method",
        QStringLiteral("Use this section to discuss the approach (i.e. your editorial method) you used to write the "
                       "paper if your dissertation or thesis requires it."));
    add("Epigraph",
        QStringLiteral("Your epigraph can be a quote that prepares the reader for what will follow in your paper, or "
                       "it can be something that helps the reader understand you and what is important to you."));
    add("Footnotes",
        QStringLiteral("When doing a thesis or dissertation, check with your university to see if they want the "
                       "footnotes to appear within the text or near the end of your paper."));
    add("Glossary",
        QStringLiteral("Make sure that, in your definitions, you use words that others can easily understand."));
    add("Illustrations",
        QStringLiteral("Make sure that all of your illustrations are necessary. If they do not support and strengthen "
                       "your discussion, then they are unnecessary. Only use illustrations that are simple and easy "
                       "to understand. Be sure to include appropriate explanations as to the importance of an "
                       "illustration in the paragraph(s) preceding it. If you use abbreviations in an illustration, "
                       "make sure that you include a legend at the bottom of the illustration that spells out the "
                       "abbreviations. If you copy an illustration from another source, be sure to cite the other "
                       "source."));
    add("Introduction",
        QStringLiteral("One of the best things you can do before writing the body of your paper is develop an outline "
                       "of what you will write. What are the main points that you want to cover? Making an outline "
                       "ahead of time will help you to stay focused on the intent of the paper. As you write your "
                       "paper, make sure you cite authors when you write about their ideas. Many students simply "
                       "summarize what others have said. Feel free to interact critically with other sources and to "
                       "contrast sources with each other. It is in this rigorous integration of external sources that "
                       "you will sometimes discover novel insights."));
    add("List of Abbreviations",
        QStringLiteral("The first time you use an abbreviation in the main body of your paper, make sure that you "
                       "spell out the full version with the abbreviation in parentheses. Here is an example to show "
                       "what I mean: \u201CInternational Business Machines (IBM) is an innovative company.\u201D If "
                       "you do not use an abbreviation beyond its first occurrence, do not use that abbreviation or "
                       "list it in this Abbreviations section."));
    add("List of Figures",
        QStringLiteral("Make sure that all of your figures are necessary. If they do not support and strengthen your "
                       "discussion, then they are unnecessary. Only use figures that are simple and easy to "
                       "understand. Be sure to include appropriate explanations as to the importance of a figure in "
                       "the paragraph(s) preceding a figure. If you use abbreviations in a figure, make sure that you "
                       "include a legend at the bottom of the figure that spells out the abbreviations. If you copy a "
                       "figure from another source, be sure to cite the other source."));
    add("List of Tables",
        QStringLiteral(
            "With table headings, it is important to use nouns that accurately describe the table. For "
            "example, the heading, \u201CA Summary of the Research Data,\u201D is better than, "
            "\u201CSummarizing the Data.\u201D Notice that the first heading uses the noun \u201CSummary\u201D "
            "and clarifies that the data is \u201CResearch Data.\u201D In addition, when you use a table in "
            "your paper, make sure that you explain the significant parts in the section prior to the "
            "table. A table always requires accompanying commentary to connect the table with your "
            "discussion."));
    add("Preface",
        QStringLiteral("With the preface, keep it concise and specific. It should be a comprehensive summary of the "
                       "entire paper. Readers should read your preface and know the exact focus of your paper. The "
                       "preface is often the first (and sometimes the last) part of your paper that someone will read, "
                       "so make sure it is accurate and interesting."));
    add("Tables",
        QStringLiteral("A table always appears at the end of the paragraph in which you first mention a table."));
    add("Title Page",
        QStringLiteral("Your instructor or your school may have special guidelines for title pages. If you are not "
                       "sure, check with your instructor to see if there is a preferred format."));
    add("Table of Contents",
        QStringLiteral("Those who read your paper will often go to the Table of Contents first. The headings you use "
                       "should clearly communicate the content in each section in a way that captures "
                       "peoples\u2019 attention. When you use subheadings, remember that you must always have at "
                       "least two subheadings."));
}

}  // namespace

std::shared_ptr<Dictionary> StartupForm::initEditingLookup()
{
    Frame f(paper::context(), kModule, "initEditingLookup");
    auto lookup = std::make_shared<Dictionary>(Dictionary::BinaryCompare);
    f.run([&] { addEditingHints(*lookup); });
    return lookup;
}

}  // namespace quillo::paper
