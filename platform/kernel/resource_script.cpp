#include "platform/kernel/resource_script.h"

#include <cctype>

#include "platform/kernel/module.h"
#include "platform/kernel/text.h"

namespace {

enum class TokenKind { kWord, kNumber, kString, kComma, kBar, kEnd };

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::string text;
  long number = 0;
  int line = 0;
};

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  Token Next() {
    SkipBlanks();
    Token token;
    token.line = line_;
    if (pos_ >= text_.size()) return token;
    const char c = text_[pos_];
    if (c == ',' || c == '|') {
      ++pos_;
      token.kind = c == ',' ? TokenKind::kComma : TokenKind::kBar;
    } else if (c == '"') {
      token.kind = TokenKind::kString;
      token.text = ReadString();
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
      token.kind = TokenKind::kNumber;
      token.text =
          ReadWhile([](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-'; });
      token.number = std::stol(token.text, nullptr, 0);
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      token.kind = TokenKind::kWord;
      token.text =
          ReadWhile([](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; });
    } else {
      Fail(std::string("unexpected character '") + c + "'");
    }
    return token;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw ResourceScriptError("resource script line " + std::to_string(line_) + ": " + what);
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  template <class Pred>
  std::string ReadWhile(Pred pred) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && pred(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  std::string ReadString() {
    std::string out;
    ++pos_;  // opening quote
    while (true) {
      if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("unterminated string");
      const char c = text_[pos_++];
      if (c == '"') {
        if (pos_ < text_.size() && text_[pos_] == '"') {
          out += '"';
          ++pos_;
          continue;
        }
        return out;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) Fail("unterminated string");
      const char e = text_[pos_++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'b':
          out += '\x08';
          break;
        case '\\':
          out += '\\';
          break;
        case '"':
          out += '"';
          break;
        case 'x': {
          const std::string hex(text_.substr(pos_, 2));
          if (hex.size() != 2 || !std::isxdigit(static_cast<unsigned char>(hex[0])) ||
              !std::isxdigit(static_cast<unsigned char>(hex[1])))
            Fail("bad \\x escape");
          out += static_cast<char>(std::stoi(hex, nullptr, 16));
          pos_ += 2;
          break;
        }
        default:
          Fail(std::string("unknown escape \\") + e);
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

  ResourceScript Parse() {
    ResourceScript script;
    while (current_.kind != TokenKind::kEnd) {
      if (IsWord("STRINGTABLE")) {
        Advance();
        ParseStringTable(script);
        continue;
      }
      if (current_.kind != TokenKind::kWord && current_.kind != TokenKind::kNumber)
        lexer_.Fail("resource name expected");
      const std::string key = ResourceKey(current_.text);
      Advance();
      if (IsWord("MENU")) {
        Advance();
        Store(script.menus, key, ParseMenu());
      } else if (IsWord("ACCELERATORS")) {
        Advance();
        Store(script.accelerators, key, ParseAccelerators());
      } else if (IsWord("DIALOG")) {
        Advance();
        Store(script.dialogs, key, ParseDialog());
      } else if (IsWord("ICON")) {
        Advance();
        Store(script.icons, key, ParsePixelArt(false));
      } else if (IsWord("CURSOR")) {
        Advance();
        Store(script.cursors, key, ParsePixelArt(true));
      } else {
        lexer_.Fail("unknown statement '" + current_.text + "'");
      }
    }
    return script;
  }

 private:
  void ParseStringTable(ResourceScript& script) {
    Expect("BEGIN");
    while (!IsWord("END")) {
      if (current_.kind != TokenKind::kNumber) lexer_.Fail("string number expected");
      const auto id = static_cast<unsigned>(current_.number);
      Advance();
      if (current_.kind == TokenKind::kComma) Advance();
      if (current_.kind != TokenKind::kString) lexer_.Fail("string text expected");
      if (!script.strings.emplace(id, current_.text).second)
        lexer_.Fail("string " + std::to_string(id) + " defined twice");
      Advance();
    }
    Advance();
  }

  MenuResource ParseMenu() {
    MenuResource menu;
    menu.items = ParseMenuItems();
    return menu;
  }

  std::vector<MenuItemResource> ParseMenuItems() {
    std::vector<MenuItemResource> items;
    Expect("BEGIN");
    while (!IsWord("END")) {
      MenuItemResource item;
      if (IsWord("MENUITEM")) {
        Advance();
        if (IsWord("SEPARATOR")) {
          Advance();
          item.separator = true;
        } else {
          item.text = TakeString();
          TakeComma();
          item.id = static_cast<unsigned>(TakeNumber());
          item.options = TakeOptions();
        }
      } else if (IsWord("POPUP")) {
        Advance();
        item.popup = true;
        item.text = TakeString();
        item.options = TakeOptions();
        item.items = ParseMenuItems();
      } else {
        lexer_.Fail("MENUITEM or POPUP expected");
      }
      items.push_back(std::move(item));
    }
    Advance();
    return items;
  }

  std::vector<AcceleratorResource> ParseAccelerators() {
    std::vector<AcceleratorResource> table;
    Expect("BEGIN");
    while (!IsWord("END")) {
      AcceleratorResource entry;
      if (current_.kind == TokenKind::kWord) {
        entry.keyName = current_.text;
      } else if (current_.kind == TokenKind::kString) {
        entry.keyCode = CharacterKey(current_.text);
      } else if (current_.kind == TokenKind::kNumber) {
        entry.keyCode = current_.number;
      } else {
        lexer_.Fail("accelerator key expected");
      }
      Advance();
      TakeComma();
      entry.command = static_cast<unsigned>(TakeNumber());
      entry.options = TakeOptions();
      table.push_back(std::move(entry));
    }
    Advance();
    return table;
  }

  DialogResource ParseDialog() {
    DialogResource dialog;
    dialog.x = TakeInt();
    TakeComma();
    dialog.y = TakeInt();
    TakeComma();
    dialog.cx = TakeInt();
    TakeComma();
    dialog.cy = TakeInt();
    while (!IsWord("BEGIN")) {
      if (IsWord("STYLE")) {
        Advance();
        dialog.style = TakeStyle();
        dialog.hasStyle = true;
      } else if (IsWord("CAPTION")) {
        Advance();
        dialog.caption = TakeString();
      } else {
        lexer_.Fail("STYLE, CAPTION or BEGIN expected");
      }
    }
    Advance();
    while (!IsWord("END")) dialog.items.push_back(ParseDialogItem());
    Advance();
    return dialog;
  }

  DialogItemResource ParseDialogItem() {
    static constexpr std::string_view kTextStatements[] = {
        "LTEXT",        "CTEXT",       "RTEXT",           "PUSHBUTTON", "DEFPUSHBUTTON", "CHECKBOX",
        "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON", "GROUPBOX",   "STATE3",        "AUTO3STATE"};
    static constexpr std::string_view kPlainStatements[] = {"EDITTEXT", "LISTBOX", "COMBOBOX", "SCROLLBAR"};
    if (current_.kind != TokenKind::kWord) lexer_.Fail("control statement expected");
    DialogItemResource item;
    item.statement = current_.text;
    Advance();
    auto isOneOf = [&](const auto& list) {
      for (std::string_view name : list)
        if (item.statement == name) return true;
      return false;
    };
    auto takeRect = [&](bool withSize) {
      item.x = TakeInt();
      TakeComma();
      item.y = TakeInt();
      if (!withSize) return;
      TakeComma();
      item.cx = TakeInt();
      TakeComma();
      item.cy = TakeInt();
    };
    auto takeOptionalStyle = [&]() {
      if (current_.kind != TokenKind::kComma) return;
      Advance();
      item.style = TakeStyle();
    };
    if (isOneOf(kTextStatements)) {
      item.text = TakeString();
      TakeComma();
      item.id = TakeInt();
      TakeComma();
      takeRect(true);
      takeOptionalStyle();
    } else if (isOneOf(kPlainStatements)) {
      item.id = TakeInt();
      TakeComma();
      takeRect(true);
      takeOptionalStyle();
    } else if (item.statement == "ICON") {
      item.text = TakeNameOrString();
      TakeComma();
      item.id = TakeInt();
      TakeComma();
      takeRect(false);
      if (current_.kind == TokenKind::kComma) {
        Advance();
        item.cx = TakeInt();
        TakeComma();
        item.cy = TakeInt();
        takeOptionalStyle();
      }
    } else if (item.statement == "CONTROL") {
      item.text = TakeString();
      TakeComma();
      item.id = TakeInt();
      TakeComma();
      item.className = TakeNameOrString();
      TakeComma();
      item.style = TakeStyle();
      TakeComma();
      takeRect(true);
    } else {
      lexer_.Fail("unknown control statement '" + item.statement + "'");
    }
    return item;
  }

  PixelArtResource ParsePixelArt(bool withHotSpot) {
    PixelArtResource art;
    if (withHotSpot) {
      art.hotX = TakeInt();
      TakeComma();
      art.hotY = TakeInt();
    }
    Expect("BEGIN");
    while (!IsWord("END")) {
      art.rows.push_back(TakeString());
      if (art.rows.back().size() != art.rows.front().size()) lexer_.Fail("rows of different widths");
    }
    Advance();
    if (art.rows.empty()) lexer_.Fail("no rows");
    return art;
  }

  StyleExpression TakeStyle() {
    StyleExpression style;
    while (true) {
      StyleTerm term;
      if (IsWord("NOT")) {
        term.negated = true;
        Advance();
      }
      if (current_.kind == TokenKind::kWord) {
        term.name = current_.text;
      } else if (current_.kind == TokenKind::kNumber) {
        term.number = current_.number;
      } else {
        lexer_.Fail("style name or number expected");
      }
      Advance();
      style.push_back(std::move(term));
      if (current_.kind != TokenKind::kBar) return style;
      Advance();
    }
  }

  // Options follow their entry, each after a comma.
  std::vector<std::string> TakeOptions() {
    std::vector<std::string> options;
    while (current_.kind == TokenKind::kComma) {
      Advance();
      if (current_.kind != TokenKind::kWord) lexer_.Fail("option expected");
      options.push_back(current_.text);
      Advance();
    }
    return options;
  }

  // "a" is the character; "^C" is the control character of C.
  long CharacterKey(const std::string& text) {
    if (text.size() == 2 && text[0] == '^') return text[1] & 0x1F;
    if (text.size() != 1) lexer_.Fail("accelerator character expected");
    return static_cast<unsigned char>(text[0]);
  }

  template <class T>
  void Store(std::map<std::string, T>& resources, const std::string& key, T value) {
    if (!resources.emplace(key, std::move(value)).second) lexer_.Fail("resource " + key + " defined twice");
  }

  std::string TakeString() {
    if (current_.kind != TokenKind::kString) lexer_.Fail("string expected");
    std::string text = current_.text;
    Advance();
    return text;
  }
  std::string TakeNameOrString() {
    if (current_.kind != TokenKind::kString && current_.kind != TokenKind::kWord &&
        current_.kind != TokenKind::kNumber)
      lexer_.Fail("name expected");
    std::string text = current_.kind == TokenKind::kNumber ? ResourceKey(current_.text) : current_.text;
    Advance();
    return text;
  }
  long TakeNumber() {
    if (current_.kind != TokenKind::kNumber) lexer_.Fail("number expected");
    const long number = current_.number;
    Advance();
    return number;
  }
  int TakeInt() { return static_cast<int>(TakeNumber()); }
  void TakeComma() {
    if (current_.kind != TokenKind::kComma) lexer_.Fail("',' expected");
    Advance();
  }

  bool IsWord(const char* word) const { return current_.kind == TokenKind::kWord && current_.text == word; }
  void Expect(const char* word) {
    if (!IsWord(word)) lexer_.Fail(std::string("'") + word + "' expected");
    Advance();
  }
  void Advance() { current_ = lexer_.Next(); }

  Lexer lexer_;
  Token current_;
};

}  // namespace

ResourceScript ParseResourceScript(std::string_view text) { return Parser(text).Parse(); }

std::string ResourceKey(std::string_view name) {
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.front())))
    return "#" + std::to_string(std::stol(std::string(name), nullptr, 0));
  return AnsiUpper(name);
}

namespace {
ResourceScript& ModuleScript() {
  static ResourceScript script;
  return script;
}
}  // namespace

void SetModuleResourceScript(std::string_view text) { ModuleScript() = ParseResourceScript(text); }

const ResourceScript& ProgramResources() { return ModuleScript(); }
