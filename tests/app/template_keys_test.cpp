// The keyboard rules every dialog template and menu keeps, checked over all of them (the program's
// and the window system's own), so that a template added later cannot break them: no Alt letter
// twice within one dialog or menu unless the program's own texts give it twice; every control a
// user works is a tab stop or a radio button of a group that has one; a label's letter leads to
// the control it labels; Tab goes down a column and on to the next column to the right, never
// back up within one; and Enter has a default button to press.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/kernel/resource_script.h"
#include "platform/user/controls.h"
#include "platform/user/dialog_template.h"
#include "platform/user/menu_internal.h"
#include "platform/user/platform_resources.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "resources/program_resources.h"

namespace {

// The letters the program's own texts give twice, each with where the texts come from.
struct Twice {
  const char* place;  // a dialog's name, or a menu's name and the popup's title
  char32_t letter;
};
const std::vector<Twice> kTwice = {
    // The scan dialog's two area groups carry the same four labels, and "&Helligkeit" shares
    // the H of "&Höhe"; Alt+letter goes round the controls that carry it.
    {"SCANBOX", U'X'},
    {"SCANBOX", U'Y'},
    {"SCANBOX", U'B'},
    {"SCANBOX", U'H'},
    // The connection dialog's parallel and serial groups both label their ports "&Port".
    {"COMMUNICATIONBOX", U'P'},
    // "&Scannen..." and "&Speichern", "&Hilfe verwenden" and "&Hilfe über...": the letter
    // moves between the items, Enter chooses.
    {"TREVANTMENU &Datei", U'S'},
    {"TREVANTMENU &Hilfe", U'H'},
};

// Controls a user does not work: the brightness dialog's curve only shows the curve.
const std::set<std::pair<std::string, int>> kShowOnly = {{"BRIGHTBOX", kBrightCurve}};

// The scan dialog has no button that Enter should press: Enter only takes the typed value.
const std::set<std::string> kNoDefaultButton = {"SCANBOX"};

bool Allowed(const std::string& place, char32_t letter) {
  for (const Twice& t : kTwice)
    if (place == t.place && letter == t.letter) return true;
  return false;
}

std::string Letter(char32_t letter) {
  return letter < 0x80 ? std::string(1, static_cast<char>(letter)) : "U+" + std::to_string(letter);
}

bool IsClass(const DialogItemTemplate& item, const char* name) { return item.className == name; }
DWORD Kind(const DialogItemTemplate& item) { return item.style & BS_TYPEMASK; }
bool IsGroupBox(const DialogItemTemplate& item) {
  return IsClass(item, kButtonClass) && Kind(item) == BS_GROUPBOX;
}
bool IsLabel(const DialogItemTemplate& item) { return IsClass(item, kStaticClass) || IsGroupBox(item); }
bool IsRadio(const DialogItemTemplate& item) {
  return IsClass(item, kButtonClass) && (Kind(item) == BS_RADIOBUTTON || Kind(item) == BS_AUTORADIOBUTTON);
}
bool TakesInput(const DialogItemTemplate& item) {
  return !IsLabel(item) &&
         (IsClass(item, kButtonClass) || IsClass(item, kEditClass) || IsClass(item, kListBoxClass) ||
          IsClass(item, kComboBoxClass) || IsClass(item, kScrollBarClass));
}
bool IsTabStop(const DialogItemTemplate& item) { return (item.style & WS_TABSTOP) != 0; }

struct NamedDialog {
  std::string name;
  DialogTemplate dialog;
};

std::vector<NamedDialog> AllDialogs() {
  std::vector<NamedDialog> all;
  for (const ResourceScript* script : {&ProgramResources(), &PlatformResources()})
    for (const auto& [name, resource] : script->dialogs) {
      auto dialog = MakeDialogTemplate(resource);
      EXPECT_TRUE(dialog) << name;
      if (dialog) all.push_back({name, std::move(*dialog)});
    }
  return all;
}

// The first control of the group each item belongs to (a group starts at WS_GROUP).
std::vector<std::size_t> GroupStarts(const DialogTemplate& dialog) {
  std::vector<std::size_t> starts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < dialog.items.size(); ++i) {
    if (dialog.items[i].style & WS_GROUP) start = i;
    starts.push_back(start);
  }
  return starts;
}

TEST(TemplateKeys, NoAltLetterTwiceInADialogUnlessTheTextsGiveIt) {
  for (const auto& [name, dialog] : AllDialogs()) {
    std::map<char32_t, std::vector<std::string>> texts;
    for (const DialogItemTemplate& item : dialog.items) {
      if (IsClass(item, kStaticClass) && (item.style & SS_NOPREFIX)) continue;
      if (const char32_t letter = Mnemonic(item.text)) texts[letter].push_back(item.text);
    }
    for (const auto& [letter, carriers] : texts) {
      if (carriers.size() < 2) continue;
      EXPECT_TRUE(Allowed(name, letter)) << name << ": Alt+" << Letter(letter) << " on \"" << carriers[0]
                                         << "\" and \"" << carriers[1] << "\"";
    }
  }
}

