/*
 * Covers reading and writing fixed binary records held in a std::string, first with single calls
 * at byte offsets, then through a RecordLayout table that walks its fields in order. The access
 * functions report a range that does not fit by returning false and leave both record and output
 * as they were. A layout instead throws from its constructor when its table is wrong, so only its
 * values and the record length remain to be checked on each Read or Write.
 */
#include "platform/rtl/binrec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

using namespace rtl;

namespace {

// Builds the string byte by byte, so zeros stay inside it; a plain literal would end at the first
// one. Values above 127 keep their bit pattern, as 0xFE does.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}

TEST(RtlBinRec, LittleEndianNumbersAtOffsets) {
    std::string rec(32, '\0');
    // Offset 1 is odd on purpose: fields in a packed record need no alignment. -2 is 0xFFFE, so
    // bytes 1 and 2 become FE FF.
    ASSERT_TRUE(WriteLE<std::int16_t>(rec, 1, -2));
    ASSERT_TRUE(WriteLE<std::uint32_t>(rec, 3, 0x12345678u));
    ASSERT_TRUE(WriteLE<double>(rec, 8, 1.0));
    ASSERT_TRUE(WriteLE<float>(rec, 16, -2.5f));
    ASSERT_TRUE(WriteLE<std::int64_t>(rec, 20, -1));
    EXPECT_EQ(rec.substr(0, 16), Bytes({0, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    // -2.5f has the bit pattern 0xC0200000, stored lowest byte first.
    EXPECT_EQ(rec.substr(16, 4), Bytes({0, 0, 0x20, 0xC0}));

    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    TDateTime dt = 0;
    float f = 0;
    std::int64_t i64 = 0;
    std::int8_t i8 = 0;
    EXPECT_TRUE(ReadLE(rec, 1, i16));
    EXPECT_EQ(i16, -2);
    EXPECT_TRUE(ReadLE(rec, 1, u16));
    EXPECT_EQ(u16, 0xFFFE);
    EXPECT_TRUE(ReadLE(rec, 3, u32));
    EXPECT_EQ(u32, 0x12345678u);
    EXPECT_TRUE(ReadLE(rec, 8, dt));
    EXPECT_EQ(dt, 1.0);
    EXPECT_TRUE(ReadLE(rec, 16, f));
    EXPECT_EQ(f, -2.5f);
    EXPECT_TRUE(ReadLE(rec, 20, i64));
    EXPECT_EQ(i64, -1);
    // Byte 2 is the high half of the number at offset 1, 0xFF, which reads as -1 when signed.
    EXPECT_TRUE(ReadLE(rec, 2, i8));
    EXPECT_EQ(i8, -1);
}

TEST(RtlBinRec, AccessesPastTheEndFailAndChangeNothing) {
    std::string rec(8, 'x');
    std::int32_t v = 42;
    EXPECT_TRUE(ReadLE(rec, 4, v));
    v = 42;
    EXPECT_FALSE(ReadLE(rec, 5, v));
    // Adding the four bytes of v to this offset wraps round to 2, which would pass a plain "offset
    // + size <= 8" test.
    EXPECT_FALSE(ReadLE(rec, std::numeric_limits<std::size_t>::max() - 1, v)) << "no overflow in the check";
    EXPECT_EQ(v, 42);
    EXPECT_FALSE(WriteLE<double>(rec, 1, 3.0));
    EXPECT_FALSE(WriteLE<std::int8_t>(rec, 8, 1));
    EXPECT_EQ(rec, std::string(8, 'x'));

    std::string s = "keep";
    EXPECT_FALSE(ReadBytes(rec, 4, 5, s));
    EXPECT_FALSE(ReadShortString(rec, 0, 8, s)) << "needs 9 bytes";
    EXPECT_FALSE(WriteShortString(rec, 3, 5, "ab"));
    EXPECT_FALSE(WriteBytes(rec, 7, 2, "ab"));
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(rec, std::string(8, 'x'));
    // An empty range that starts exactly at the end still fits, and it does replace the old text.
    EXPECT_TRUE(ReadBytes(rec, 8, 0, s));
    EXPECT_EQ(s, "");
}

TEST(RtlBinRec, ShortStringsCutPadAndIgnoreGarbage) {
    std::string rec(12, '\xAA');
    ASSERT_TRUE(WriteShortString(rec, 1, 5, "Schornstein"));
    // Byte 1 holds the length 5 and bytes 2 to 6 the cut text; the neighbours at 0 and 7 keep
    // their fill.
    EXPECT_EQ(rec.substr(0, 8), "\xAA\x05Schor\xAA");
    ASSERT_TRUE(WriteShortString(rec, 1, 5, "DN"));
    // The shorter text must also clear the "hor" left from the write before.
    EXPECT_EQ(rec.substr(1, 6), Bytes({2, 'D', 'N', 0, 0, 0}));

    std::string s;
    const std::string stored = Bytes({3, 'a', 'b', 'c', 'Z', 'Z'}); // bytes after the length are left-overs
    ASSERT_TRUE(ReadShortString(stored, 0, 5, s));
    EXPECT_EQ(s, "abc");
    const std::string damaged = Bytes({200, 'a', 'b', 'c'});
    // The length byte claims 200 characters, but the capacity of 3 limits what is taken.
    ASSERT_TRUE(ReadShortString(damaged, 0, 3, s));
    EXPECT_EQ(s, "abc");

    std::string fixed(6, '\xAA');
    ASSERT_TRUE(WriteBytes(fixed, 0, 4, "abcdef"));
    EXPECT_EQ(fixed, "abcd\xAA\xAA");
    ASSERT_TRUE(WriteBytes(fixed, 0, 4, "a", ' '));
    EXPECT_EQ(fixed, "a   \xAA\xAA");
}

// A small fixed record: number, name[20], price (double), day (TDateTime), flags byte.
const RecordLayout kArticle(42, {
                                    {"Nr", 0, FieldKind::Int32},
                                    {"Name", 4, FieldKind::ShortString, 20},
                                    {"Preis", 25, FieldKind::Float64},
                                    {"Datum", 33, FieldKind::DateTime},
                                    {"Kenn", 41, FieldKind::UInt8},
                                });

TEST(RtlBinRec, LayoutTableReadsAndWritesInOneLoop) {
    // A fill other than zero makes it visible which bytes Write really clears.
    std::string rec(kArticle.Size(), '\x55');
    const std::vector<FieldValue> in = {std::int64_t{4711}, std::string("Rauchrohr DN 150"), 12.5, 45000.25,
                                        std::int64_t{255}};
    ASSERT_TRUE(kArticle.Write(rec, in));
    std::int32_t nr = 0;
    ASSERT_TRUE(ReadLE(rec, 0, nr));
    EXPECT_EQ(nr, 4711);
    EXPECT_EQ(rec[4], 16);
    // The name has its length byte at 4 and its 20 characters at 5 to 24, so this is the last byte
    // of the field.
    EXPECT_EQ(rec[24], '\0') << "unused capacity zeroed";

    std::vector<FieldValue> out;
    ASSERT_TRUE(kArticle.Read(rec, out));
    EXPECT_EQ(out, in);
    EXPECT_EQ(kArticle.IndexOf("preis"), 2);
    EXPECT_EQ(kArticle.IndexOf("none"), -1);
    EXPECT_FALSE(kArticle.Read(rec.substr(0, kArticle.Size() - 1), out));
}

TEST(RtlBinRec, LayoutRefusesWrongValuesAndBadTables) {
    std::string rec(kArticle.Size(), '\0');
    const std::string before = rec;
    const std::vector<std::vector<FieldValue>> bad = {
        {std::int64_t{1}, std::string("x"), 1.0, 1.0, std::int64_t{256}},          // too big for a byte
        {std::int64_t{1}, std::string("x"), 1.0, 1.0, std::int64_t{-1}},           // below zero
        {std::int64_t{1LL << 31}, std::string("x"), 1.0, 1.0, std::int64_t{0}},    // too big for int32
        {1.0, std::string("x"), 1.0, 1.0, std::int64_t{0}},                        // wrong type
        {std::int64_t{1}, std::string("x"), 1.0, 1.0},                             // one value short
    };
    // In the first two rows only the last field is wrong, so all values have to be checked before
    // the first byte is written.
    for (const auto& values : bad) {
        EXPECT_FALSE(kArticle.Write(rec, values));
        EXPECT_EQ(rec, before) << "nothing written";
    }
    // An Int32 at 8 would need bytes 8 to 11 of a 10-byte record.
    EXPECT_THROW(RecordLayout(10, {{"a", 8, FieldKind::Int32}}), std::invalid_argument);
    // The record is long enough here; 256 is refused because a one-byte length reaches only 255.
    EXPECT_THROW(RecordLayout(300, {{"s", 0, FieldKind::ShortString, 256}}), std::invalid_argument);
    EXPECT_THROW(RecordLayout(10, {{"b", 0, FieldKind::Bytes, 0}}), std::invalid_argument);
    // Overlapping fields, as a variant record has them, are fine.
    const RecordLayout variant(4, {{"whole", 0, FieldKind::UInt32}, {"low", 0, FieldKind::UInt16}});
    std::string v(4, '\0');
    // The bytes become 02 00 01 00, so the 16-bit field over the first two reads 2.
    ASSERT_TRUE(variant.WriteField(v, 0, std::int64_t{0x00010002}));
    FieldValue low;
    ASSERT_TRUE(variant.ReadField(v, 1, low));
    EXPECT_EQ(std::get<std::int64_t>(low), 2);
}

} // namespace
