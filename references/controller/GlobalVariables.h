#pragma once
// GlobalVariables: the reference library's module-wide state and its start
// and end. It holds the one live controller (the library's installed
// controller, record/Controller.h), the product object, the reference form
// (made on first use, hidden), and the CRC-32 the reference keys are made
// with: the standard CRC-32 (reflected polynomial 0xEDB88320, register preset
// to all ones, result complemented; the CRC of zlib and PNG), read as a
// signed 32-bit number.
//
//     GlobalVariables::globalInitialize(word, properties, productInfo);   // at library start
//     GlobalVariables::controller()->HandleCreateDocument();
//     GlobalVariables::Crc32(QByteArray("123456789"));   // -873187034 (0xCBF43926)
//     GlobalVariables::globalTerminate();                 // at the end, once
//
// Everything lives in the library's context. Crc32 fills the table itself
// when the library start has not yet, so a checksum is never taken over an
// empty table. The whole buffer is covered, whatever its length.
#include "platform/automation/Object.h"
#include "references/controller/IFootnoteForm.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace quillo::host {
class HostApplication;
}

namespace quillo::reference {
class KwRefController;
}

namespace quillo::reference::GlobalVariables {

inline constexpr quint32 kCrc32Polynomial = 0xEDB88320u;

// Fills the 256-entry table: entry i is i shifted right eight times, XOR-ed
// with the polynomial after each shift that dropped a 1 bit.
void InitializeCRC32Tables();
// The CRC-32 of every byte of `buffer`, as a signed integer (0 for no bytes).
qint32 Crc32(const QByteArray& buffer);

// The live controller; null before globalInitialize and after globalTerminate
// (or while the installed controller is a test's own).
std::shared_ptr<KwRefController> controller();
// The product object handed to globalInitialize (the glue's product
// information: productName, toCaption, QuilloXRayEnabled, WebsiteAddress).
ObjectPtr productObject();
// The product's display name and caption, read from the product object on
// every call; error 91 without one.
QString productName();
QString toCaption();

// The reference form, created hidden on the first call (error 429 while no
// form is installed, Collaborators.h).
IFootnoteFormPtr FootnoteForm();
// Whether the library holds a reference form now (without creating one).
bool hasFootnoteForm();

// True when `str`, after its leading blanks (U+0020 only), starts with a
// carriage return (character 13).
bool isCR(const QString& str);

// Library start: the CRC table, the settings store, the product object, a
// new controller, then Word (error 12345 "word cannot be nothing" without
// one, after the controller exists).
void globalInitialize(host::HostApplication* word, const ObjectPtr& theProperties, const ObjectPtr& product);
// A fresh controller, made before the old one is released (whose closing
// synchronisation then runs), then its Initialize.
void globalReInitialize();
// Library end: unloads the library's forms, releases the form, the
// controller and the product object, then ends the settings store and Word
// access of the library.
void globalTerminate();

}  // namespace quillo::reference::GlobalVariables
