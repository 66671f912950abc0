/*
 * Resource script text written in the tests is parsed, and the resulting menus, accelerators,
 * dialogs and pixel art are looked up by name and compared field by field. No window or desktop is
 * needed. One test covers the statements themselves, one the constants that may stand in for
 * numbers, and one the texts that must be refused with a ResourceScriptError naming a line.
 */
#include <gtest/gtest.h>

#include "platform/kernel/resource_script.h"

namespace {

TEST(ResourceScriptBlocks, MenusAcceleratorsDialogsAndPixelArtParse) {
  const ResourceScript script = ParseResourceScript(R"(
Main MENU
BEGIN
  POPUP "&Datei"
  BEGIN
    MENUITEM "&Öffnen...\bF3", 1500
    MENUITEM SEPARATOR
    MENUITEM "&Grau", 1501, GRAYED, CHECKED
  END
END
Keys ACCELERATORS
BEGIN
  VK_F3, 1500, VIRTKEY
  VK_F3, 1800, VIRTKEY, ALT
  "a", 7
  "^C", 8
END
Box DIALOG 1, 2, 30, 40
STYLE WS_POPUP | WS_CAPTION | NOT WS_VISIBLE | 0x80
CAPTION "Über"
BEGIN
  CTEXT "", 1053, 5, 6, 7, 8
  EDITTEXT 9, 1, 1, 20, 10, ES_RIGHT | NOT WS_TABSTOP
  ICON "TrevantIcon", -1, 3, 4
  CONTROL "x", 10, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, 1, 2, 3, 4
END
32512 CURSOR 1, 2
BEGIN
  "KW."
  ".XK"
END
Logo ICON
BEGIN
  "rg"
END
)");
  // The script says "Main", so this lookup also shows that names match whatever their case, as do
  // "KEYS" and "LOGO" below.
  const MenuResource& menu = *FindResource(script.menus, "main");
  ASSERT_EQ(menu.items.size(), 1u);
  EXPECT_TRUE(menu.items[0].popup);
  ASSERT_EQ(menu.items[0].items.size(), 3u);
  // The literal is split because a hex escape takes every hex digit that follows: "\x08F3" would
  // be read as one character.
  EXPECT_EQ(menu.items[0].items[0].text,
            "&Öffnen...\x08"
            "F3");
  EXPECT_TRUE(menu.items[0].items[1].separator);
  // Options stay words in the order written; the parser does not turn them into flags.
  EXPECT_EQ(menu.items[0].items[2].options, (std::vector<std::string>{"GRAYED", "CHECKED"}));

  const auto& keys = *FindResource(script.accelerators, "KEYS");
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[1].keyName, "VK_F3");
  EXPECT_EQ(keys[1].command, 1800u);
  EXPECT_EQ(keys[1].options, (std::vector<std::string>{"VIRTKEY", "ALT"}));
  EXPECT_EQ(keys[2].keyCode, 'a');
  // A caret makes a control character: "C" is 0x43, and 0x43 - 0x40 = 3.
  EXPECT_EQ(keys[3].keyCode, 3);

  const DialogResource& box = *FindResource(script.dialogs, "Box");
  EXPECT_EQ(box.caption, "Über");
  EXPECT_EQ(std::vector<int>({box.x, box.y, box.cx, box.cy}), std::vector<int>({1, 2, 30, 40}));
  // The style is kept as its four separate terms and not merged into one number. NOT marks the
  // third as negated, and the plain 0x80 is the fourth.
  ASSERT_EQ(box.style.size(), 4u);
  EXPECT_TRUE(box.style[2].negated);
  EXPECT_EQ(box.style[3].number, 0x80);
  ASSERT_EQ(box.items.size(), 4u);
  EXPECT_EQ(box.items[1].statement, "EDITTEXT");
  EXPECT_EQ(box.items[1].id, 9);
  EXPECT_TRUE(box.items[1].style[1].negated);
  EXPECT_EQ(box.items[2].text, "TrevantIcon");
  // ICON is written here with a position but no size, and -1 has to survive as a signed id.
  EXPECT_EQ(box.items[2].id, -1);
  EXPECT_EQ(box.items[3].className, "BUTTON");
  // CONTROL names its class and style before the place, so the last number is the height.
  EXPECT_EQ(box.items[3].cy, 4);

  // A resource with a number for a name is found under "#" and that number.
  const PixelArtResource& cursor = *FindResource(script.cursors, "#32512");
  EXPECT_EQ(cursor.hotX, 1);
  EXPECT_EQ(cursor.rows, (std::vector<std::string>{"KW.", ".XK"}));
  EXPECT_NE(FindResource(script.icons, "LOGO"), nullptr);
  // A missing name gives null, which the lookups dereferenced above count on not getting.
  EXPECT_EQ(FindResource(script.icons, "Missing"), nullptr);
}

