#pragma once
// The JSON that tarvex-cli writes, built on nlohmann-json: objects and arrays
// written in order, strings always valid UTF-8 (a broken sequence becomes
// U+FFFD), numbers with round-trip precision (a whole number without a
// fraction, NaN and infinity as null), booleans and null.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// The shortest decimal text that reads back as the same double.
std::string RoundTripNumber(double value);

class TJsonWriter {
 public:
  TJsonWriter();
  ~TJsonWriter();
  TJsonWriter(const TJsonWriter&) = delete;
  TJsonWriter& operator=(const TJsonWriter&) = delete;

  TJsonWriter& BeginObject();
  TJsonWriter& EndObject();
  TJsonWriter& BeginArray();
  TJsonWriter& EndArray();
  TJsonWriter& Key(std::string_view key);
  TJsonWriter& Value(std::string_view text);
  TJsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
  TJsonWriter& Value(double number);
  TJsonWriter& Value(int number);
  TJsonWriter& Value(bool flag);
  TJsonWriter& Value(std::optional<double> number);
  TJsonWriter& Null();
  template <class T>
  TJsonWriter& Field(std::string_view key, const T& value) {
    return Key(key).Value(value);
  }
  template <class T>
  TJsonWriter& Array(std::string_view key, const std::vector<T>& values) {
    Key(key).BeginArray();
    for (const auto& value : values) Value(value);
    return EndArray();
  }
  // The value written, as one line of JSON.
  std::string Text() const;

 private:
  struct TDocument;
  std::unique_ptr<TDocument> document_;
};

}  // namespace tarvex
