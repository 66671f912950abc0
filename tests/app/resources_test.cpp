/*
 * Checks the program's resources against what the code relies on. The first two tests load the
 * menu, dialogs, icons and cursors through ProgramInstance with a ProgramDriver alive, and compare
 * the menu and the watch box with values written out here, so a change to either has to be made
 * here as well. The last two parse the text of the ids files and of the resource script directly,
 * and compare the names with the constants the code uses and the faults with their exact wording.
 */
#include <gtest/gtest.h>

#include "platform/kernel/module.h"
#include "platform/kernel/resource_script.h"
#include "platform/testing/program_driver.h"
#include "platform/user/dialog_create.h"
#include "platform/user/dialog_template.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/formats_ids.h"
#include "resources/program_resources.h"
#include "shell/shell_state.h"
#include "shell/watch_box.h"

namespace {

struct Item {
  UINT id;  // 0 for a separator
  const char* text;
};

TEST(ProgramResources, TheMenuIsTheProgramsMenu) {
  ProgramDriver driver;
  HMENU menu = LoadMenu(ProgramInstance(), "TrevantMenu");
  ASSERT_NE(menu, nullptr);
  // One list per popup, from left to right. The texts are compared whole, with the & before the
  // Alt letter, the \b before the shortcut and the doubled blanks.
  const std::vector<std::vector<Item>> popups = {
      {{kScanCommand, "&Scannen...\bF4"},
       {kOpenCommand, "&Öffnen...\bF3"},
       {kSaveCommand, "&Speichern\bF2"},
       {kSaveAsCommand, "Speichern &unter...  \bAlt+F2"},
       {kDiscardCommand, "&Verwerfen\bAlt+F3"},
       {0, ""},
       {kPrintCommand, "&Drucken..."},
       {kPrinterSetupCommand, "Drucker&installation..."},
       {0, ""},
       {kQuitCommand, "&Beenden"}},
      {{kPaletteSubstitutionCommand, "&Palettensubstitution..."},
       {kRGBGraySubstitutionCommand, "&RGB/Graustufensubstitution..."},
       {kColourDepthCommand, "Farb&tiefe..."},
       {kGrayFilterCommand, "&Graufilter..."},
       {kColourSeparationCommand, "&Farbauszug..."},
       {kHalftoneFilterCommand, "&Halbtonfilter..."},
       {kMatrixFilterCommand, "&Matrixfilter..."},
       {kBrightnessContrastCommand, "Helligkeit und &Kontrast..."}},
      {{kShowFileCommand, "&Datei anzeigen\bF5"},
       {kShowOverviewCommand, "&Übersicht anzeigen\bF6"},
       {kShowQuickViewCommand, "&Quick-Scan anzeigen\bF7"},
       {0, ""},
       {kZoomOutCommand, "Darstellung ver&kleinern  \bNum -"},
       {kZoomNormalCommand, "Darstellung &normal\bEsc"},
       {kZoomInCommand, "Darstellung ver&größern  \bNum +"}},
      {{kOptionsCommand, "&Allgemein..."}, {kScannerPortCommand, "&Scanneranschluß..."}},
      {{kImageInfoCommand, "&Bild..."},
       {kDiskInfoCommand, "&Laufwerke..."},
       {0, ""},
       {kAboutCommand, "Über &Quillon"}},
      {{kHelpIndexCommand, "&Index\bF1"},
       {kHelpOnHelpCommand, "&Hilfe verwenden"},
       {0, ""},
       {kHelpModeCommand, "&Hilfe über...  \bShift+F1"}},
  };
  ASSERT_EQ(GetMenuItemCount(menu), 6);
  for (std::size_t p = 0; p < popups.size(); ++p) {
    HMENU popup = GetSubMenu(menu, static_cast<int>(p));
    // Fatal, because the entries are compared by position: with one missing or added, those after
    // it would be held against the wrong lines of the table.
    ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(popups[p].size())) << p;
    for (std::size_t i = 0; i < popups[p].size(); ++i) {
      const Item& item = popups[p][i];
      const UINT position = static_cast<UINT>(i);
      // A separator has no command or text to compare, so its state flag is looked at instead.
      if (item.id == 0) {
        EXPECT_EQ(GetMenuState(popup, position, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR) << p << "/" << i;
        continue;
      }
      std::string text;
      GetMenuString(popup, position, text, 80, MF_BYPOSITION);
      EXPECT_EQ(GetMenuItemID(popup, static_cast<int>(i)), item.id);
      EXPECT_EQ(text, item.text) << item.id;
    }
  }
  // The menu belongs to no window that would destroy it, so the test does.
  DestroyMenu(menu);
}

TEST(ProgramResources, EveryDialogTemplateMakesItsDialog) {
  ProgramDriver driver;
  Shell().instance = ProgramInstance();
  // Goes over all dialogs of the script, so that one added later is covered without a change here.
  // They are made without an owner or a dialog procedure: only the template itself is tried.
  for (const auto& [name, resource] : ProgramResources().dialogs) {
    const auto dialog = MakeDialogTemplate(resource);
    ASSERT_TRUE(dialog) << name;
    HWND window = CreateDialogFromTemplate(ProgramInstance(), *dialog, nullptr, nullptr, 0);
    EXPECT_NE(window, nullptr) << name;
    DestroyWindow(window);
  }
  // The watch box: three centred lines over the default button "Abbruch".
  const auto watch = LoadDialogTemplate(ProgramInstance(), "WatchBox");
  ASSERT_TRUE(watch);
  std::vector<int> ids;
  for (const DialogItemTemplate& item : watch->items) {
    ids.push_back(item.id);
    if (item.id != kWatchCancel) {
      // The mask leaves just the type bits, so that other style flags of the line do not matter.
      EXPECT_EQ(item.style & SS_TYPEMASK, SS_CENTER);
    }
  }
  EXPECT_EQ(ids, (std::vector<int>{kWatchLine1, kWatchLine2, kWatchLine3, kWatchCancel}));
  EXPECT_EQ(watch->items.back().style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(watch->items.back().text, "Abbruch");
  EXPECT_TRUE(watch->caption.empty());
  for (const char* name : {"TrevantIcon", "StdioIcon"})
    EXPECT_NE(LoadIcon(ProgramInstance(), name), nullptr) << name;
  for (const char* name : {"HelpCursor", "StopCursor"})
    EXPECT_NE(LoadCursor(ProgramInstance(), name), nullptr) << name;
}

// The parser reads the ids files as the compiler does.
TEST(ProgramResources, TheTableOfNamesGivesTheNumbersTheCodeSees) {
  const ResourceNames names = ParseResourceNames(ProgramResourceNames());
  // The numbers come from the constants as compiled, so a value the parser reads differently shows
  // up under its name.
  const std::pair<const char*, long> seen[] = {
      {"kWatchCancel", kWatchCancel},
      {"kMessageCaptionText", kMessageCaptionText},
      {"kScanCommand", kScanCommand},
      {"kOpenHelpContext", static_cast<long>(kOpenHelpContext)},
      {"kSaveFormatList", kSaveFormatList},
      {"kOptionsHelpButton", kOptionsHelpButton},
      {"kFileInfoHelpContext", kFileInfoHelpContext},
  };
  for (const auto& [name, number] : seen) EXPECT_EQ(names.at(name), number) << name;
}

// What a new subsystem meets when it adds its pair of files: the faults name its file and line.
TEST(ProgramResources, ANewSubsystemsFaultsNameItsFiles) {
  // Gives the text of the fault, or an empty string when nothing was thrown, which then fails the
  // comparison.
  auto faultOf = [](auto parse) -> std::string {
    try {
      parse();
    } catch (const ResourceScriptError& e) {
      return e.what();
    }
    return "";
  };
  const std::string twice = faultOf([] {
    ParseResourceNames(std::string(ProgramResourceNames()) +
                       "#line 1 \"resources/new_ids.h\"\n// The ids of resources/new.rc.\n"
                       "inline constexpr int kWatchCancel = 2000;\n");
  });
  // rfind from position 0 gives 0 only when the text begins this way. The line number in
  // shell_ids.h is left open, so that edits to that file do not break the test.
  EXPECT_EQ(
      twice.rfind(
          "resources/new_ids.h line 2: kWatchCancel defined twice (first in resources/shell_ids.h line ", 0),
      0u)
      << twice;
  const ResourceNames names = ParseResourceNames(ProgramResourceNames());
  EXPECT_EQ(faultOf([&] {
              ParseResourceScript(std::string(ProgramResourceScript()) +
                                      "#line 1 \"resources/new.rc\"\nNewBox DIALOG 0, 0, 80, 40\nBEGIN\n"
                                      "  DEFPUSHBUTTON \"Abbruch\", kNewCancel, 15, 20, 50, 14\nEND\n",
                                  names);
            }),
            "resources/new.rc line 3: unknown name 'kNewCancel'");
}

}  // namespace