TEST(ResourceScriptBlocks, NamesStandForCommandsControlsAndPlaces) {
  // The table is read from C++ constant declarations, so scripts can share the names the program
  // uses.
  const ResourceNames names = ParseResourceNames(
      "inline constexpr UINT kOpenCommand = 1500;\n"
      "inline constexpr int kNameField = 9101;\n"
      "inline constexpr int kMargin = 6;\n");
  const ResourceScript script = ParseResourceScript(R"(
Main MENU
BEGIN
  POPUP "&Datei"
  BEGIN
    MENUITEM "&Öffnen...\bF3", kOpenCommand, GRAYED
  END
END
Keys ACCELERATORS
BEGIN
  VK_F3, kOpenCommand, VIRTKEY
END
Box DIALOG kMargin, kMargin, 30, 40
STYLE WS_POPUP | WS_CAPTION
BEGIN
  EDITTEXT kNameField, kMargin, 1, 20, 10, ES_AUTOHSCROLL
  CONTROL "", kNameField, "STATIC", SS_BLACKRECT, kMargin, 2, 1, 1
END
HelpCursor CURSOR kMargin, 0
BEGIN
  "K"
END
)",
                                                    names);
  EXPECT_EQ(FindResource(script.menus, "Main")->items.at(0).items.at(0).id, 1500u);
  EXPECT_EQ(FindResource(script.menus, "Main")->items.at(0).items.at(0).options,
            std::vector<std::string>{"GRAYED"});
  const auto& keys = *FindResource(script.accelerators, "Keys");
  EXPECT_EQ(keys.at(0).keyName, "VK_F3");
  EXPECT_EQ(keys.at(0).command, 1500u);
  const DialogResource& box = *FindResource(script.dialogs, "Box");
  EXPECT_EQ(box.x, 6);
  EXPECT_EQ(box.items.at(0).id, 9101);
  EXPECT_EQ(box.items.at(0).x, 6);
  // Style words stay the window layer's names.
  ASSERT_EQ(box.items.at(0).style.size(), 1u);
  // ES_AUTOHSCROLL is not in the table and yet is no error, since style words are not looked up
  // there.
  EXPECT_EQ(box.items.at(0).style[0].name, "ES_AUTOHSCROLL");
  EXPECT_EQ(box.items.at(1).id, 9101);
  EXPECT_EQ(box.items.at(1).className, "STATIC");
  EXPECT_EQ(FindResource(script.cursors, "HelpCursor")->hotX, 6);

  // A name the table lacks is refused with its line, in every place that takes a number.
  const char* unknown[] = {
      "M MENU\nBEGIN\n MENUITEM \"a\", kSaveCommand\nEND\n",
      "A ACCELERATORS\nBEGIN\n VK_F2, kSaveCommand, VIRTKEY\nEND\n",
      "D DIALOG 1, 2, 3, 4\nBEGIN\n LTEXT \"\", kSaveCommand, 1, 2, 3, 4\nEND\n",
  };
  for (const char* text : unknown) {
    try {
      ParseResourceScript(text, names);
      // Reached only when the parser did not throw, so an accepted text fails the test with its
      // source shown.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const ResourceScriptError& e) {
      // Each text has the unknown name on its third line, counted from 1.
      EXPECT_STREQ(e.what(), "resource script line 3: unknown name 'kSaveCommand'");
    }
  }
}

TEST(ResourceScriptBlocks, FaultsNameTheirLine) {
  // One fault per text, so that a refusal cannot come from a different mistake in the same text.
  const char* bad[] = {
      "M MENU\nBEGIN\n MENUITEM \"a\" 1\nEND\n",                   // no comma
      "M MENU\nBEGIN\n ITEM \"a\", 1\nEND\n",                      // not an item
      "A ACCELERATORS\nBEGIN\n VK_F1, 9001, \nEND\n",              // an option missing
      "D DIALOG 1, 2, 3\nBEGIN\nEND\n",                            // a size missing
      "D DIALOG 1, 2, 3, 4\nBEGIN\n WIDGET 1, 2, 3, 4, 5\nEND\n",  // an unknown control
      "C CURSOR 0, 0\nBEGIN\n \"..\"\n \"...\"\nEND\n",            // rows of different widths
      "I ICON\nBEGIN\nEND\n",                                      // no rows
      "M MENU\nBEGIN\nEND\nM MENU\nBEGIN\nEND\n",                  // twice
  };
  for (const char* text : bad) {
    try {
      ParseResourceScript(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const ResourceScriptError& e) {
      // Only the presence of a line number is checked here, not which line or what wording.
      EXPECT_NE(std::string(e.what()).find("line "), std::string::npos) << e.what();
    }
  }
}

}  // namespace
