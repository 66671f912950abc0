// The current document's files: opening an image file into it, saving it in the chosen format,
// the save prompt that protects a changed document, and closing it. The names and the step count
// live in the document state; the main window shows them in its title.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

// "Öffnen": the save prompt, then the open dialog on DefaultFile, then OpenDocument.
void OpenDocumentFile(HWND owner);
// Opens the document's sourceName as the new document (PDF, BMP or DIB, by its extension). On
// failure the message is shown and there is no document. Either way the window is fitted to
// what it shows, at the normal zoom.
void OpenDocument();

// Writes the complete document image to targetName: in the format its extension names, else in
// the format chosen in the save dialog. On success the document takes that name and step 0; on
// failure the message is shown and the document stays as it was. TRUE when written, and when
// there is no complete image to write.
BOOL SaveDocument();
// The name a scan's image is shown under until it is saved: "SCANNED.PDF", in the current folder.
std::string ScannedDocumentName();

// "Speichern": SaveDocument under the document's name. When the program gave it that name (a
// scan's) and a file of the name exists, that file is not the user's to lose unasked: the question
// before it is overwritten, and "Nein" leads to "Speichern unter".
void SaveDocumentFile(HWND owner);
// "Speichern unter": the save dialog for a new name, the question before an existing file is
// overwritten, then SaveDocument.
void SaveDocumentAs(HWND owner);
// The save prompt, before anything replaces or drops a changed document. Yes saves it under a
// name from the save dialog. FALSE when the caller must give up its action: the prompt or the
// dialog was cancelled, or the document could not be saved.
BOOL ConfirmSave(HWND owner);

// Drops the document: its image is closed (a temporary file goes with it) and the overview
// forgets its picture. With redraw the window shows that there is no document.
void CloseDocument(BOOL redraw);

// Before the document image is shown: when the screen shows fewer colours than the image holds,
// the question whether it should be shown adapted (No stops showing it); then its display
// cache is built. Nothing while ShowFullView is off. owner is the window whose command made the
// image: it owns the question (unless the operation's watch box is still shown) and the watch
// box of the build, which disables it meanwhile.
void PrepareDocumentDisplay(HWND owner);
