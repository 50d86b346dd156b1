#pragma once
// IMultiVolTemplate: the multi-part work template as the reference record,
// the multi-part work editor form and the citation template reach it. It
// holds one statement about the larger work a book belongs to, either a
// multi-volume statement ("Vol. 2 of The Age of Reason, edited by K.
// Editor", "4 vols.") or a series statement ("Studies in History, ed. K.
// Editor, vol. 12"), renders it in the style's form and reads typed text
// back into its eight fields.
//
//     auto multiVol = partTemplate<kMultiVolTemplateCode>(*settings, errors);
//     QString typed = QStringLiteral("Vol. 2 of The History of England, edited by K. Editor");
//     multiVol->Parse(typed);              // IsMultiVol, Volume "2", title, author; typed is now ""
//     multiVol->toString(false);           // "Vol. 2 of The History of England, edited by K. Editor"
//     multiVol->secondaryOutput();         // "Multi-vol."
//
// The style's Reset (IOutputTemplateMultiVol) takes two option arrays of six
// flags each, one for the series form and one for the multi-volume form:
// element 0 the title, 1 the editor (or compiler), 2 the volume, 3 the
// number, 4 the count of volumes, 5 the year. A style with no series flag
// set renders every statement in the multi-volume form; one with no
// multi-volume flag set reads every typed statement as a series.
//
// The option properties and every rendering need a Reset first: before it,
// and for an option array shorter than six, they fail with the subscript
// error 9 through the error-trapping layer.
#include "platform/automation/Variant.h"
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/PartTemplates.h"

#include <QString>

namespace quillo::reference {

// Of the part template's members: Parse reads a typed statement (an
// optional backspace and "Multi-vol." or "Series" after it overrides the
// form the parsers chose) and leaves in str "" after a multi-volume
// statement and the stored title after a series statement; previousStr is
// not used. toString without arguments is the note form; shortenedVersion
// changes nothing.
class IMultiVolTemplate : public IPartTemplate, public IOutputTemplateMultiVol {
public:
    // The statement: read and written by the editor form as they stand.
    virtual bool IsMultiVol() const = 0;  // multi-volume (true) or series statement
    virtual void setIsMultiVol(bool value) = 0;
    virtual bool isCompiler() const = 0;  // the series' author is a compiler ("comp.")
    virtual void setIsCompiler(bool value) = 0;
    virtual QString Volume() const = 0;
    virtual void setVolume(const QString& value) = 0;
    virtual QString Number() const = 0;  // a book or part number
    virtual void setNumber(const QString& value) = 0;
    virtual QString title() const = 0;  // of the multi-volume work or the series
    virtual void setTitle(const QString& value) = 0;
    virtual QString author() const = 0;  // editor or author of the work, or the series' editor
    virtual void setAuthor(const QString& value) = 0;
    virtual QString Vols() const = 0;  // the count of volumes of the whole work ("4")
    virtual void setVols(const QString& value) = 0;
    virtual QString Year() const = 0;  // "1990", "1990-95", or "1990-" for a work in progress
    virtual void setYear(const QString& value) = 0;

    // Copies of the style's two option arrays; changing them changes nothing.
    virtual Array<bool> SupportSeriesOptions() = 0;
    virtual Array<bool> SupportMultiVolumeOptions() = 0;
    // Multi-volume option 5: the count of volumes may stand beside volume,
    // number, title and author (and the year is written).
    virtual bool SupportConcurrentVolsAndTextBoxes() = 0;
    // Whether the style has a series form, and a multi-volume form.
    virtual bool IsSeriesSupported() = 0;
    virtual bool IsMultiVolSupported() = 0;

    // Sets Volume to str and returns the bibliography form as plain text:
    // a citation's volume carried into the reference's multi-part work.
    virtual QString toMergedString(const QString& str) = 0;
    // The flag stored beside the rendered field: "Multi-vol." or "Series".
    virtual QString secondaryOutput() = 0;
    // A roman numeral in arabic digits ("xiv" gives "14", and roman becomes
    // "XIV"); "" and numbers come back unchanged, and so does any other text
    // ("4a", "1-3"). The letters are not validated: every smaller letter
    // before a larger one subtracts and repetitions add ("IIII" 4, "IM" 999,
    // "VX" 5).
    virtual QString RomanToArabic(QString& roman) = 0;
};

}  // namespace quillo::reference
