#pragma once
// The File menu's items that every window of the program offers, with or
// without a document: New, Open and Exit. The document window and the
// window shown when no document is open add them through these, so that the
// two menus open, create and quit the same way.
//
//     QMenu* file = menuBar()->addMenu(tr("&File"));
//     addNewAndOpen(*file, *host, *this);
//     ... the window's own items ...
//     addExit(*file, *host);
class QMenu;
class QWidget;

namespace quillo::host {

class HostApplication;

// "New" adds an empty document; "Open..." asks for a .docx file (over
// `window`) and opens it, telling a file the engine cannot read in a
// message box.
void addNewAndOpen(QMenu& file, HostApplication& host, QWidget& window);
// "Exit" quits the program as Word's Exit does (each document asked first).
void addExit(QMenu& file, HostApplication& host);

}  // namespace quillo::host
