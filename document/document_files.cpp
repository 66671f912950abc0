/*
 * Moves the current document between files and the shared document state. Opening runs from the
 * save prompt through the dialog to the format's reader and then to the display preparation;
 * saving picks a writer by the target name. sourceName must be set before OpenDocument and
 * targetName before SaveDocument, since both take their file from the state and not from an
 * argument. A step above 0 marks unsaved changes, and ConfirmSave asks only then.
 */
#include "document/document_files.h"

#include "base/progress.h"
#include "display/display_build.h"
#include "document/cursors.h"
#include "document/document_title.h"
#include "document/overview_window.h"
#include "document/view_state.h"
#include "document/zoom_scrolling.h"
#include "formats/file_dialogs.h"
#include "formats/image_formats.h"
#include "platform/kernel/files.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/document_ids.h"
#include "resources/formats_ids.h"
#include "resources/program_text.h"
#include "resources/scan_ids.h"
#include "shell/document_state.h"
#include "shell/message_boxes.h"
#include "shell/result_messages.h"
#include "shell/shell_state.h"
#include "shell/unsaved_result.h"
#include "shell/watch_box.h"

namespace {

constexpr const char* kOpenPatterns = "*.PDF;*.DIB;*.BMP";
constexpr int kNameLength = 80;

// kKeep and kCancelled differ only for ConfirmSave, which shows the dialog again on kKeep and
// gives up on kCancelled; SaveDocumentAs ends without saving on either.
enum class SaveTarget { kCancelled, kWrite, kKeep };

// The save dialog on the document's name; kKeep when the file chosen exists and is not to be
// overwritten.
SaveTarget ChooseSaveTarget(HWND owner) {
  DocumentState& document = Document();
  document.targetName = document.documentName;
  const int chosen =
      SaveFileDialog(owner, kSaveTitleText, kSaveAsHelpContext,
                     FileDialogFlags(kFileSaveOptions | kFileInfo, OF_EXIST), {}, document.targetName);
  if (chosen == 0) return SaveTarget::kCancelled;
  // The name is remembered even if overwriting is refused below; the next open dialog starts from
  // it.
  ProgramShellSettings().DefaultFile = document.targetName;
  // -1 is HFILE_ERROR, the result of an OF_EXIST test that finds no file, so there is nothing to
  // overwrite and no question.
  if (chosen == -1 || AskYesNo(owner, kOverwriteText) == IDYES) return SaveTarget::kWrite;
  return SaveTarget::kKeep;
}

// A file is written in the format its name says, so that saving never puts another format's
// bytes under a name the program would open as PDF or bitmap; a name of no known format gets the
// format chosen in the save dialog.
const ImageFormat& SaveFormat(const std::string& target) {
  if (const ImageFormat* named = FormatOfName(target)) return *named;
  if (const ImageFormat* chosen = FormatOfIndex(ProgramConvertSettings().ConvertFormat)) return *chosen;
  // Reached when neither the name nor ConvertFormat gives a known format. The pointer is not
  // tested, so the format table must contain PDF.
  return *FormatOfIndex(kFormatPDF);
}

// Needs a CloseWatchBox on each path that follows, the failing ones included.
void StartFileOperation() {
  OpenWatchBox(Shell().mainWindow, kFileOperationText);
  ShowPleaseWait();
  ResetProgressFormat();
}

}  // namespace

void OpenDocumentFile(HWND owner) {
  if (!ConfirmSave(owner)) return;
  DocumentState& document = Document();
  // Read after ConfirmSave, whose save dialog may have changed DefaultFile.
  document.sourceName = ProgramShellSettings().DefaultFile;
  const int chosen = OpenFileDialog(owner, kOpenTitleText, kOpenHelpContext,
                                    FileDialogFlags(kFileMustOpen | kFileInfo, OF_EXIST), kOpenPatterns,
                                    document.sourceName);
  ProgramShellSettings().DefaultFile = document.sourceName;
  if (chosen != 0) OpenDocument();
}

void OpenDocument() {
  HWND main = Shell().mainWindow;
  DocumentState& document = Document();
  // Leaves sourceName alone, which is still needed here. No redraw is asked for because the end of
  // this function refits and repaints the window on success and failure alike.
  CloseDocument(FALSE);
  SetDocumentTitle(document.sourceName, 0);
  const ImageFormat* format = FormatOfName(document.sourceName);
  // A format that is known but has no reader is reported like an unknown one.
  if (!format || !format->read) {
    ShowMessage(main, kUnknownFormatText);
  } else {
    // Opening a file also chooses the format it is saved in.
    ProgramConvertSettings().ConvertFormat = format->index;
    StartFileOperation();
    format->setProgress(WatchProgress);
    const ResultCode r = format->read(document.image, document.sourceName);
    format->setProgress(DefaultProgress);
    if (r != result::kOk) {
      CloseWatchBox(main);
      // The message uses the image's bufferFileName, so the image is closed only afterwards.
      ShowResult(r, document.sourceName, document.image.bufferFileName);
      ClosePDF(document.image);
    } else {
      document.documentName = document.sourceName;
      // Runs while the watch box is still open, so that a question about colours is owned by that
      // box.
      PrepareDocumentDisplay(main);
      CloseWatchBox(main);
    }
  }
  MainView().zoom = 1;
  FitWindowToImage(main);
  InvalidateRect(main, nullptr, FALSE);
  // After a failure documentName is still empty and step 0 from CloseDocument, so the program's
  // own title appears.
  SetDocumentTitle(document.documentName, document.step);
}

