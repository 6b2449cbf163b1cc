/*
 * Tests the CSV code. ReadCsv splits text into records, handling quoted fields, CR, LF and CRLF
 * line ends, rows that start with '#' taken as comments, and a leading UTF-8 byte order mark.
 * CsvRecord writes fields so that reading them back gives the same fields. DetectCsvSeparator
 * picks the separator from the header row. FieldsOf flattens records so that comment rows and
 * field rows can be compared in one list.
 */
#include "selection/Csv.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

using Fields = std::vector<std::string>;

std::vector<Fields> FieldsOf(const std::vector<TCsvRecord>& records) {
  std::vector<Fields> fields;
  // A comment record becomes one field marked "#comment: " followed by its raw Text, so an
  // expected list can tell it apart from a row whose first field starts with '#'.
  for (const auto& record : records)
    fields.push_back(record.Comment ? Fields{"#comment: " + record.Text} : record.Fields);
  return fields;
}

}  // namespace

TEST(Csv, ReadsQuotedFieldsLineEndsCommentsAndAByteOrderMark) {
  struct Case {
    std::string text;
    std::vector<Fields> records;
  };
  const Case cases[] = {
      {"a,b,c", {{"a", "b", "c"}}},
      {"\"a,b\",\"say \"\"hi\"\"\"", {{"a,b", "say \"hi\""}}},
      {"x\r\ny\rz\n", {{"x"}, {"y"}, {"z"}}},
      {"\"line\r\nbreak\",2\n3", {{"line\r\nbreak", "2"}, {"3"}}},
      {"5'2\" tall,1", {{"5'2\" tall", "1"}}},
      {"# c,\"d\nx", {{"#comment: # c,\"d"}, {"x"}}},
      {"\xEF\xBB\xBF" "a,\n\n", {{"a", ""}, {""}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldsOf(ReadCsv(c.text)), c.records) << c.text;
}

TEST(Csv, RecordsKeepTheirRowAndAnOpenQuote) {
  // Row counts records from 1, not physical lines: the second record spans two lines, yet the
  // third still has Row 3. The unclosed quote takes in the rest of the text, "3" included, so only
  // three records come back.
  const auto records = ReadCsv("h\n\"a\nb\",1\n\"open,2\n3\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].Row, 2u);
  EXPECT_EQ(records[1].Text, "\"a\nb\",1");
  EXPECT_FALSE(records[1].QuoteLeftOpen);
  EXPECT_EQ(records[2].Row, 3u);
  EXPECT_TRUE(records[2].QuoteLeftOpen);
}

TEST(Csv, WrittenFieldsReadBackAsTheyWere) {
  const Fields fields = {"plain", "a,b", "AHU-1 \"north\"", "two\nlines", "cr\rlf", "#3", "", " blank "};
  const std::string record = CsvRecord(fields);
  // Fields holding the separator, a quote, CR or LF are quoted, and "#3" is quoted too, so it is
  // not read as a comment.
  EXPECT_EQ(record, "plain,\"a,b\",\"AHU-1 \"\"north\"\"\",\"two\nlines\",\"cr\rlf\",\"#3\",, blank ");
  EXPECT_EQ(FieldsOf(ReadCsv(record)), std::vector<Fields>{fields});
}

TEST(Csv, FormulaLikeTextIsWrittenAsTextAndReadBackAsItWas) {
  const Fields fields = {"=SUM(A1:A9)", "+1+2", "-AHU", "@cmd", "\tx", "\r=1", "'=x", "''@y",
                         "-12.5", "+3", "-1e-3", "'plain", "a=b", "-"};
  const std::string record = CsvRecord(fields);
  // An apostrophe is added when the text, past any leading apostrophes, looks like a formula:
  // "'=x" becomes "''=x", while "'plain", "a=b" and numbers such as "-12.5" stay as they are.
  EXPECT_EQ(record, "'=SUM(A1:A9),'+1+2,'-AHU,'@cmd,'\tx,\"'\r=1\",''=x,'''@y,-12.5,+3,-1e-3,'plain,a=b,'-");
  EXPECT_EQ(FieldsOf(ReadCsv(record)), std::vector<Fields>{fields});
}

TEST(Csv, SeparatorIsTheOneTheHeaderHoldsMostOftenOutsideQuotes) {
  const struct {
    std::string text;
    char separator;
  } cases[] = {
      {"tag,flow,pressure\nA;B;C;D\n", ','},
      {"\xEF\xBB\xBFtag;flow;pressure\n", ';'},
      {"tag\tflow\tpressure\n", '\t'},
      {"# a, b, c, d\n\n;;;\r\ntag;flow;\"pressure, static\"\n", ';'},  // after a comment and an empty row
      {"tag,\"a;b;c\",flow\n", ','},
      {"tag\n", ','},
      {"", ','},
  };
  // The first case gives ',' because only the header is counted: its two commas win over the data
  // row's semicolons. A one-field header or empty text falls back to ','.
  for (const auto& c : cases) EXPECT_EQ(DetectCsvSeparator(c.text), c.separator) << c.text;
}

TEST(Csv, OtherSeparatorsAreReadAndWrittenWithTheirQuotes) {
  const Fields fields = {"a,b", "c;d", "-1,5", "-1.5", "=x"};
  const std::string record = CsvRecord(fields, ';');
  // With ';' as the separator, a comma needs no quotes and "-1,5" gets no apostrophe, yet "=x"
  // still does.
  EXPECT_EQ(record, "a,b;\"c;d\";-1,5;-1.5;'=x");
  EXPECT_EQ(FieldsOf(ReadCsv(record, ';')), std::vector<Fields>{fields});
  EXPECT_EQ(FieldsOf(ReadCsv("a\tb,c\t\"d\te\"", '\t')), (std::vector<Fields>{{"a", "b,c", "d\te"}}));
}
