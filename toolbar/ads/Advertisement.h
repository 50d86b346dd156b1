#pragma once
// Advertisement: one entry of the toolbar's rotating advertisement slot. It
// holds one picture, takes its schedule, filter, display time and web
// address from its settings line, and keeps a back buffer in which the
// picture is already drawn over the toolbar's background.
//
//     auto ad = std::make_shared<Advertisement>();
//     if (ad->Initialize(picture, line, vb::Date())) {       // false: drop it
//         ad->InitBackBuffer(background, left, top, width, height);
//         if (ad->visible()) gdi::bitBlt(target, 0, 0, width, height, ad->hdc(), 0, 0, gdi::SRCCOPY);
//     }
//
// The settings line, split at every "$" (fields after the seventh ignored):
//
//     2008/01/01$2099/01/01$D1$x$FormatType=MLA~Style=$10000$https://www.quillopaper.com/offer.cfm
//     start      end        rule   filter              ms    web address
//
// The dates are year first whatever the locale; the rule and the filter are
// read as AdvertisementSchedule.h says. The field-name line (first field
// exactly "StartDate") and a line without "$" give the default settings:
// 5000 ms, the product's web address, no filter, no date test. The line may
// end in the NUL and the spaces the package reader leaves; the NUL that ends
// a web address is dropped. Every address gets the query parameter
// "emailAddress" with the machine setting "email", unencoded (the browser
// call encodes the query): before the first "#" when there is no "?",
// right after the first "?" (followed by "&") when there is one.
//
// Errors, through the toolbar library's error-trapping frame, each step of
// the settings failing on its own: a dated line of fewer than seven fields
// (9), a date that is no date (13: the advertisement is left out), a
// display time that is no number (13: the display time stays 0), a picture
// over 32767 pixels (6); a filter word without "=" (9: not visible). When
// the frame goes on past a failure in a later field, that member stays
// empty or 0 and the advertisement is used.
//
// A click opens the address only when it is a web address (see
// opensInBrowser); anything else is logged and nothing opens.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Picture.h"
#include "toolbar/interfaces/IAdvertisement.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace quillo::toolbar {

class Advertisement : public Object, public IAdvertisement, public ModuleVariables {
public:
    Advertisement() = default;
    // Deletes the back buffer and logs "Advertisement Terminated".
    ~Advertisement() override;
    Advertisement(const Advertisement&) = delete;
    Advertisement& operator=(const Advertisement&) = delete;

    // Takes the settings line for today's date. True when the advertisement
    // is to be used: it then holds `image` and its pixel size. On false it
    // keeps nothing.
    bool Initialize(const std::shared_ptr<Picture>& image, const QString& settings, DateValue currentDate);
    // Makes the back buffer: the width × height block at (left, top) of
    // `hdc` with the picture centred over it, its pure-blue pixels leaving
    // the background showing. A second call replaces the buffer.
    void InitBackBuffer(gdi::Handle hdc, qint16 left, qint16 top, qint16 width, qint16 height);
    // The setting names of the filter words, one per word (an empty word
    // gives an empty name); empty without a filter.
    StringArray listenKeys();
    qint32 width() const { return mWidth; }
    qint32 height() const { return mHeight; }
    // Whether every filter word passes against the settings' current values
    // (the active document's, the user's, the machine's); the first word
    // that fails ends the test.
    bool visible() override;
    gdi::Handle hdc() override { return mHdc; }
    // Opens the web address in the browser through a new HTTP client.
    void ClickOnAd() override;
    qint32 Duration() override { return mDuration; }

    // The address a click opens and the filter, as the settings gave them.
    const QString& website() const { return mWebsite; }
    const QString& filter() const { return mFilter; }

    // Whether a click may hand `address` to the browser: an http or https
    // address (its scheme in either case, with or without a port), or one
    // without a scheme that is no local path (the browser call puts "http://"
    // before it; "example.org:8080/a" is a host and its port). An address of
    // another scheme ("file:", "ftp://", "javascript:") and a local path
    // (absolute, or beginning "c:\") are refused: the address comes from a
    // package file and a click opens a web page.
    static bool opensInBrowser(const QString& address);
    // The address a click hands to the browser, its scheme in small letters
    // ("HTTP://a.org:8080/x" gives "http://a.org:8080/x"), or an empty text
    // when it opens nothing.
    static QString browserAddress(const QString& address);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // A memory context compatible with `srcHdc` in `destHdc`, holding a new
    // width × height bitmap (the bitmap it displaced in mOldHandle) with the
    // block at (left, top) of `srcHdc` copied in.
    void CopyDC(gdi::Handle& destHdc, gdi::Handle srcHdc, qint16 left, qint16 top, qint16 width, qint16 height);
    void DeleteMyDC();
    bool InitializeBasedOnSettings(const QString& settings, DateValue currentDate);
    static DateValue convertDate(const QString& dateStr);
    QString addEmailParameterToWebsite(const QString& website);
    QString getEmail();

    gdi::Handle mHdc = 0;
    gdi::Handle mOldHandle = 0;
    QString mFilter{};
    qint32 mDuration = 0;
    QString mWebsite{};
    qint16 mWidth = 0;
    qint16 mHeight = 0;
    std::shared_ptr<Picture> mPic;
};

}  // namespace quillo::toolbar