TEST(TemplateKeys, NoLetterTwiceInAMenuUnlessTheTextsGiveIt) {
  auto check = [](const std::string& place, const std::vector<MenuItemResource>& items, auto& self) -> void {
    std::map<char32_t, std::vector<std::string>> texts;
    for (const MenuItemResource& item : items) {
      if (item.separator) continue;
      if (const char32_t letter = Mnemonic(item.text)) texts[letter].push_back(item.text);
      if (item.popup) self(place + " " + item.text, item.items, self);
    }
    for (const auto& [letter, carriers] : texts) {
      if (carriers.size() < 2) continue;
      EXPECT_TRUE(Allowed(place, letter))
          << place << ": " << Letter(letter) << " on \"" << carriers[0] << "\" and \"" << carriers[1] << "\"";
    }
  };
  for (const ResourceScript* script : {&ProgramResources(), &PlatformResources()})
    for (const auto& [name, menu] : script->menus) check(name, menu.items, check);
}

TEST(TemplateKeys, EveryControlAUserWorksIsReachedByTabOrArrows) {
  for (const auto& [name, dialog] : AllDialogs()) {
    const std::vector<std::size_t> starts = GroupStarts(dialog);
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
      const DialogItemTemplate& item = dialog.items[i];
      if (!TakesInput(item) || IsTabStop(item) || kShowOnly.count({name, item.id})) continue;
      // A radio button is reached by the arrows from the group's tab stop.
      bool groupHasStop = false;
      for (std::size_t j = starts[i]; j < dialog.items.size() && starts[j] == starts[i]; ++j)
        groupHasStop = groupHasStop || (IsRadio(dialog.items[j]) && IsTabStop(dialog.items[j]));
      EXPECT_TRUE(IsRadio(item) && groupHasStop) << name << ": control " << item.id << " \"" << item.text
                                                 << "\" is reached neither by Tab nor by the arrows";
    }
  }
}

TEST(TemplateKeys, ALabelsLetterLeadsToTheControlItLabels) {
  for (const auto& [name, dialog] : AllDialogs()) {
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
      const DialogItemTemplate& label = dialog.items[i];
      if (!IsLabel(label) || !Mnemonic(label.text)) continue;
      // The letter hands the focus to the next tab stop: the control right after the label
      // must be one, or the focus lands beyond what the label names.
      ASSERT_LT(i + 1, dialog.items.size()) << name << ": \"" << label.text << "\" labels nothing";
      const DialogItemTemplate& next = dialog.items[i + 1];
      EXPECT_TRUE(TakesInput(next) && IsTabStop(next))
          << name << ": \"" << label.text << "\" is followed by control " << next.id << ", not a tab stop";
    }
  }
}

TEST(TemplateKeys, TabGoesDownAColumnAndOnToTheNextColumn) {
  constexpr int kSameRow = 4;  // dialog units between tops that still count as one row
  for (const auto& [name, dialog] : AllDialogs()) {
    const DialogItemTemplate* previous = nullptr;
    for (const DialogItemTemplate& item : dialog.items) {
      if (!TakesInput(item) || !IsTabStop(item)) continue;
      if (previous) {
        const RECT& a = previous->rect;  // left, top, width, height
        const RECT& b = item.rect;
        const bool sameRow = b.top >= a.top - kSameRow && b.top <= a.top + kSameRow;
        const bool below = b.top > a.top + kSameRow;
        const bool nextColumn = b.left >= a.left + a.right;
        EXPECT_TRUE(below || (sameRow && b.left > a.left) || nextColumn)
            << name << ": Tab goes from control " << previous->id << " \"" << previous->text << "\" back to "
            << item.id << " \"" << item.text << "\"";
      }
      previous = &item;
    }
  }
}

TEST(TemplateKeys, EnterHasADefaultButton) {
  for (const auto& [name, dialog] : AllDialogs()) {
    int pushButtons = 0;
    int defaults = 0;
    for (const DialogItemTemplate& item : dialog.items) {
      if (!IsClass(item, kButtonClass)) continue;
      pushButtons += Kind(item) == BS_PUSHBUTTON || Kind(item) == BS_DEFPUSHBUTTON;
      defaults += Kind(item) == BS_DEFPUSHBUTTON;
    }
    if (pushButtons == 0) continue;
    EXPECT_EQ(defaults, kNoDefaultButton.count(name) ? 0 : 1) << name;
  }
}

}  // namespace
