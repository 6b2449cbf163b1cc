#include "platform/RegistryFile.h"

#include <charconv>
#include <optional>
#include <vector>

#include "common/Format.h"
#include "common/StringUtil.h"
#include "common/TextEncoding.h"
#include "platform/TextDecode.h"

namespace tarvex {

namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kOldHeader = "REGEDIT4";
constexpr std::string_view kNewLine = "\r\n";

std::string DecodeFileText(std::string_view bytes, bool& complete) {
  TDecodedText decoded = DecodeText(bytes);
  const bool utf16 = decoded.Encoding == TTextEncoding::teUtf16Le || decoded.Encoding == TTextEncoding::teUtf16Be;
  if (utf16 && bytes.size() % 2 != 0) complete = false;  // a UTF-16 unit cut in half
  return std::move(decoded.Text);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const std::size_t next = (text.compare(end, 2, "\r\n") == 0) ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

std::optional<std::uint32_t> ParseHexNumber(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A quoted text after its opening quote, with the escapes \\ and \"; text is
// advanced past the closing quote. Nothing when the closing quote is missing.
std::optional<std::string> ParseQuoted(std::string_view& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') {
      text.remove_prefix(i + 1);
      return out;
    }
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"')) ++i;
    out += text[i];
  }
  return std::nullopt;
}

std::optional<std::string> ParseHexBytes(std::string_view text) {
  std::string bytes;
  text = TrimBlanks(text);
  while (!text.empty()) {
    const auto comma = text.find(',');
    const auto byte = ParseHexNumber(TrimBlanks(text.substr(0, comma)), 2);
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (TrimBlanks(text).empty()) return std::nullopt;
  }
  return bytes;
}

// A registry text ends at its first NUL, however it is written.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// Data of the two text types is UTF-16LE text up to its terminating zero;
// other types keep their bytes. Nothing for text of an odd number of bytes.
std::optional<RegValue> TypedValue(std::string name, std::uint32_t type, std::string bytes) {
  if (type != rdString && type != rdExpandString) return RegValue{std::move(name), type, std::move(bytes)};
  if (bytes.size() % 2 != 0) return std::nullopt;
  const std::string text = Utf16LeToUtf8(bytes);
  return RegValue{std::move(name), type, std::string(UpToNul(text))};
}

std::optional<RegValue> ParseData(std::string name, std::string_view data) {
  if (data.starts_with('"')) {
    data.remove_prefix(1);
    auto text = ParseQuoted(data);
    if (!text || !TrimBlanks(data).empty()) return std::nullopt;
    return RegValue::String(name, UpToNul(*text));
  }
  if (StartsWithText(data, "dword:")) {
    const auto number = ParseHexNumber(TrimBlanks(data.substr(6)), 8);
    if (!number) return std::nullopt;
    return RegValue::Dword(name, *number);
  }
  std::uint32_t type = rdBinary;
  if (StartsWithText(data, "hex(")) {
    const auto close = data.find("):");
    if (close == std::string_view::npos) return std::nullopt;
    const auto number = ParseHexNumber(data.substr(4, close - 4), 8);
    if (!number) return std::nullopt;
    type = *number;
    data.remove_prefix(close + 2);
  } else if (StartsWithText(data, "hex:")) {
    data.remove_prefix(4);
  } else {
    return std::nullopt;
  }
  auto bytes = ParseHexBytes(data);
  if (!bytes) return std::nullopt;
  return TypedValue(std::move(name), type, std::move(*bytes));
}

// A line that goes on the hex data of the line before it: not blank, and
// not the start of a value, a key or a comment.
bool IsContinuation(std::string_view line) {
  line = TrimBlanks(line);
  return !line.empty() && line.find_first_of("\"@[;") != 0;
}

class Parser {
 public:
  explicit Parser(std::string_view bytes) : text_(DecodeFileText(bytes, result_.complete)) {}

  RegistryParse Run() {
    lines_ = SplitLines(text_);
    bool headerSeen = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const std::string_view line = TrimBlanks(lines_[i]);
      if (line.empty()) continue;
      if (line.starts_with(';')) {
        Keep(i, i);
        continue;
      }
      if (!headerSeen) {
        headerSeen = true;
        if (line == kHeader || line == kOldHeader) continue;
        result_.complete = false;
      }
      if (line.starts_with('[')) {
        KeyLine(line, i);
      } else if (inUnreadKey_) {
        Keep(i, i);
      } else {
        ValueLine(line, i);
      }
    }
    return std::move(result_);
  }

