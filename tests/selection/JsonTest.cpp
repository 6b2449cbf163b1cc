// The JSON writer: numbers read back as the very doubles written, values that
// are not numbers become null, texts are escaped and members keep their order.
#include "selection/Json.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/NumberConvert.h"

using namespace tarvex;

TEST(JsonWriter, NumbersReadBackExactlyAndNonNumbersAreNull) {
  const double numbers[] = {0, 1450, -3, 0.1, 2537.33514092675, 1e-7, 1.7976931348623157e308, 4.9e-324,
                            9007199254740993.0, -0.0, 1e6};
  TJsonWriter json;
  json.BeginArray();
  for (const double number : numbers) json.Value(number);
  json.Value(std::numeric_limits<double>::quiet_NaN()).Value(std::numeric_limits<double>::infinity());
  const std::string text = json.EndArray().Text();
  ASSERT_EQ(text.front(), '[');
  // Walks the text from just after '[', taking each slice up to the next comma. Each slice, parsed
  // back with StrToFloat, must equal the double that was written.
  std::size_t pos = 1;
  for (const double number : numbers) {
    const std::size_t end = text.find(',', pos);
    EXPECT_EQ(StrToFloat(text.substr(pos, end - pos)), number) << text;
    pos = end + 1;
  }
  EXPECT_EQ(text.substr(pos), "null,null]");
  // Whole doubles are written without a fraction or exponent: 0 and 1450 appear as "0" and "1450".
  EXPECT_EQ(text.substr(0, 8), "[0,1450,");
}

TEST(JsonWriter, ObjectsKeepTheirOrderAndTextsAreEscaped) {
  TJsonWriter json;
  json.BeginObject()
      .Field("z", "a\"b\\c\n\t\x01")
      .Key("list")
      .BeginArray()
      .BeginObject()
      .Field("ok", true)
      .EndObject()
      .Null()
      .EndArray()
      .Field("a", 2)
      .Array("names", std::vector<std::string>{"x", "y"});
  EXPECT_EQ(json.EndObject().Text(),
            "{\"z\":\"a\\\"b\\\\c\\n\\t\\u0001\",\"list\":[{\"ok\":true},null],\"a\":2,\"names\":[\"x\",\"y\"]}");
}
