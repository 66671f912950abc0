// The drive information dialog ("DiskInfoBox"): a line for each of the drives C: to P: that is
// there and has a size, in the system fixed font, so that the figures stand in columns.
#include <cstring>

#include "formats/drive_routines.h"
#include "formats/info_dialogs.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/format_text.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/module.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/formats_ids.h"
#include "resources/program_text.h"
#include "shell/dialog_fields.h"
#include "shell/dialog_help.h"

namespace {

// A: and B: are floppy drives, whose figures would make the drive spin.
constexpr int kFirstDrive = 3;
constexpr int kLastDrive = 16;

std::string Text(UINT number) { return ProgramText(number, 127); }

// Each line lives in a block of the local heap that the list item keeps; the list gives the
// blocks back (WM_DELETEITEM) when it is emptied.
void AddLine(HWND list, const std::string& line) {
  HLOCAL block = LocalAlloc(LHND, static_cast<UINT>(line.size() + 1));
  if (!block) return;
  std::memcpy(LocalLock(block), line.c_str(), line.size() + 1);
  LocalUnlock(block);
  SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(block));
}

void FillDriveList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kDiskInfoDrives);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (int drive = kFirstDrive; drive <= kLastDrive; ++drive) {
    if (!ValidDrive(drive)) continue;
    const std::uint64_t total = DiskTotalBytes(drive);
    if (total == 0) continue;
    std::string label;
    GetVolumeLabel(label, drive);
    AddLine(list, DriveLine(static_cast<char>('A' + drive - 1), label, total, DiskFreeBytes(drive)));
  }
}

void DrawLine(const DRAWITEMSTRUCT& item) {
  HLOCAL block = reinterpret_cast<HLOCAL>(item.itemData);
  const auto* line = static_cast<const char*>(LocalLock(block));
  if (!line) return;
  HDC dc = item.hDC;
  HBRUSH background = CreateSolidBrush(GetBkColor(dc));
  FillRect(dc, &item.rcItem, background);
  DeleteObject(background);
  HGDIOBJ previousFont = SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
  const int previousMode = SetBkMode(dc, OPAQUE);
  TextOut(dc, item.rcItem.left, item.rcItem.top, line);
  SetBkMode(dc, previousMode);
  if (previousFont) SelectObject(dc, previousFont);
  LocalUnlock(block);
}

int LineHeight(HWND dialog) {
  HDC dc = GetDC(dialog);
  const int height = TextHeight(dc, "X", GetStockObject(SYSTEM_FIXED_FONT));
  ReleaseDC(dialog, dc);
  return height;
}

}  // namespace

std::string DriveLine(char letter, const std::string& label, std::uint64_t totalBytes,
                      std::uint64_t freeBytes) {
  const std::string shown = (label.empty() ? Text(kNoLabelText) : label) + ",";
  const std::uint64_t used = totalBytes > freeBytes ? totalBytes - freeBytes : 0;
  // Counting in 512-byte sectors kept the product within 32 bits, at the price of a share cut
  // too low (24 % free for 5 000 000 of 20 000 000 bytes); the 128-bit product is exact for any
  // drive.
  const auto percent =
      totalBytes == 0
          ? 0
          : static_cast<std::uint64_t>(static_cast<unsigned __int128>(freeBytes) * 100 / totalBytes);
  return FormatText(Text(kDriveLineText), letter, shown, used, freeBytes, percent);
}

BOOL DISKINFODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (DialogHelpMessage(dialog, message, wParam, kDiskInfoHelpButton, kDiskInfoHelpContext)) return TRUE;
  switch (message) {
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (measure->CtlID != kDiskInfoDrives) return FALSE;
      measure->itemHeight = static_cast<UINT>(LineHeight(dialog));
      return TRUE;
    }
    case WM_INITDIALOG:
      FillDriveList(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID != kDiskInfoDrives) return FALSE;
      DrawLine(*item);
      return TRUE;
    }
    case WM_DELETEITEM: {
      const auto* gone = reinterpret_cast<const DELETEITEMSTRUCT*>(lParam);
      if (gone->CtlID != kDiskInfoDrives) return FALSE;
      LocalFree(reinterpret_cast<HLOCAL>(gone->itemData));
      return TRUE;
    }
    case WM_COMMAND:
      switch (wParam) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, wParam == IDOK ? 1 : 0);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      SendDlgItemMessage(dialog, kDiskInfoDrives, LB_RESETCONTENT, 0, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

void DiskInfoDialog(HWND owner) { DialogBox(ProgramInstance(), "DiskInfoBox", owner, DISKINFODLGPROC); }