 private:
  void KeyLine(std::string_view line, std::size_t i) {
    inUnreadKey_ = !line.ends_with(']') || line.size() < 3;
    if (inUnreadKey_) return Keep(i, i);  // its values are kept with it, not given to the key before
    const std::string_view path = line.substr(1, line.size() - 2);
    inDeletedKey_ = path.starts_with('-');
    key_ = inDeletedKey_ ? nullptr : &result_.document.Open(path);
  }

  // A value line; hex data may go on over the following lines, each but the
  // last ending in a backslash.
  void ValueLine(std::string_view line, std::size_t& i) {
    const std::size_t first = i;
    std::string name;
    if (line.starts_with('@')) {
      line.remove_prefix(1);
    } else if (line.starts_with('"')) {
      line.remove_prefix(1);
      auto quoted = ParseQuoted(line);
      if (!quoted) return Keep(first, i);
      name = std::move(*quoted);
    } else {
      return Keep(first, i);
    }
    line = TrimBlanks(line);
    if (!line.starts_with('=')) return Keep(first, i);
    std::string data(TrimBlanks(line.substr(1)));
    if (StartsWithText(data, "hex")) {
      while (data.ends_with('\\') && i + 1 < lines_.size() && IsContinuation(lines_[i + 1])) {
        data.pop_back();
        data += TrimBlanks(lines_[++i]);
      }
    }
    if (data == "-" || inDeletedKey_) return;  // a deletion, or a value of a deleted key
    auto value = ParseData(std::move(name), data);
    if (!value || !key_) return Keep(first, i);
    key_->Set(std::move(*value));
  }

  // Keeps lines first..last as they were: in the current key, before any key
  // at the top of the document; lines of a deleted key go with it.
  void Keep(std::size_t first, std::size_t last) {
    if (inDeletedKey_) return;
    for (std::size_t n = first; n <= last; ++n) {
      if (key_) {
        key_->Keep(lines_[n], inUnreadKey_);
      } else {
        result_.document.KeepLeadingLine(lines_[n]);
      }
    }
  }

  RegistryParse result_;
  std::string text_;
  std::vector<std::string_view> lines_;
  RegKey* key_ = nullptr;
  bool inDeletedKey_ = false;
  bool inUnreadKey_ = false;
};

// Text that fits between quotes on one line of a UTF-8 file.
bool QuotableText(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return false;
  }
  return IsValidUtf8(text);
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string HexBytes(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (i > 0) out += ',';
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
  }
  return out;
}

std::string HexType(std::uint32_t type) {
  return type == rdBinary ? "hex:" : "hex(" + LowerCase(Format("%x", type)) + "):";
}

std::string FormatData(const RegValue& value) {
  if (value.type == rdString && QuotableText(value.data)) return Quoted(value.data);
  if (value.IsText()) return HexType(value.type) + HexBytes(Utf8ToUtf16Le(value.data) + std::string(2, '\0'));
  if (value.IsDword()) return "dword:" + LowerCase(Format("%.8x", static_cast<long long>(value.DwordValue())));
  return HexType(value.type) + HexBytes(value.data);
}

}  // namespace

RegistryParse ParseRegistryFile(std::string_view bytes) { return Parser(bytes).Run(); }

std::string FormatRegistryFile(const RegistryDocument& document) {
  std::string out;
  const auto line = [&out](std::string_view text) { out.append(text).append(kNewLine); };
  line(kHeader);
  for (const auto& text : document.LeadingLines()) line(text);
  for (const auto& key : document.Keys()) {
    out.append(kNewLine).append("[").append(key.Path()).append("]").append(kNewLine);
    auto kept = key.KeptLines().begin();
    const auto keepUpTo = [&](std::size_t position) {
      for (; kept != key.KeptLines().end() && kept->position <= position; ++kept) line(kept->text);
    };
    for (std::size_t i = 0; i < key.Values().size(); ++i) {
      keepUpTo(i);
      const RegValue& value = key.Values()[i];
      out.append(value.name.empty() ? std::string("@") : Quoted(value.name)).append("=");
      line(FormatData(value));
    }
    keepUpTo(RegKeptLine::kAfterEveryValue);
  }
  return out;
}

}  // namespace tarvex
