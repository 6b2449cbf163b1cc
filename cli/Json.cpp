/*
 * Builds JSON text in one string through a chained writer. Each value, key or opening first calls
 * Separate, which adds a comma when needComma_ says the previous item is complete. Openings and
 * keys clear the flag, so a first element or the value after a colon gets no comma, and closings
 * set it so that a following sibling does.
 */
#include "cli/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/TextEncoding.h"

namespace tarvex {

std::string RoundTripNumber(double value) {
  char buffer[32];
  // to_chars without a format gives the shortest text that reads back as the same double, which
  // fits in 32 chars.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void TJsonWriter::Separate() {
  if (needComma_) text_ += ',';
  needComma_ = true;
}

TJsonWriter& TJsonWriter::BeginObject() {
  Separate();
  text_ += '{';
  needComma_ = false;
  return *this;
}

TJsonWriter& TJsonWriter::EndObject() {
  text_ += '}';
  needComma_ = true;
  return *this;
}

TJsonWriter& TJsonWriter::BeginArray() {
  Separate();
  text_ += '[';
  needComma_ = false;
  return *this;
}

TJsonWriter& TJsonWriter::EndArray() {
  text_ += ']';
  needComma_ = true;
  return *this;
}

TJsonWriter& TJsonWriter::Key(std::string_view key) {
  // Keys are escaped as string values are; Value's Separate supplies the comma before the key.
  Value(key);
  text_ += ':';
  needComma_ = false;
  return *this;
}

TJsonWriter& TJsonWriter::Value(std::string_view text) {
  Separate();
  text_ += '"';
  // The text goes through ValidUtf8 first; quotes, backslashes and control characters are escaped.
  for (char c : ValidUtf8(text)) {
    switch (c) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          text_ += escape;
        } else {
          text_ += c;
        }
    }
  }
  text_ += '"';
  return *this;
}

TJsonWriter& TJsonWriter::Value(double number) {
  // NaN and infinities have no JSON form and are written as null.
  if (!std::isfinite(number)) return Null();
  Separate();
  text_ += RoundTripNumber(number);
  return *this;
}

TJsonWriter& TJsonWriter::Value(int number) {
  Separate();
  text_ += std::to_string(number);
  return *this;
}

TJsonWriter& TJsonWriter::Value(bool flag) {
  Separate();
  text_ += flag ? "true" : "false";
  return *this;
}

TJsonWriter& TJsonWriter::Value(std::optional<double> number) { return number ? Value(*number) : Null(); }

TJsonWriter& TJsonWriter::Null() {
  Separate();
  text_ += "null";
  return *this;
}

}  // namespace tarvex
