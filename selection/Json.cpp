/*
 * Builds a JSON text from calls made in document order: Begin and End calls nest containers, Key
 * names the next member, Value or Null adds a value, and Text dumps the result. TDocument keeps a
 * stack of open containers, and each End closes the innermost one and puts it into its parent
 * under the key saved when it was opened. A container closed with nothing left open becomes the
 * root. Keys and text values are passed through ValidUtf8 first, and object members keep the order
 * they were added in.
 */
#include "selection/Json.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "common/NumberConvert.h"
#include "common/TextEncoding.h"

namespace tarvex {

std::string RoundTripNumber(double value) { return ShortestNumberText(value); }

using TJson = nlohmann::ordered_json;

// The value being built: the root, the containers still open (each with the
// key it goes under in its parent), and the key of the next member.
struct TJsonWriter::TDocument {
  struct TOpen {
    TJson Value;
    std::string Key;
  };
  TJson Root;
  std::vector<TOpen> Open;
  std::string NextKey;

  // A value put with nothing open becomes the root, replacing any root before it; an open object
  // takes it under NextKey, and an open array appends it.
  void Put(TJson value) {
    if (Open.empty()) Root = std::move(value);
    else if (Open.back().Value.is_object()) Open.back().Value[NextKey] = std::move(value);
    else Open.back().Value.push_back(std::move(value));
  }
  // The key is saved with the container, because its own members' keys overwrite NextKey; End
  // restores it so that the closed container lands under the right key.
  void Begin(TJson container) { Open.push_back({std::move(container), NextKey}); }
  void End() {
    TOpen closed = std::move(Open.back());
    Open.pop_back();
    NextKey = std::move(closed.Key);
    Put(std::move(closed.Value));
  }
};

TJsonWriter::TJsonWriter() : document_(std::make_unique<TDocument>()) {}
TJsonWriter::~TJsonWriter() = default;

TJsonWriter& TJsonWriter::BeginObject() {
  document_->Begin(TJson::object());
  return *this;
}

TJsonWriter& TJsonWriter::EndObject() {
  document_->End();
  return *this;
}

TJsonWriter& TJsonWriter::BeginArray() {
  document_->Begin(TJson::array());
  return *this;
}

TJsonWriter& TJsonWriter::EndArray() {
  document_->End();
  return *this;
}

TJsonWriter& TJsonWriter::Key(std::string_view key) {
  document_->NextKey = ValidUtf8(key);
  return *this;
}

TJsonWriter& TJsonWriter::Value(std::string_view text) {
  document_->Put(ValidUtf8(text));
  return *this;
}

TJsonWriter& TJsonWriter::Value(double number) {
  // 2^53: up to it every whole number is exact, and is written without a fraction.
  constexpr double kExactWhole = 9007199254740992.0;
  // NaN and infinities have no JSON form and are written as null.
  if (!std::isfinite(number)) return Null();
  const bool negativeZero = number == 0 && std::signbit(number);
  // A whole number within plus or minus 2^53, such as 3.0, goes in as the integer 3; negative zero
  // stays a double so its sign is not lost to the integer 0.
  if (number == std::trunc(number) && std::abs(number) <= kExactWhole && !negativeZero)
    document_->Put(static_cast<std::int64_t>(number));
  else
    document_->Put(number);
  return *this;
}

TJsonWriter& TJsonWriter::Value(int number) {
  document_->Put(number);
  return *this;
}

TJsonWriter& TJsonWriter::Value(bool flag) {
  document_->Put(flag);
  return *this;
}

TJsonWriter& TJsonWriter::Value(std::optional<double> number) { return number ? Value(*number) : Null(); }

TJsonWriter& TJsonWriter::Null() {
  document_->Put(nullptr);
  return *this;
}

// dump with no indent gives the compact text, without line breaks.
std::string TJsonWriter::Text() const { return document_->Root.dump(); }

}  // namespace tarvex
