// The author template's object: its options, the separator rows they make,
// the clone onto the editor template and the small helpers of the class.
// The single-name parser is in OutputTemplateAuthorNameParser.cpp.
#include "references/template/OutputTemplateAuthor.h"

#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "references/template/Library.h"
#include "references/template/OutputTemplateYear.h"
#include "services/string/KwString.h"

namespace quillo::template_ {

using reference::AnthologyCompiler;
using reference::AnthologyEditor;
using reference::MAX_ANTHOLOGY;

namespace {

const Module kModule("OutputTemplateAuthor");

const QString kSource = QStringLiteral("OutputTemplateAuthor");

// The engine's highest item: 0 to 5 the names, 6 the final name, 7 et al.,
// 8 the role tag.
constexpr int kMaxItem = 8;
constexpr int kFinalNameItem = 6;
constexpr int kEtAlItem = 7;
constexpr int kRoleTagItem = 8;

// The six separator strings Reset builds from the options.
struct AuthorSeparators {
    QString ANDSP, ANDSC, ANDS2, ANDS3, ETASP, EDSEP;
};

// The row of name item i (0 to 6), normal or shortened: entry 0 before it
// when it comes first, entry k when item i + k is the next non-blank one,
// the last entry when none follows.
// The et-al separator after one name written without a comma inside it (a
// surname alone, a name in natural order): no comma, as every edition writes
// "Charon et al." and "Jacob Smith et al." beside "Quirk, Randolph, et al.".
QString etAlAfterUninvertedName(const QString& separator)
{
    if (!separator.startsWith(QLatin1Char(',')))
        return separator;
    const QString rest = separator.mid(1);
    return rest.startsWith(QLatin1Char(' ')) ? rest : QLatin1Char(' ') + rest;
}

QStringList nameRow(int i, bool shortened, const AuthorSeparators& s)
{
    const QString& beforeFinal = i == 0 ? (shortened ? s.ANDSC : s.ANDS2) : (shortened ? s.ANDS3 : s.ANDSP);
    QStringList row;
    row.reserve(kMaxItem + 2 - i);
    row << (i == kFinalNameItem ? (shortened ? s.ANDS3 : s.ANDSP) : QString());
    for (int next = i + 1; next <= kMaxItem; ++next) {
        if (next < kFinalNameItem)
            row << QStringLiteral(", ");
        else if (next == kFinalNameItem)
            row << beforeFinal;
        else if (next == kEtAlItem)
            row << (i == 0 && shortened ? etAlAfterUninvertedName(s.ETASP) : s.ETASP);
        else
            row << s.EDSEP;
    }
    row << QString();
    return row;
}

}  // namespace

OutputTemplateAuthor::OutputTemplateAuthor() : mContext(&context()) {}
OutputTemplateAuthor::~OutputTemplateAuthor() = default;

OutputTemplate& OutputTemplateAuthor::outputTemplate()
{
    if (!mOutputTemplate)
        throw Error::objectNotSet(kSource);
    return *mOutputTemplate;
}

const OutputTemplate& OutputTemplateAuthor::outputTemplate() const
{
    if (!mOutputTemplate)
        throw Error::objectNotSet(kSource);
    return *mOutputTemplate;
}

void OutputTemplateAuthor::Initialize(IFormattedStringPtr formattedStr)
{
    Frame f(ctx(), kModule, "Initialize", {}, this);
    f.run([&] {
        // The role-word lists are constants of the class. The year template
        // is used for its year test only: never initialised.
        mYearTemplate = std::make_shared<OutputTemplateYear>();
        mOutputTemplate = std::make_unique<OutputTemplate>();
        mOutputTemplate->Initialize(std::move(formattedStr));
        ClearAuthors();
    });
}

void OutputTemplateAuthor::Reset(const reference::AuthorTemplateOptions& o)
{
    Frame f(ctx(), kModule, "Reset",
            {{"editorTags", o.editorTags},
             {"andSeparator", o.andSeparator},
             {"etAlSeparator", o.etAlSeparator},
             {"editorSeparator", o.editorSeparator}},
            this);
    // One step: a failure (bad editor tags) leaves what was set before it.
    f.run([&] {
        kwstring::Main2& strings = kwstring::instanceFor(ctx());
        mSupportAnonAndPseudoAuthors = o.supportAnonAndPseudoAuthors;

        mEditorTagsSingular.fill(QString());
        mEditorTagsPlural.fill(QString());
        const QStringList tags = o.editorTags.split(QLatin1Char(','));
        for (int i = 0; i < MAX_ANTHOLOGY; ++i) {
            if (i >= tags.size())
                throw Error(
                    9, QStringLiteral("The editor tags \"%1\" need three tags separated by commas.").arg(o.editorTags),
                    kSource);
            // Checked here, so that Reset itself reports it and stops.
            if (!tags[i].contains(QLatin1Char('.')))
                throw Error(5, QStringLiteral("The role tag \"%1\" has no period.").arg(tags[i]), kSource);
            mEditorTagsSingular[size_t(i)] = generateTag(tags[i], false);
            mEditorTagsPlural[size_t(i)] = generateTag(tags[i], true);
        }

        mSupportsSeparateSeriesVolumeEditor = o.supportsSeparateSeriesVolumeEditor;
        if (o.andSeparator.isEmpty())
            mAndSeparator = QStringLiteral(" ");
        else if (strings.startsWith(o.andSeparator, QStringLiteral(" ")))
            mAndSeparator = o.andSeparator;
        else
            mAndSeparator = QLatin1Char(' ') + o.andSeparator + QLatin1Char(' ');

        mReverseFirstOnFootnote = o.ReverseFirstOnFootnote;
        mReverseSecondaryAuthors = o.reverseSecondaryAuthors;
        mReversedAuthorUsesComma = o.reversedAuthorUsesComma;
        mNumAuthorsToTriggerEtAl = o.numAuthorsToTriggerEtAl;
        mNumAuthorsToTriggerEtAlCitation = o.numAuthorsToTriggerEtAlCitation;
        mNumAuthorsToTriggerEtAlMinimalString = o.numAuthorsToTriggerEtAlMinimalString;
        mNumAuthorsInEtAl = o.numAuthorsInEtAl;
        mNumAuthorsInEtAlMinimalString = o.numAuthorsInEtAlMinimalString;
        mEtAlInReferenceList = o.etAlInReferenceList;
        mInitialsOnly = o.initialsOnly;
        mInitialsUsePeriods = o.initialsUsePeriods;
        mForceAndBetweenGroupAuthors = o.forceAndBetweenGroupAuthors;
        mTwoAuthorsInCitationIsOnlyCaseHaveNoComma = o.twoAuthorsInCitationIsOnlyCaseHaveNoComma;
        mReferenceListNamesBeyond = o.referenceListNamesBeyond;
        mReferenceListNamesInEtAl = o.referenceListNamesInEtAl;
        mEllipsisBeyondSevenNames = o.ellipsisBeyondSevenNames;

        AuthorSeparators s;
        s.ANDSP = QLatin1Char(',') + mAndSeparator;
        s.ANDSC = mAndSeparator;
        s.ANDS2 = o.twoAuthorsIsOnlyCaseHaveNoComma ? s.ANDSC : s.ANDSP;
        s.ANDS3 =
            (o.twoAuthorsIsOnlyCaseHaveNoComma || o.twoAuthorsInCitationIsOnlyCaseHaveNoComma) ? s.ANDSP : s.ANDSC;
        mEtAlSeparator = o.etAlSeparator;
        mEditorSeparator = o.editorSeparator;
        s.ETASP = mEtAlSeparator;
        s.EDSEP = mEditorSeparator;

        outputTemplate().Reset(kMaxItem);
        mFirstNameRows = {nameRow(0, false, s), nameRow(0, true, s)};
        installFirstNameRows();
        for (qint16 i = 1; i <= kFinalNameItem; ++i)
            Add(i, true, nameRow(i, false, s) + nameRow(i, true, s));
        Add(kEtAlItem, false, {QString(), s.EDSEP, QString()});
        Add(kRoleTagItem, false, {s.EDSEP, QString()});
    });
}

void OutputTemplateAuthor::CloneForEditorsNotReversed(const ObjectPtr& target, bool twoEditorsIsOnlyCaseHaveNoComma)
{
    Frame f(ctx(), kModule, "CloneForEditorsNotReversed",
            {{"twoEditorsIsOnlyCaseHaveNoComma", twoEditorsIsOnlyCaseHaveNoComma}}, this);
    f.run([&] {
        if (!target)
            throw Error::objectNotSet(kSource);
        auto editors = requiredAs<reference::IOutputTemplateAuthor>(
            target, CastErrors::alike(CastError::NotSupported, kSource, "Reset"));
        editors->Reset({
            .supportAnonAndPseudoAuthors = mSupportAnonAndPseudoAuthors,
            .editorTags = getEditorTags(),
            .andSeparator = mAndSeparator,
            .twoAuthorsIsOnlyCaseHaveNoComma = twoEditorsIsOnlyCaseHaveNoComma,
            .twoAuthorsInCitationIsOnlyCaseHaveNoComma = mTwoAuthorsInCitationIsOnlyCaseHaveNoComma,
            .ReverseFirstOnFootnote = false,
            .reverseSecondaryAuthors = false,
            .reversedAuthorUsesComma = mReversedAuthorUsesComma,
            .numAuthorsToTriggerEtAl = 99,
            .numAuthorsToTriggerEtAlCitation = mNumAuthorsToTriggerEtAlCitation,
            .numAuthorsToTriggerEtAlMinimalString = mNumAuthorsToTriggerEtAlMinimalString,
            .numAuthorsInEtAl = mNumAuthorsInEtAl,
            .numAuthorsInEtAlMinimalString = mNumAuthorsInEtAlMinimalString,
            .etAlInReferenceList = false,
            .etAlSeparator = mEtAlSeparator,
            .editorSeparator = mEditorSeparator,
            .initialsOnly = mInitialsOnly,
            .initialsUsePeriods = mInitialsUsePeriods,
            .forceAndBetweenGroupAuthors = mForceAndBetweenGroupAuthors,
            .supportsSeparateSeriesVolumeEditor = mSupportsSeparateSeriesVolumeEditor,
        });
    });
}

QString OutputTemplateAuthor::getEditorTags()
{
    return trap(ctx(), kModule, "getEditorTags", {}, this, [&] {
        return mEditorTagsSingular[AnthologyCompiler] + QLatin1Char(',') + mEditorTagsSingular[AnthologyEditor] +
               QLatin1Char(',') + mEditorTagsSingular[reference::AnthologyTranslator];
    });
}

// ---- Public fields ----

bool OutputTemplateAuthor::supportsSeparateSeriesVolumeEditor() const
{
    return trap(ctx(), kModule, "supportsSeparateSeriesVolumeEditor", {}, this,
                [&] { return mSupportsSeparateSeriesVolumeEditor; });
}

void OutputTemplateAuthor::setSupportsSeparateSeriesVolumeEditor(bool value)
{
    trap(ctx(), kModule, "supportsSeparateSeriesVolumeEditor", {{"value", value}}, this,
         [&] { mSupportsSeparateSeriesVolumeEditor = value; });
}

QString OutputTemplateAuthor::Pseudoname() const
{
    return trap(ctx(), kModule, "Pseudoname", {}, this, [&] { return mPseudoname; });
}

void OutputTemplateAuthor::setPseudoname(const QString& value)
{
    trap(ctx(), kModule, "Pseudoname", {{"value", value}}, this, [&] { mPseudoname = value; });
}

qint16 OutputTemplateAuthor::AuthorType() const
{
    return trap(ctx(), kModule, "AuthorType", {}, this, [&] { return mAuthorType; });
}

void OutputTemplateAuthor::setAuthorType(qint16 value)
{
    trap(ctx(), kModule, "AuthorType", {{"value", value}}, this, [&] { mAuthorType = value; });
}

bool OutputTemplateAuthor::LastNameFirstForAuthor1() const
{
    return trap(ctx(), kModule, "LastNameFirstForAuthor1", {}, this, [&] { return mLastNameFirstForAuthor1; });
}

void OutputTemplateAuthor::setLastNameFirstForAuthor1(bool value)
{
    trap(ctx(), kModule, "LastNameFirstForAuthor1", {{"value", value}}, this,
         [&] { mLastNameFirstForAuthor1 = value; });
}

bool OutputTemplateAuthor::ReverseFirstOnFootnote() const
{
    return trap(ctx(), kModule, "ReverseFirstOnFootnote", {}, this, [&] { return mReverseFirstOnFootnote; });
}

void OutputTemplateAuthor::setReverseFirstOnFootnote(bool value)
{
    trap(ctx(), kModule, "ReverseFirstOnFootnote", {{"value", value}}, this, [&] {
        const bool changed = mReverseFirstOnFootnote != value;
        mReverseFirstOnFootnote = value;
        if (changed && !mFirstNameRows[0].isEmpty())
            installFirstNameRows();
    });
}

bool OutputTemplateAuthor::MoreThanSevenAuthors() const
{
    return trap(ctx(), kModule, "MoreThanSevenAuthors", {}, this, [&] { return mMoreThanSevenAuthors; });
}

void OutputTemplateAuthor::setMoreThanSevenAuthors(bool value)
{
    trap(ctx(), kModule, "MoreThanSevenAuthors", {{"value", value}}, this, [&] { mMoreThanSevenAuthors = value; });
}

bool OutputTemplateAuthor::HasSeparateSeriesVolumeEditor() const
{
    return trap(ctx(), kModule, "HasSeparateSeriesVolumeEditor", {}, this,
                [&] { return mHasSeparateSeriesVolumeEditor; });
}

void OutputTemplateAuthor::setHasSeparateSeriesVolumeEditor(bool value)
{
    trap(ctx(), kModule, "HasSeparateSeriesVolumeEditor", {{"value", value}}, this, [&] {
        mHasSeparateSeriesVolumeEditor = value;
        if (value)
            mAnthologies[AnthologyEditor] = true;
    });
}

// ---- Helpers ----

QList<bool> OutputTemplateAuthor::checkingArray(bool shortenedVersion)
{
    // The two lists are made once and handed out shared: nothing here can
    // fail, so no frame.
    auto make = [](bool shortened) {
        QList<bool> flags(kMaxItem + 1, false);
        for (int i = 0; i <= kFinalNameItem; ++i)
            flags[i] = shortened;
        return flags;
    };
    static const QList<bool> kPlain = make(false);
    static const QList<bool> kShortened = make(true);
    return shortenedVersion ? kShortened : kPlain;
}

void OutputTemplateAuthor::ClearAuthors()
{
    // Slots that exist are emptied in place, which frees and cannot fail;
    // only making them runs under the frame.
    if (mAuthors.hasStorage() && mAuthors.uBound() == kMaxAuthorIndex) {
        // Field by field: a slot that is empty already costs a test each.
        for (AuthorRecord& record : mAuthors) {
            record.first.clear();
            record.last.clear();
            record.postFix.clear();
        }
        mAnthologies.fill(false);
        return;
    }
    trap(ctx(), kModule, "ClearAuthors", {}, this, [&] {
        // The slots are emptied in place once they exist.
        if (!mAuthors.hasStorage() || mAuthors.uBound() != kMaxAuthorIndex)
            mAuthors.reDim(0, kMaxAuthorIndex);
        for (AuthorRecord& record : mAuthors)
            record = AuthorRecord{};
        mAnthologies.fill(false);
    });
}

bool OutputTemplateAuthor::isEmptyArrayAuthor(const AuthorArray& testArray)
{
    return trap(ctx(), kModule, "isEmptyArrayAuthor", {}, this, [&] { return !testArray.hasStorage(); });
}

void OutputTemplateAuthor::setResidue(const QString& value)
{
    trap(ctx(), kModule, "residue", {{"value", value}}, this, [&] {
        if (mResidue.isEmpty())
            mResidue = value;
    });
}

void OutputTemplateAuthor::installFirstNameRows()
{
    // Two names joined after a first name written in natural order take no
    // comma ("Lucien Febvre and Henri-Jean Martin"); only a reversed first
    // name is followed by one ("Febvre, Lucien, and Henri-Jean Martin").
    // A bibliography entry always reverses its first name, a note only when
    // ReverseFirstOnFootnote is set, so the note's row follows that flag.
    // Rows: bibliography, note, shortened bibliography, shortened note.
    QStringList noteRow = mFirstNameRows[0];
    if (!mReverseFirstOnFootnote) {
        noteRow[kFinalNameItem] = mAndSeparator;
        noteRow[kEtAlItem] = etAlAfterUninvertedName(mEtAlSeparator);
    }
    Add(0, true, mFirstNameRows[0] + noteRow + mFirstNameRows[1] + mFirstNameRows[1]);
}

void OutputTemplateAuthor::Add(qint16 Index, bool isChecking, const QStringList& separators)
{
    Frame f(ctx(), kModule, "Add", {{"Index", Index}, {"isChecking", isChecking}}, this);
    f.run([&] { outputTemplate().Add(Index, false, isChecking, separators); });
}

QString OutputTemplateAuthor::generateTag(const QString& templ, bool isPlural)
{
    return trap(ctx(), kModule, "generateTag", {{"template", templ}, {"isPlural", isPlural}}, this, [&]() -> QString {
        if (!isPlural)
            return templ;
        const qsizetype period = templ.indexOf(QLatin1Char('.'));
        if (period < 0)
            throw Error(5, QStringLiteral("The role tag \"%1\" has no period.").arg(templ), kSource);
        if (period == 0 || templ.at(period - 1) == QLatin1Char('s'))
            return templ;
        return templ.left(period) + QLatin1Char('s') + templ.mid(period);
    });
}

// The two comparisons cannot fail: no frame.
qint32 OutputTemplateAuthor::Min(qint32 a, qint32 b) { return b < a ? b : a; }

qint32 OutputTemplateAuthor::max(qint32 a, qint32 b) { return b > a ? b : a; }

// ---- State ----

AuthorRecord& OutputTemplateAuthor::slot(qint16 index)
{
    if (!mAuthors.hasStorage() || index < 0 || index > kMaxAuthorIndex)
        throw Error::subscriptOutOfRange(kSource);
    return mAuthors(index);
}

const AuthorRecord& OutputTemplateAuthor::author(int index) const
{
    if (!mAuthors.hasStorage() || index < 0 || index > kMaxAuthorIndex)
        throw Error::subscriptOutOfRange(kSource);
    return mAuthors(index);
}

bool OutputTemplateAuthor::anthology(AnthologyEnum role) const
{
    if (role < 0 || role >= MAX_ANTHOLOGY)
        throw Error::subscriptOutOfRange(kSource);
    return mAnthologies[size_t(role)];
}

void OutputTemplateAuthor::dumpModuleVariables(DumpVariables& d) const
{
    if (mAuthors.hasStorage()) {
        for (qint32 i = mAuthors.lBound(); i <= mAuthors.uBound(); ++i) {
            const QString name = QStringLiteral("mAuthors(%1)").arg(i);
            d(name + QStringLiteral(".first"), mAuthors(i).first);
            d(name + QStringLiteral(".last"), mAuthors(i).last);
            d(name + QStringLiteral(".postFix"), mAuthors(i).postFix);
        }
    }
    d(QStringLiteral("mNumAuthors"), mNumAuthors);
    for (size_t i = 0; i < mAnthologies.size(); ++i)
        d(QStringLiteral("mAnthologies(%1)").arg(i), mAnthologies[i]);
    d(QStringLiteral("mHasSeparateSeriesVolumeEditor"), mHasSeparateSeriesVolumeEditor);
    d(QStringLiteral("AuthorType"), mAuthorType);
    d(QStringLiteral("Pseudoname"), mPseudoname);
    d(QStringLiteral("LastNameFirstForAuthor1"), mLastNameFirstForAuthor1);
    d(QStringLiteral("MoreThanSevenAuthors"), mMoreThanSevenAuthors);
    d(QStringLiteral("mSupportAnonAndPseudoAuthors"), mSupportAnonAndPseudoAuthors);
    for (size_t i = 0; i < mEditorTagsSingular.size(); ++i)
        d(QStringLiteral("mEditorTagsSingular(%1)").arg(i), mEditorTagsSingular[i]);
    for (size_t i = 0; i < mEditorTagsPlural.size(); ++i)
        d(QStringLiteral("mEditorTagsPlural(%1)").arg(i), mEditorTagsPlural[i]);
    d(QStringLiteral("mAndSeparator"), mAndSeparator);
    d(QStringLiteral("mTwoAuthorsInCitationIsOnlyCaseHaveNoComma"), mTwoAuthorsInCitationIsOnlyCaseHaveNoComma);
    d(QStringLiteral("ReverseFirstOnFootnote"), mReverseFirstOnFootnote);
    d(QStringLiteral("mReverseSecondaryAuthors"), mReverseSecondaryAuthors);
    d(QStringLiteral("mReversedAuthorUsesComma"), mReversedAuthorUsesComma);
    d(QStringLiteral("mNumAuthorsToTriggerEtAl"), mNumAuthorsToTriggerEtAl);
    d(QStringLiteral("mNumAuthorsToTriggerEtAlCitation"), mNumAuthorsToTriggerEtAlCitation);
    d(QStringLiteral("mNumAuthorsToTriggerEtAlMinimalString"), mNumAuthorsToTriggerEtAlMinimalString);
    d(QStringLiteral("mNumAuthorsInEtAl"), mNumAuthorsInEtAl);
    d(QStringLiteral("mNumAuthorsInEtAlMinimalString"), mNumAuthorsInEtAlMinimalString);
    d(QStringLiteral("mEtAlInReferenceList"), mEtAlInReferenceList);
    d(QStringLiteral("mEtAlSeparator"), mEtAlSeparator);
    d(QStringLiteral("mEditorSeparator"), mEditorSeparator);
    d(QStringLiteral("mInitialsOnly"), mInitialsOnly);
    d(QStringLiteral("mInitialsUsePeriods"), mInitialsUsePeriods);
    d(QStringLiteral("mForceAndBetweenGroupAuthors"), mForceAndBetweenGroupAuthors);
    d(QStringLiteral("supportsSeparateSeriesVolumeEditor"), mSupportsSeparateSeriesVolumeEditor);
    d(QStringLiteral("mEditorTokens"), mEditorTokens);
    d(QStringLiteral("mCompStrings"), mCompStrings);
    d(QStringLiteral("mEditorStrings"), mEditorStrings);
    d(QStringLiteral("mTranslatorStrings"), mTranslatorStrings);
    d(QStringLiteral("mParsedAnEtAl"), mParsedAnEtAl);
    d(QStringLiteral("mResidue"), mResidue);
    d(QStringLiteral("mPreviousStr"), mPreviousStr);
    d(QStringLiteral("mYearTemplate"),
      mYearTemplate ? QStringLiteral("OutputTemplateYear") : QStringLiteral("Nothing"));
    d(QStringLiteral("partialLastNames"), partialLastNames ? partialLastNames->Count() : 0);
}

}  // namespace quillo::template_