BOOL SaveDocument() {
  DocumentState& document = Document();
  if (document.image.state != kPDFComplete) return TRUE;
  HWND main = Shell().mainWindow;
  HCURSOR previous = SetCursor(Cursors().wait);
  // The title shows the target while it is being written; the call at the end puts back
  // documentName, which has changed only if the write succeeded.
  SetDocumentTitle(document.targetName, document.step);
  StartFileOperation();
  const ImageFormat& format = SaveFormat(document.targetName);
  // The PDF writer reads the image's own file: it is the current file of the messages.
  if (format.index == kFormatPDF) document.sourceName = document.image.name;
  format.setProgress(WatchProgress);
  const ResultCode r = format.write(document.image, document.targetName, ProgramConvertSettings());
  format.setProgress(DefaultProgress);
  CloseWatchBox(main);
  if (r != result::kOk) {
    ShowResult(r, document.sourceName, document.targetName);
  } else {
    document.documentName = document.targetName;
    // The name now counts as the user's, so the next SaveDocumentFile overwrites the file without
    // asking.
    document.nameFromProgram = false;
    document.sourceName = document.targetName;
    document.step = 0;
    DropUnsavedResult();
  }
  SetCursor(previous);
  SetDocumentTitle(document.documentName, document.step);
  return r == result::kOk;
}

std::string ScannedDocumentName() { return ProgramText(kScannedNameText, kNameLength); }

void SaveDocumentFile(HWND owner) {
  DocumentState& document = Document();
  document.targetName = document.documentName;
  OFSTRUCT info;
  // The tests run from left to right, so the disk is looked at only for a complete image under a
  // program-given name. OF_EXIST just checks for the file and leaves none open.
  if (document.nameFromProgram && document.image.state == kPDFComplete &&
      OpenFile(document.targetName, info, OF_EXIST) != HFILE_ERROR &&
      AskYesNo(owner, kOverwriteText) != IDYES) {
    SaveDocumentAs(owner);
    return;
  }
  SaveDocument();
}

void SaveDocumentAs(HWND owner) {
  if (ChooseSaveTarget(owner) == SaveTarget::kWrite) SaveDocument();
}

BOOL ConfirmSave(HWND owner) {
  const DocumentState& document = Document();
  if (document.documentName.empty() || document.step <= 0) return TRUE;
  const int answer = AskYesNoCancel(owner, kSavePromptText);
  if (answer == IDNO) return TRUE;
  if (answer != IDYES) return FALSE;
  for (;;) {
    switch (ChooseSaveTarget(owner)) {
      case SaveTarget::kCancelled:
        return FALSE;
      case SaveTarget::kWrite:
        // A document that could not be saved is still only here: the caller must not drop it.
        return SaveDocument();
      case SaveTarget::kKeep:
        // Leaves only the switch; the loop then shows the save dialog again.
        break;
    }
  }
}

void CloseDocument(BOOL redraw) {
  DocumentState& document = Document();
  if (document.image.state != kPDFFree) ClosePDF(document.image);
  document.documentName.clear();
  document.nameFromProgram = false;
  document.step = 0;
  DropOverview();
  // Without redraw the title, scroll bars and picture stay as they were, and the caller must bring
  // them up to date.
  if (!redraw) return;
  HWND main = Shell().mainWindow;
  SetDocumentTitle("", 0);
  // An empty range, with minimum equal to maximum, hides the scroll bar.
  SetScrollRange(main, SB_HORZ, 0, 0, TRUE);
  SetScrollRange(main, SB_VERT, 0, 0, TRUE);
  InvalidateRect(main, nullptr, TRUE);
}

void PrepareDocumentDisplay(HWND owner) {
  ShellSettings& settings = ProgramShellSettings();
  if (!settings.ShowFullView) return;
  PDFImage& image = Document().image;
  HWND asking = WatchBoxWindow() ? WatchBoxWindow() : owner;
  if (!ConfirmDisplayColors(asking, image)) {
    // The refusal is kept in the settings, so later images are not prepared either until
    // ShowFullView is on again.
    settings.ShowFullView = 0;
    return;
  }
  BuildPDFDisplay(owner, image);
}
