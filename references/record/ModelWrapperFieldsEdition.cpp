// The record's field properties for the publication facts: a book's edition
// or reprint statement, chapter or excerpt, multi-part work, place and
// publisher; a reference work's edition; a periodical's number, series and
// volume. Writes that normalise go through the controller's own part
// template of the field type and store its bibliography form (a reprint
// statement excepted, stored as typed); reads that render go through the
// current style's template.
#include "references/Library.h"
#include "references/interfaces/IEditionTemplate.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/IPublisherTemplate.h"
#include "references/interfaces/ISeriesTemplate.h"
#include "references/record/ModelWrapper.h"
#include "references/record/RecordTemplates.h"
#include "services/string/KwString.h"

namespace quillo::reference {

using record::controllerTemplate;
using record::currentTemplate;

namespace {

const Module kModule("ModelWrapper");

// Field types of the part templates.
constexpr qint16 kPublisherType = 4;
constexpr qint16 kEditionType = 7;
constexpr qint16 kMultiPartType = 9;
constexpr qint16 kSeriesType = 10;

// Book slots.
constexpr qint16 kBookEditionSlot = 13;
constexpr qint16 kSubWorkKindSlot = 15;
constexpr qint16 kMultiPartKindSlot = 16;
constexpr qint16 kMultiPartWorkSlot = 17;
constexpr qint16 kPlaceSlot = 18;
constexpr qint16 kPublisherSlot = 19;
// Reference-work slots.
constexpr qint16 kEditionNumberSlot = 14;
constexpr qint16 kEditionYearSlot = 15;
constexpr qint16 kByNumberOptionSlot = 16;
constexpr qint16 kByYearOptionSlot = 17;
// Periodical slots.
constexpr qint16 kNumberSlot = 17;
constexpr qint16 kSeriesSlot = 18;
constexpr qint16 kVolumeSlot = 19;

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kChapter = QStringLiteral("Chapter title");
const QString kExcerpt = QStringLiteral("Excerpt from");
const QString kMultiVol = QStringLiteral("Multi-vol.");
const QString kSeries = QStringLiteral("Series");

// Parses a text with the controller's template of a field type and answers
// its bibliography form.
QString normalised(const RecordController& controller, qint16 whichType, const QString& val)
{
    auto part = controllerTemplate<IPartTemplate>(controller, whichType, "Parse");
    QString text = val;
    part->Parse(text);
    return part->toString(false);
}

}  // namespace

// ---- Book edition or reprint (slot 13) -----------------------------------------

bool ModelWrapper::isNumberedOrNamedEdition(QString& edition)
{
    return trap(context(), kModule, "isNumberedOrNamedEdition[Get]", {}, this, [&] {
        QString text = value(kBookEditionSlot);
        if (text.isEmpty())
            return false;
        auto template_ = currentTemplate<IEditionTemplate>(mController, kEditionType, "NumberedOrNamedEdition");
        template_->Parse(text);
        const bool result = template_->fields().NumberedOrNamedEdition;
        edition = template_->toString(false);
        return result;
    });
}

void ModelWrapper::ReprintFormatted(IFormattedString& formattedString)
{
    trap(context(), kModule, "ReprintFormatted", {}, this, [&] {
        QString text = value(kBookEditionSlot);
        if (text.isEmpty())
            return;
        auto template_ = currentTemplate<IEditionTemplate>(mController, kEditionType, "NumberedOrNamedEdition");
        template_->Parse(text);
        if (template_->fields().NumberedOrNamedEdition)
            return;
        template_->ToFormattedString(formattedString, false);
    });
}

QString ModelWrapper::Reprint()
{
    return trap(context(), kModule, "Reprint[Get]", {}, this, [&] {
        QString edition;
        return isNumberedOrNamedEdition(edition) ? QString() : edition;
    });
}

QString ModelWrapper::OriginalYear()
{
    return trap(context(), kModule, "OriginalYear[Get]", {}, this, [&] {
        QString text = value(kBookEditionSlot);
        if (text.isEmpty())
            return QString();
        auto template_ = currentTemplate<IEditionTemplate>(mController, kEditionType, "NumberedOrNamedEdition");
        template_->Parse(text);
        return template_->fields().NumberedOrNamedEdition ? QString() : template_->fields().Year;
    });
}

QString ModelWrapper::EditionBook()
{
    return trap(context(), kModule, "EditionBook[Get]", {}, this, [&] {
        QString edition;
        return isNumberedOrNamedEdition(edition) ? edition : QString();
    });
}

void ModelWrapper::setEditionBook(const QString& val)
{
    // Edition and reprint statements share the slot; the template tells them
    // apart on reading. An edition statement is stored in the controller's
    // words ("2nd" as "2nd ed."), which read back as the same statement. A
    // reprint or original-publication statement is stored as typed, spaces
    // trimmed: the controller writes it year first ("1925, London: Egerton"),
    // which the parser would read back with the year inside the place.
    trap(context(), kModule, "EditionBook[Let]", {{"val", val}}, this, [&] {
        auto edition = controllerTemplate<IEditionTemplate>(mController, kEditionType, "Parse");
        QString text = val;
        edition->Parse(text);
        if (edition->fields().NumberedOrNamedEdition)
            setValue(kBookEditionSlot, edition->toString(false));
        else
            setValue(kBookEditionSlot, kwstring::instanceFor(context()).trimSpaces(val));
    });
}

// ---- Reference-work edition (slots 14 to 17) ------------------------------------

QString ModelWrapper::EditionReference()
{
    return trap(context(), kModule, "EditionReference[Get]", {}, this, [&] {
        QString text = value(isEditionType() ? kEditionNumberSlot : kEditionYearSlot);
        return parseCommon(kEditionType, text);
    });
}

void ModelWrapper::setEditionReference(const QString& val)
{
    trap(context(), kModule, "EditionReference[Let]", {{"val", val}}, this, [&] {
        if (isEditionType()) {
            // Only the number the edition template finds.
            auto edition = controllerTemplate<IEditionTemplate>(mController, kEditionType, "NumEdition");
            QString text = val;
            edition->Parse(text);
            setValue(kEditionNumberSlot, edition->fields().NumEdition);
            setValue(kEditionYearSlot, QString());
        } else {
            setValue(kEditionNumberSlot, QString());
            setValue(kEditionYearSlot, val);
        }
    });
}

bool ModelWrapper::isEditionType() const { return slotFlag("isEditionType[Get]", kByNumberOptionSlot); }

void ModelWrapper::setIsEditionType(bool val)
{
    trap(context(), kModule, "isEditionType[Let]", {{"val", val}}, this, [&] {
        setValue(kByNumberOptionSlot, val ? kTrue : kFalse);
        setValue(kByYearOptionSlot, val ? kFalse : kTrue);
    });
}

// ---- Chapter or excerpt, multi-part work (book slots 15 to 17) -----------------

bool ModelWrapper::isChapter() const
{
    return trap(context(), kModule, "isChapter[Get]", {}, this, [&] { return value(kSubWorkKindSlot) == kChapter; });
}

void ModelWrapper::setIsChapter(bool val)
{
    trap(context(), kModule, "isChapter[Let]", {{"val", val}}, this,
         [&] { setValue(kSubWorkKindSlot, val ? kChapter : kExcerpt); });
}

bool ModelWrapper::IsMultiVol() const
{
    return trap(context(), kModule, "IsMultiVol[Get]", {}, this, [&] { return MultiPartComboBox() == kMultiVol; });
}

void ModelWrapper::setIsMultiVol(bool value)
{
    trap(context(), kModule, "IsMultiVol[Let]", {{"value", value}}, this,
         [&] { setMultiPartComboBox(value ? kMultiVol : kSeries); });
}

QString ModelWrapper::MultiPartComboBox() const { return slotText("MultiPartComboBox[Get]", kMultiPartKindSlot); }
void ModelWrapper::setMultiPartComboBox(const QString& val)
{
    setSlotText("MultiPartComboBox[Let]", kMultiPartKindSlot, val);
}

QString ModelWrapper::MultiPartWork()
{
    return trap(context(), kModule, "MultiPartWork[Get]", {}, this, [&] {
        QString text = value(kMultiPartWorkSlot);
        return parseCommon(kMultiPartType, text);
    });
}

void ModelWrapper::setMultiPartWork(const QString& val)
{
    trap(context(), kModule, "MultiPartWork[Let]", {{"val", val}}, this, [&] {
        auto multiPart = controllerTemplate<IMultiVolTemplate>(mController, kMultiPartType, "secondaryOutput");
        QString text = val;
        multiPart->Parse(text);
        setValue(kMultiPartWorkSlot, multiPart->toString(false));
        // A series leaves its title behind: the kind is stored with it.
        if (!text.isEmpty())
            setValue(kMultiPartKindSlot, multiPart->secondaryOutput());
    });
}

// ---- Place and publisher (book slots 18 and 19) ---------------------------------

QString ModelWrapper::Place()
{
    return trap(context(), kModule, "Place[Get]", {}, this, [&] {
        auto publisher = currentTemplate<IPublisherTemplate>(mController, kPublisherType, "Place");
        const QString place = value(kPlaceSlot);
        return publisher->Place(place, value(kPublisherSlot));
    });
}

void ModelWrapper::setPlace(const QString& val) { setSlotText("Place[Let]", kPlaceSlot, val); }

QString ModelWrapper::Publisher()
{
    return trap(context(), kModule, "Publisher[Get]", {}, this, [&] {
        QString text = value(kPublisherSlot);
        return parseCommon(kPublisherType, text);
    });
}

void ModelWrapper::setPublisher(const QString& val)
{
    trap(context(), kModule, "Publisher[Let]", {{"val", val}}, this,
         [&] { setValue(kPublisherSlot, normalised(mController, kPublisherType, val)); });
}

// ---- Periodical number, series and volume (slots 17 to 19) ----------------------

QString ModelWrapper::Number() const { return slotText("Number[Get]", kNumberSlot); }
void ModelWrapper::setNumber(const QString& val) { setSlotText("Number[Let]", kNumberSlot, val); }

QString ModelWrapper::Series()
{
    return trap(context(), kModule, "Series[Get]", {}, this, [&] {
        // Only a journal's series is a series designation.
        if (!isJournal())
            return value(kSeriesSlot);
        QString text = value(kSeriesSlot);
        return parseCommon(kSeriesType, text);
    });
}

void ModelWrapper::setSeries(const QString& val)
{
    trap(context(), kModule, "Series[Let]", {{"val", val}}, this,
         [&] { setValue(kSeriesSlot, isJournal() ? normalised(mController, kSeriesType, val) : val); });
}

QString ModelWrapper::Volume() const { return slotText("Volume[Get]", kVolumeSlot); }
void ModelWrapper::setVolume(const QString& val) { setSlotText("Volume[Let]", kVolumeSlot, val); }

}  // namespace quillo::reference
