#include "platform/kernel/resource_script.h"

#include <cctype>

#include "platform/kernel/module.h"

namespace {

enum class TokenKind { kWord, kNumber, kString, kComma, kEnd };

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
    if (c == ',') {
      ++pos_;
      token.kind = TokenKind::kComma;
    } else if (c == '"') {
      token.kind = TokenKind::kString;
      token.text = ReadString();
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
      token.kind = TokenKind::kNumber;
      token.text = ReadWhile([](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-'; });
      token.number = std::stol(token.text, nullptr, 0);
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      token.kind = TokenKind::kWord;
      token.text = ReadWhile([](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; });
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
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'b': out += '\x08'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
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

const ResourceScript& ProgramResources() {
  static const ResourceScript script = ParseResourceScript(ModuleResourceScript());
  return script;
}
