#include <gtest/gtest.h>

#include "platform/kernel/module.h"
#include "platform/kernel/resource_script.h"
#include "platform/testing/program_driver.h"
#include "platform/user/dialog_create.h"
#include "platform/user/dialog_template.h"
#include "platform/user/user.h"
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
  const std::vector<std::vector<Item>> popups = {
      {{1100, "&Scannen...\bF4"},
       {1500, "&Öffnen...\bF3"},
       {1600, "&Speichern\bF2"},
       {1700, "Speichern &unter...  \bAlt+F2"},
       {1800, "&Verwerfen\bAlt+F3"},
       {0, ""},
       {4001, "&Drucken..."},
       {4002, "Drucker&installation..."},
       {0, ""},
       {1900, "&Beenden"}},
      {{2100, "&Palettensubstitution..."},
       {2200, "&RGB/Graustufensubstitution..."},
       {2300, "Farb&tiefe..."},
       {2400, "&Graufilter..."},
       {2500, "&Farbauszug..."},
       {2700, "&Halbtonfilter..."},
       {2600, "&Matrixfilter..."},
       {2800, "Helligkeit und &Kontrast..."}},
      {{5501, "&Datei anzeigen\bF5"},
       {5502, "&Übersicht anzeigen\bF6"},
       {5503, "&Quick-Scan anzeigen\bF7"},
       {0, ""},
       {5512, "Darstellung ver&kleinern  \bNum -"},
       {5513, "Darstellung &normal\bEsc"},
       {5511, "Darstellung ver&größern  \bNum +"}},
      {{5001, "&Allgemein..."}, {5002, "&Scanneranschluß..."}},
      {{6001, "&Bild..."}, {6003, "&Laufwerke..."}, {0, ""}, {6009, "Über &Quillon"}},
      {{9001, "&Index\bF1"}, {9005, "&Hilfe verwenden"}, {0, ""}, {9006, "&Hilfe über...  \bShift+F1"}},
  };
  ASSERT_EQ(GetMenuItemCount(menu), 6);
  for (std::size_t p = 0; p < popups.size(); ++p) {
    HMENU popup = GetSubMenu(menu, static_cast<int>(p));
    ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(popups[p].size())) << p;
    for (std::size_t i = 0; i < popups[p].size(); ++i) {
      const Item& item = popups[p][i];
      const UINT position = static_cast<UINT>(i);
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
  DestroyMenu(menu);
}

TEST(ProgramResources, EveryDialogTemplateMakesItsDialog) {
  ProgramDriver driver;
  Shell().instance = ProgramInstance();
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

}  // namespace
