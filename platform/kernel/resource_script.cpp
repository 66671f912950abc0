/*
 * Turns the text of a resource script into tables of menus, accelerators, dialogs, pixel art and
 * strings. A table of names, read first from lines of C++ constants, gives the numbers for words
 * used as ids. The Lexer cuts the script into tokens on demand, and the Parser holds one token at
 * a time and descends through the statements. Both readers follow #line directives, so a fault,
 * thrown as ResourceScriptError, names the file and line the text came from. The program's own
 * script is parsed once into a single shared object, which must be set before its resources are
 * looked up.
 */
#include "platform/kernel/resource_script.h"

#include <algorithm>
#include <unordered_map>

#include "platform/kernel/module.h"
#include "platform/kernel/text.h"

namespace {

// Where a fault is: "resources/shell.rc line 12", or "<what> line 12" for a text of no file.
struct Position {
  // A view into the text being parsed, taken from a #line directive, so a Position must not
  // outlive that text.
  std::string_view file;
  int line = 1;
};

// Copies the file name into the message, so the exception stays valid after the script's text is
// gone.
[[noreturn]] void FailAt(const Position& at, std::string_view what, const std::string& fault) {
  std::string where = at.file.empty() ? std::string(what) : std::string(at.file);
  throw ResourceScriptError(where + " line " + std::to_string(at.line) + ": " + fault);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The number at the start of text as C reads a constant: a sign, then 0x and hexadecimal digits,
// 0 and octal ones, or decimal ones. Sets used to the characters it took; false when text starts
// with no number or the number does not fit.
bool ReadNumber(std::string_view text, long& value, std::size_t& used) {
  // The flag is set for either sign, to step over it; minus alone decides whether the result is
  // negated.
  std::size_t pos = 0;
  const bool negative = !text.empty() && (text[0] == '-' || text[0] == '+');
  if (negative) pos = 1;
  const bool minus = negative && text[0] == '-';
  int base = 10;
  // A hexadecimal digit must follow the x; otherwise "0x" is read as the octal number 0 with one
  // character used, and the x is left over.
  if (pos + 2 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X') &&
      HexDigit(text[pos + 2]) >= 0) {
    base = 16;
    pos += 2;
  } else if (pos < text.size() && text[pos] == '0') {
    base = 8;
  }
  // Taken after the 0x but before an octal number's leading 0, so a lone "0" still counts as
  // having a digit.
  const std::size_t digits = pos;
  unsigned long magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = HexDigit(text[pos]);
    if (digit < 0 || digit >= base) break;
    // Tested before multiplying, since the product itself could wrap round. The limit is the
    // largest positive long, so the negation below cannot overflow either.
    if (magnitude >
        (0x7FFFFFFFFFFFFFFFul - static_cast<unsigned long>(digit)) / static_cast<unsigned long>(base))
      return false;
    magnitude = magnitude * static_cast<unsigned long>(base) + static_cast<unsigned long>(digit);
  }
  if (pos == digits) return false;
  // "0x1F" gives 31 with four characters used, "-017" gives -15 with four, and "08" gives 0 with
  // one, as 8 is no octal digit.
  value = minus ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
  used = pos;
  return true;
}

// A #line directive's rest, " 12 \"file\"": sets at to the position of the line that follows it.
// False when it is not one.
bool ReadLineDirective(std::string_view rest, Position& at) {
  // Works on copies until the whole directive has been checked, so at is unchanged when the result
  // is false.
  std::size_t pos = 0;
  auto skipBlanks = [&] {
    while (pos < rest.size() && (rest[pos] == ' ' || rest[pos] == '\t' || rest[pos] == '\r')) ++pos;
  };
  skipBlanks();
  const std::size_t digits = pos;
  while (pos < rest.size() && IsDigit(rest[pos])) ++pos;
  // Six digits at most keep the number well within an int.
  if (pos == digits || pos - digits > 6) return false;
  long line = 0;
  std::size_t used = 0;
  ReadNumber(rest.substr(digits, pos - digits), line, used);
  skipBlanks();
  // A directive with a number alone stays in the current file.
  std::string_view file = at.file;
  if (pos < rest.size()) {
    const std::size_t close = rest.find('"', pos + 1);
    if (rest[pos] != '"' || close == std::string_view::npos) return false;
    file = rest.substr(pos + 1, close - pos - 1);
    pos = close + 1;
    skipBlanks();
    if (pos != rest.size()) return false;
  }
  // For " 12" the line becomes 11, and the line break after the directive makes it 12.
  at = {file, static_cast<int>(line) - 1};  // the line's own end counts it up
  return true;
}

enum class TokenKind { kWord, kNumber, kString, kComma, kBar, kEnd };

// A word or number is its text in the script; a string is its value, which lies in the script
// itself unless it has escapes, and is valid until the next token.
struct Token {
  // A default token is the end token, which Next returns again and again once the text is used up.
  TokenKind kind = TokenKind::kEnd;
  std::string_view text;
  long number = 0;
  Position at;
};

// Hands out tokens one by one without copying the script. Line breaks are counted in SkipBlanks
// alone, which works because no token can contain one.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  Token Next() {
    SkipBlanks();
    Token token;
    // Taken after the blanks and before the token is read, so the position is that of the token's
    // first character.
    token.at = at_;
    if (pos_ >= text_.size()) return token;
    const char c = text_[pos_];
    if (c == ',' || c == '|') {
      ++pos_;
      token.kind = c == ',' ? TokenKind::kComma : TokenKind::kBar;
    } else if (c == '"') {
      token.kind = TokenKind::kString;
      token.text = ReadString();
    } else if (IsDigit(c) || c == '-') {
      // A minus sign belongs to the number token; there is no separate token for it, and a leading
      // plus is refused as an unexpected character.
      token.kind = TokenKind::kNumber;
      token.text = ReadWhile([](char ch) { return IsNameCharacter(ch) || ch == '-'; });
      std::size_t used = 0;
      if (!ReadNumber(token.text, token.number, used)) Fail("bad number '" + std::string(token.text) + "'");
    } else if (IsLetter(c) || c == '_') {
      token.kind = TokenKind::kWord;
      token.text = ReadWhile(IsNameCharacter);
    } else {
      Fail(std::string("unexpected character '") + c + "'");
    }
    return token;
  }

  [[noreturn]] void Fail(const std::string& fault) const { FailAt(at_, "resource script", fault); }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++at_.line;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        // Stops at the line break rather than after it, so the next turn of the loop counts it.
        SkipLine();
      } else if (c == '#' && text_.substr(pos_, 5) == "#line") {
        // The last line may have no line break; the missing position is then replaced by the end
        // of the text.
        const std::size_t end = std::min(text_.find('\n', pos_), text_.size());
        if (!ReadLineDirective(text_.substr(pos_ + 5, end - pos_ - 5), at_)) Fail("bad #line");
        // Leaves the line break for the next turn, which brings the line up to the number the
        // directive gave.
        pos_ = end;
      } else {
        break;
      }
    }
  }

  void SkipLine() {
    const std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end;
  }

  template <class Pred>
  std::string_view ReadWhile(Pred pred) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && pred(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  // Most strings have no escape: they are the script's own bytes up to the closing quote.
  std::string_view ReadString() {
    const std::size_t start = ++pos_;  // past the opening quote
    while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\\' && text_[pos_] != '\n') ++pos_;
    // A quote followed by another quote is a quote inside the string, not its end, so it goes the
    // slow way below.
    if (pos_ < text_.size() && text_[pos_] == '"' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '"'))
      return text_.substr(start, pos_++ - start);
    // Keeps what was scanned so far and goes on at the character that stopped the scan. This
    // overwrites the last decoded value, so a token's text must be copied before the next token is
    // read.
    decoded_.assign(text_.substr(start, pos_ - start));
    while (true) {
      // A string cannot run over a line break; a missing quote is therefore reported on its own
      // line and does not swallow the rest of the script.
      if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("unterminated string");
      const char c = text_[pos_++];
      if (c == '"') {
        // A doubled quote stands for one: the script's "a""b" gives a"b.
        if (pos_ < text_.size() && text_[pos_] == '"') {
          decoded_ += '"';
          ++pos_;
          continue;
        }
        return decoded_;
      }
      if (c != '\\') {
        decoded_ += c;
        continue;
      }
      if (pos_ >= text_.size()) Fail("unterminated string");
      const char e = text_[pos_++];
      switch (e) {
        case 'n':
          decoded_ += '\n';
          break;
        case 't':
          decoded_ += '\t';
          break;
        case 'b':
          decoded_ += '\x08';
          break;
        case '\\':
          decoded_ += '\\';
          break;
        case '"':
          decoded_ += '"';
          break;
        case 'x': {
          // Exactly two hexadecimal digits are needed: \x41 gives 4 * 16 + 1 = 65, and a further
          // digit would be an ordinary character.
          const int high = pos_ < text_.size() ? HexDigit(text_[pos_]) : -1;
          const int low = pos_ + 1 < text_.size() ? HexDigit(text_[pos_ + 1]) : -1;
          if (high < 0 || low < 0) Fail("bad \\x escape");
          decoded_ += static_cast<char>(high * 16 + low);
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
  Position at_;
  std::string decoded_;  // the value of the last string that had escapes
};

// A recursive descent parser with one token of lookahead. Each method starts with current_ on its
// first token and leaves it on the first token after its part. Line breaks are no tokens, so a
// statement ends where its grammar ends. The end token matches no keyword, so a missing END fails
// instead of looping.
class Parser {
 public:
  // The first token is read here, once the members are set up, because Parse looks at current_ at
  // once. The names are held by reference and must outlive the parser.
  Parser(std::string_view text, const ResourceNames& names) : lexer_(text), names_(names) { Advance(); }

  ResourceScript Parse() {
    ResourceScript script;
    while (current_.kind != TokenKind::kEnd) {
      if (IsWord("STRINGTABLE")) {
        Advance();
        ParseStringTable(script);
        continue;
      }
      if (current_.kind != TokenKind::kWord && current_.kind != TokenKind::kNumber)
        Fail("resource name expected");
      // The copy can outlast Advance: a word or number token is a view of the script itself, not
      // of the lexer's decoded string.
      const Token name = current_;
      const std::string key = ResourceKey(name.text);
      Advance();
      if (IsWord("MENU")) {
        Advance();
        // Each kind has its own table, so a menu and a dialog may share a key, while two menus may
        // not.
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
        // Uses the name's own position, as current_ has already moved on and may be on a later
        // line.
        FailAt(name.at, "resource script",
               "MENU, ACCELERATORS, DIALOG, ICON or CURSOR expected after '" + std::string(name.text) + "'");
      }
    }
    return script;
  }

 private:
  void ParseStringTable(ResourceScript& script) {
    Expect("BEGIN");
    while (!IsWord("END")) {
      if (current_.kind != TokenKind::kNumber && current_.kind != TokenKind::kWord)
        Fail("string number expected");
      const auto id = static_cast<unsigned>(TakeNumber());
      // The comma between number and text is optional.
      if (current_.kind == TokenKind::kComma) Advance();
      if (current_.kind != TokenKind::kString) Fail("string text expected");
      // The text is stored before Advance, which may overwrite it, and a duplicate is then
      // reported on the line of its own text.
      if (!script.strings.emplace(id, current_.text).second)
        Fail("string " + std::to_string(id) + " defined twice");
      Advance();
    }
    Advance();
  }

  MenuResource ParseMenu() {
    MenuResource menu;
    menu.items = ParseMenuItems();
    return menu;
  }

  // Calls itself for the items of a popup. Each level takes its own BEGIN and END, so the inner
  // END closes the popup and the loop outside goes on.
  std::vector<MenuItemResource> ParseMenuItems() {
    std::vector<MenuItemResource> items;
    Expect("BEGIN");
    while (!IsWord("END")) {
      MenuItemResource item;
      if (IsWord("MENUITEM")) {
        Advance();
        if (IsWord("SEPARATOR")) {
          Advance();
          // A separator takes no text, id or options; those fields keep their defaults.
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
        // Popup options stand before BEGIN: the list stops at the first token that is no comma,
        // which the nested call then expects to be BEGIN.
        item.options = TakeOptions();
        item.items = ParseMenuItems();
      } else {
        Fail("MENUITEM or POPUP expected");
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
        // A bare word is kept as a name and not looked up in the table of names; a string or a
        // number gives the key code directly.
        entry.keyName = current_.text;
      } else if (current_.kind == TokenKind::kString) {
        entry.keyCode = CharacterKey(current_.text);
      } else if (current_.kind == TokenKind::kNumber) {
        entry.keyCode = current_.number;
      } else {
        Fail("accelerator key expected");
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
    // STYLE and CAPTION may come in either order or be left out; a repeated one replaces the
    // earlier value.
    while (!IsWord("BEGIN")) {
      if (IsWord("STYLE")) {
        Advance();
        dialog.style = TakeStyle();
        // Tells a style that was written, even as 0, from one that was left out.
        dialog.hasStyle = true;
      } else if (IsWord("CAPTION")) {
        Advance();
        dialog.caption = TakeString();
      } else {
        Fail("STYLE, CAPTION or BEGIN expected");
      }
    }
    Advance();
    while (!IsWord("END")) dialog.items.push_back(ParseDialogItem());
    Advance();
    return dialog;
  }

  // Reads one control statement. Its keyword selects one of four field orders, and a keyword
  // outside them is a fault, so a misspelt statement is not skipped.
  DialogItemResource ParseDialogItem() {
    static constexpr std::string_view kTextStatements[] = {
        "LTEXT",        "CTEXT",       "RTEXT",           "PUSHBUTTON", "DEFPUSHBUTTON", "CHECKBOX",
        "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON", "GROUPBOX",   "STATE3",        "AUTO3STATE"};
    static constexpr std::string_view kPlainStatements[] = {"EDITTEXT", "LISTBOX", "COMBOBOX", "SCROLLBAR"};
    if (current_.kind != TokenKind::kWord) Fail("control statement expected");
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
      // Stops without touching the comma after y, so the caller can see whether a size follows.
      if (!withSize) return;
      TakeComma();
      item.cx = TakeInt();
      TakeComma();
      item.cy = TakeInt();
    };
    auto takeOptionalStyle = [&]() {
      // The comma alone tells whether a style follows; without it the next token belongs to the
      // next statement.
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
      // These controls have no text, so the id comes first.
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
      // The size is optional for an icon, but a style can only follow a size: "x, y" and "x, y,
      // cx, cy, style" are read, and a single extra field is not.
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
      // In this form the class and the style are required and stand before the rectangle, unlike
      // the optional style at the end of the others.
      item.style = TakeStyle();
      TakeComma();
      takeRect(true);
    } else {
      Fail("unknown control statement '" + item.statement + "'");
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
      // Each row is compared with the first, which passes against itself. The width is counted in
      // bytes of the decoded string.
      if (art.rows.back().size() != art.rows.front().size()) Fail("rows of different widths");
    }
    Advance();
    // After this check a caller can use the first row without testing for one.
    if (art.rows.empty()) Fail("no rows");
    return art;
  }

  // Keeps the terms in written order and does not combine them: "A | NOT B | 0x10" gives the name
  // A, the negated name B and the number 16.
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
        Fail("style name or number expected");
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
      // A comma promises an option, so a trailing comma is a fault.
      if (current_.kind != TokenKind::kWord) Fail("option expected");
      options.emplace_back(current_.text);
      Advance();
    }
    return options;
  }

  // "a" is the character; "^C" is the control character of C.
  long CharacterKey(std::string_view text) {
    // "^C" gives 0x43 & 0x1F = 3, and "^c" gives the same, as the mask drops the bit that sets the
    // letter cases apart.
    if (text.size() == 2 && text[0] == '^') return text[1] & 0x1F;
    if (text.size() != 1) Fail("accelerator character expected");
    // The cast keeps a byte above 127 positive: 0xE4 gives 228 even where char is signed.
    return static_cast<unsigned char>(text[0]);
  }

  template <class T>
  void Store(std::map<std::string, T>& resources, const std::string& key, T value) {
    // An insertion that finds the key taken changes nothing, so a second definition stops the
    // parse rather than replacing the first.
    if (!resources.emplace(key, std::move(value)).second) Fail("resource " + key + " defined twice");
  }

  std::string TakeString() {
    if (current_.kind != TokenKind::kString) Fail("string expected");
    // Copied before Advance, since the next string with escapes reuses the buffer this view may
    // point into.
    std::string text(current_.text);
    Advance();
    return text;
  }
  std::string TakeNameOrString() {
    if (current_.kind != TokenKind::kString && current_.kind != TokenKind::kWord &&
        current_.kind != TokenKind::kNumber)
      Fail("name expected");
    // A number becomes a key in the form resources are stored under, so 0x10 gives "#16"; a word
    // or string stays as written.
    std::string text =
        current_.kind == TokenKind::kNumber ? ResourceKey(current_.text) : std::string(current_.text);
    Advance();
    return text;
  }
  // A number, or a name of the table that stands for one.
  long TakeNumber() {
    long number = current_.number;
    if (current_.kind == TokenKind::kWord) {
      const auto found = names_.find(current_.text);
      // An unknown name is a fault, so a misspelt id cannot slip through as 0.
      if (found == names_.end()) Fail("unknown name '" + std::string(current_.text) + "'");
      number = found->second;
    } else if (current_.kind != TokenKind::kNumber) {
      Fail("number expected");
    }
    Advance();
    return number;
  }
  int TakeInt() { return static_cast<int>(TakeNumber()); }
  void TakeComma() {
    if (current_.kind != TokenKind::kComma) Fail("',' expected");
    Advance();
  }

  // The kind is tested too, so a quoted "END" is a string and does not close a block. Keywords
  // match in upper case only.
  bool IsWord(const char* word) const { return current_.kind == TokenKind::kWord && current_.text == word; }
  void Expect(const char* word) {
    if (!IsWord(word)) Fail(std::string("'") + word + "' expected");
    Advance();
  }
  void Advance() { current_ = lexer_.Next(); }

  // A fault of the token at hand, named by its line.
  [[noreturn]] void Fail(const std::string& fault) const { FailAt(current_.at, "resource script", fault); }

  Lexer lexer_;
  const ResourceNames& names_;
  Token current_;
};

}  // namespace

ResourceScript ParseResourceScript(std::string_view text, const ResourceNames& names) {
  return Parser(text, names).Parse();
}

namespace {

// One line of the table of names, its comment removed: "inline constexpr UINT kName = 1234;".
struct NameDefinition {
  // A view of the names text, which must stay in place until the table is built.
  std::string_view name;
  long number = 0;
};

// Reads one definition strictly from left to right. Anything beyond the one accepted form is a
// fault, so a constant written another way is reported and not silently left out of the table.
class NameLine {
 public:
  NameLine(std::string_view text, const Position& at) : text_(text), at_(at) {}

  NameDefinition Read() {
    Expect("inline");
    Expect("constexpr");
    const std::string_view type = Word();
    if (type != "int" && type != "UINT" && type != "DWORD") Fail("type int, UINT or DWORD expected");
    const std::string_view name = Word();
    if (name.empty() || IsDigit(name.front())) Fail("name expected");
    ExpectCharacter('=');
    const std::string_view digits = Word(true);
    std::size_t used = 0;
    long number = 0;
    // The whole word must be a number: "12u" is refused because only two of its three characters
    // are used, and "08" because only one is.
    if (!ReadNumber(digits, number, used) || used != digits.size()) Fail("number expected");
    ExpectCharacter(';');
    SkipBlanks();
    if (pos_ != text_.size()) Fail("end of line expected");
    return {name, number};
  }

 private:
  // Returns an empty view, without failing, when no name character follows; the callers turn that
  // into a fault. The flag allows one leading minus sign.
  std::string_view Word(bool number = false) {
    SkipBlanks();
    const std::size_t start = pos_;
    if (number && pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    while (pos_ < text_.size() && IsNameCharacter(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  void Expect(std::string_view word) {
    if (Word() != word) Fail("'" + std::string(word) + "' expected");
  }
  void ExpectCharacter(char c) {
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != c) Fail(std::string("'") + c + "' expected");
    ++pos_;
  }
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r')) ++pos_;
  }
  [[noreturn]] void Fail(const std::string& fault) const { FailAt(at_, "resource names", fault); }

  std::string_view text_;
  const Position& at_;
  std::size_t pos_ = 0;
};

// Cuts the comment off before trimming, so a line with nothing but a comment becomes empty. The
// carriage return of a CRLF line is trimmed as well.
std::string_view TrimmedLine(std::string_view line) {
  const std::size_t comment = line.find("//");
  if (comment != std::string_view::npos) line = line.substr(0, comment);
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

ResourceNames ParseResourceNames(std::string_view text) {
  // The names are views of the text until they go into the table, in order, in one pass.
  std::vector<NameDefinition> definitions;
  std::unordered_map<std::string_view, Position> defined;
  Position at{{}, 0};
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = TrimmedLine(text.substr(start, end - start));
    start = end + 1;
    ++at.line;
    // These lines let an ordinary C++ header serve as the table.
    if (line.empty() || line == "#pragma once" || line.starts_with("#include ")) continue;
    if (line.starts_with("#line")) {
      if (!ReadLineDirective(line.substr(5), at)) FailAt(at, "resource names", "bad #line");
      continue;
    }
    const NameDefinition definition = NameLine(line, at).Read();
    // Keeps the position of the first definition for the message. Repeating a name is a fault even
    // when both numbers are equal.
    const auto [first, added] = defined.emplace(definition.name, at);
    if (!added) {
      const std::string firstFile = first->second.file.empty() ? "" : std::string(first->second.file) + " ";
      FailAt(at, "resource names",
             std::string(definition.name) + " defined twice (first in " + firstFile + "line " +
                 std::to_string(first->second.line) + ")");
    }
    definitions.push_back(definition);
  }
  // Sorting first means that each name belongs at the end of the table, where the hint below puts
  // it without a search. Duplicates have been refused already, so no insertion is dropped.
  std::sort(definitions.begin(), definitions.end(),
            [](const NameDefinition& a, const NameDefinition& b) { return a.name < b.name; });
  ResourceNames names;
  for (const NameDefinition& d : definitions) names.emplace_hint(names.end(), d.name, d.number);
  return names;
}

// Gives the key that resources are stored under, so a lookup must pass its name through here too.
// Numbers written differently meet in one key: "16" and "0x10" both give "#16". Other names are
// put in upper case, so "About" and "ABOUT" are the same resource.
std::string ResourceKey(std::string_view name) {
  long number = 0;
  std::size_t used = 0;
  if (!name.empty() && IsDigit(name.front()) && ReadNumber(name, number, used))
    return "#" + std::to_string(number);
  return AnsiUpper(name);
}

namespace {
ResourceScript& ModuleScript() {
  // Made at the first call and empty until a script is set.
  static ResourceScript script;
  return script;
}
}  // namespace

void SetModuleResourceScript(std::string_view script, std::string_view names) {
  // Both texts are parsed before the assignment, so a fault in either throws and leaves the
  // earlier script in place. The temporary table of names lives until the whole statement ends, as
  // long as the parser refers to it.
  ModuleScript() = ParseResourceScript(script, ParseResourceNames(names));
}

// Returns the shared object itself: setting another script changes what this reference shows, and
// references to its old entries must not be used after that.
const ResourceScript& ProgramResources() { return ModuleScript(); }
