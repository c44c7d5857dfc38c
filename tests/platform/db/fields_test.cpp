/*
 * Checks how values of each column type are read from a query's fields as text, numbers, dates,
 * variants and display text. Most tests insert one row into a table with a column per type and
 * read it back through row(); the rest select literals directly. Expected texts use a decimal
 * comma and day/month/year order. Session settings made with sql() affect the reads, because
 * query() runs on the same connection.
 */
#include "db_fixture.hpp"

#include "platform/db/errors.hpp"
#include "printers.hpp"

#include <ostream>

using db::Currency;
using db::DateTime;
using db::Variant;
using dbtest::DbTest;

class Fields : public DbTest {
protected:
    Fields()
    {
        sql("CREATE TABLE v (k integer, amount numeric(18,4), qty numeric(20,6), rate float8, "
            "small smallint, big bigint, day date, stamp timestamp(0), precise timestamp(3), "
            "flag boolean, name varchar(30), note text, data bytea)");
    }

    // Takes the 13 values in column order. The returned reference belongs to m_q, so a second call
    // in the same test would replace the query and leave the first reference dangling.
    db::Query& row(const std::string& values)
    {
        sql("INSERT INTO v VALUES (" + values + ")");
        m_q = query("SELECT * FROM v");
        m_q->open();
        return *m_q;
    }

    std::unique_ptr<db::Query> m_q;
};

TEST_F(Fields, NumericIsExactThroughStringAndCurrency)
{
    auto& q = row("1, 12345678901234.5678, 12.5, 0.1, 1, 1, NULL, NULL, NULL, true, 'x', 'y', NULL");
    const db::Field& amount = q.fieldByName("AMOUNT");
    EXPECT_EQ(amount.dataType(), db::FieldType::Numeric);
    EXPECT_EQ(amount.asString(), "12345678901234,5678");
    // Currency counts ten-thousandths: 12345678901234.5678 times 10000 is 123456789012345678. That
    // is beyond 2^53, so a detour through a double would change the last digits.
    EXPECT_EQ(amount.asCurrency().scaled(), 123456789012345678);
    EXPECT_EQ(amount.asCurrency(), Currency::parse(amount.asString()));
    EXPECT_EQ(amount.asVariant().kind(), db::VariantKind::Currency);
    EXPECT_EQ(amount.asVariant().toCurrency().scaled(), 123456789012345678);
    // For a numeric column size() is the precision and scale() the number of decimals, from
    // numeric(18,4).
    EXPECT_EQ(amount.size(), 18);
    EXPECT_EQ(amount.scale(), 4);
}

struct NumericText {
    const char* value;
    const char* text;
    db::VariantKind kind;
};

void PrintTo(const NumericText& c, std::ostream* out)
{
    *out << c.value;
}

class NumericRendering : public Fields, public ::testing::WithParamInterface<NumericText> {};

// The column has six decimals, so the server sends 12.500000 for 12.5. The variant takes the
// narrowest exact kind: Currency while four decimals suffice, Double for 0.000001 and 1.123456,
// and the text itself for the 17 digits of 12345678901.123456.
TEST_P(NumericRendering, DropsTrailingZerosOfTheFraction)
{
    auto& q = row(std::string("1, NULL, ") + GetParam().value + ", NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL");
    EXPECT_EQ(q.fieldByName("qty").asString(), GetParam().text);
    EXPECT_EQ(q.fieldByName("qty").asVariant().kind(), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Table, NumericRendering,
                         ::testing::Values(NumericText{"12.5", "12,5", db::VariantKind::Currency},
                                           NumericText{"3", "3", db::VariantKind::Currency},
                                           NumericText{"0", "0", db::VariantKind::Currency},
                                           NumericText{"-0.5", "-0,5", db::VariantKind::Currency},
                                           NumericText{"0.000001", "0,000001", db::VariantKind::Double},
                                           NumericText{"1.123456", "1,123456", db::VariantKind::Double},
                                           // more digits than a double holds: the server's text
                                           NumericText{"12345678901.123456", "12345678901,123456", db::VariantKind::String}));

TEST_F(Fields, NumericBeyondCurrencyKeepsEveryCentAndBindsBack)
{
    // In ten-thousandths the first value would be 922337203685477580700, past the 64-bit maximum
    // of 9223372036854775807, so it has to stay text.
    auto q = query("SELECT CAST(92233720368547758.07 AS numeric) AS big, CAST(-1e30 AS numeric) AS huge");
    q->open();
    const Variant big = q->fieldByName("big").asVariant();
    EXPECT_EQ(big.kind(), db::VariantKind::String);
    EXPECT_EQ(q->fieldByName("big").asString(), "92233720368547758,07");
    EXPECT_EQ(q->fieldByName("huge").asVariant().kind(), db::VariantKind::String);

    // The server does the comparison, so a single cent lost in the variant or in binding would
    // make it false.
    auto back = query("SELECT :v = CAST(92233720368547758.07 AS numeric) AS same");
    back->paramByName("v").setValue(big);
    back->open();
    EXPECT_TRUE(back->fieldByName("same").asBoolean());
}

TEST_F(Fields, DisplayFormatsApplyPerType)
{
    auto& q = row("1, 1234.5, 2, 0.125, 1, 1, '2024-01-31', '2024-01-31 00:00:00', '2024-01-31 10:20:30.250', "
                  "false, 'x', 'y', NULL");
    // In the pattern the comma groups and the point marks decimals, whatever the output uses:
    // 1234.5 becomes "1.234,50".
    q.fieldByName("amount").setDisplayFormat("#,##0.00");
    q.fieldByName("qty").setDisplayFormat("0.000");
    q.fieldByName("rate").setDisplayFormat("0.00");
    q.fieldByName("day").setDisplayFormat("mm/yyyy");
    // The text before the semicolon is for true, the one after it for false.
    q.fieldByName("flag").setDisplayFormat("Sim;Não");
    EXPECT_EQ(q.fieldByName("amount").displayText(), "1.234,50");
    EXPECT_EQ(q.fieldByName("qty").displayText(), "2,000");
    // 0.125 is exact in binary and so a true tie; "0,13" shows that halves round away from zero,
    // where rounding to even would give "0,12".
    EXPECT_EQ(q.fieldByName("rate").displayText(), "0,13");
    EXPECT_EQ(q.fieldByName("day").displayText(), "01/2024");
    EXPECT_EQ(q.fieldByName("flag").displayText(), "Não");
    EXPECT_EQ(q.fieldByName("name").displayText(), "x");
    // Without a display format the text is asString.
    EXPECT_EQ(q.fieldByName("stamp").displayText(), "31/01/2024");
}

TEST_F(Fields, DatesAndTimestampsInTheModuleFormats)
{
    auto& q = row("1, NULL, NULL, NULL, NULL, NULL, '2024-01-31', '2024-01-31 10:20:30', '2024-02-01 00:00:00.500', "
                  "NULL, NULL, NULL, NULL");
    EXPECT_EQ(q.fieldByName("day").asString(), "31/01/2024");
    EXPECT_EQ(q.fieldByName("stamp").asString(), "31/01/2024 10:20:30");
    EXPECT_EQ(q.fieldByName("stamp").asDateTime(), DateTime::fromParts(2024, 1, 31, 10, 20, 30));
    EXPECT_TRUE(q.fieldByName("precise").asDateTime().sameInstant(DateTime::fromParts(2024, 2, 1, 0, 0, 0, 500)));
    EXPECT_EQ(q.fieldByName("day").asVariant().kind(), db::VariantKind::Date);
    EXPECT_EQ(q.fieldByName("day").dataType(), db::FieldType::Date);
    EXPECT_EQ(q.fieldByName("stamp").dataType(), db::FieldType::DateTime);
}

TEST_F(Fields, DateStyleDmyStillReads)
{
    // The server now sends 31/01/2024 where the ISO style has 2024-01-31; the fields must read
    // both orders alike.
    sql("SET DateStyle = 'SQL, DMY'");
    auto& q = row("1, NULL, NULL, NULL, NULL, NULL, '2024-01-31', '2024-01-31 10:20:30', NULL, NULL, NULL, NULL, NULL");
    EXPECT_EQ(q.fieldByName("day").asString(), "31/01/2024");
    EXPECT_EQ(q.fieldByName("stamp").asString(), "31/01/2024 10:20:30");
}

TEST_F(Fields, NullReadsAsEmptyAndZero)
{
    auto& q = row("NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL");
    // Goes through the columns of all types, and the field name in each message tells which one
    // failed.
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field& f = q.fields(i);
        EXPECT_TRUE(f.isNull()) << f.fieldName();
        EXPECT_EQ(f.asString(), "") << f.fieldName();
        EXPECT_EQ(f.displayText(), "") << f.fieldName();
        EXPECT_EQ(f.asInteger(), 0) << f.fieldName();
        EXPECT_EQ(f.asFloat(), 0.0) << f.fieldName();
        EXPECT_FALSE(f.asBoolean()) << f.fieldName();
        EXPECT_TRUE(f.asDateTime().isZero()) << f.fieldName();
        EXPECT_TRUE(f.asVariant().isNull()) << f.fieldName();
    }
}

TEST_F(Fields, TypesSizesAndConversions)
{
    auto& q = row("7, NULL, NULL, 0.1, -3, 9007199254740993, NULL, NULL, NULL, true, 'abc', 'long text', NULL");
    EXPECT_EQ(q.fieldByName("k").dataType(), db::FieldType::Integer);
    EXPECT_EQ(q.fieldByName("small").dataType(), db::FieldType::SmallInt);
    EXPECT_EQ(q.fieldByName("big").dataType(), db::FieldType::LargeInt);
    EXPECT_EQ(q.fieldByName("rate").dataType(), db::FieldType::Float);
    EXPECT_EQ(q.fieldByName("flag").dataType(), db::FieldType::Boolean);
    EXPECT_EQ(q.fieldByName("name").dataType(), db::FieldType::String);
    EXPECT_EQ(q.fieldByName("note").dataType(), db::FieldType::String);
    EXPECT_EQ(q.fieldByName("data").dataType(), db::FieldType::Blob);
    EXPECT_EQ(q.fieldByName("name").size(), 30);
    EXPECT_TRUE(q.fieldByName("data").isBlob());
    EXPECT_EQ(q.fieldByName("rate").asString(), "0,1");
    // The value is 2^53 + 1; a double would turn it into 9007199254740992.
    EXPECT_EQ(q.fieldByName("big").asLargeInt(), 9007199254740993);  // beyond a double's integers
    EXPECT_EQ(q.fieldByName("big").asVariant().kind(), db::VariantKind::Int64);
    EXPECT_EQ(q.fieldByName("small").asVariant().kind(), db::VariantKind::SmallInt);
    EXPECT_EQ(q.fieldByName("flag").asString(), "True");
    EXPECT_EQ(q.fieldByName("flag").asInteger(), 1);
    EXPECT_EQ(q.fieldByName("k").asString(), "7");
    EXPECT_EQ(q.fieldByName("k").asCurrency(), Currency(7));
    // Text that is no number throws, unlike a NULL, which reads as 0.
    EXPECT_THROW(q.fieldByName("name").asInteger(), db::ConversionError);
}

TEST_F(Fields, BlobsKeepEveryByte)
{
    sql("INSERT INTO v (k) VALUES (1)");
    // Seven bytes chosen to break a careless path: a NUL that ends C strings, a backslash and a
    // quote that need escaping, and 0xff, which is not valid UTF-8. The explicit length keeps what
    // follows the NUL.
    const std::string bytes("a\0b\\c\xff'", 7);
    auto update = query("UPDATE v SET data = :arquivo WHERE k = 1");
    update->paramByName("arquivo").setAsBlob(bytes);
    EXPECT_EQ(update->execSql(), 1);
    auto q = query("SELECT data FROM v");
    q->open();
    EXPECT_EQ(q->fieldByName("data").asString(), bytes);
}

TEST_F(DbTest, FieldLookupIgnoresCaseAndNamesTheMissingField)
{
    auto q = query("SELECT 1 AS id, 2 AS id, 3 AS \"Situação\"");
    q->open();
    EXPECT_EQ(q->fieldCount(), 3);
    // The second column called id is renamed id_1, so both stay reachable by name.
    EXPECT_EQ(q->fields(1).fieldName(), "id_1");
    EXPECT_EQ(q->fieldByName("ID_1").asInteger(), 2);
    // Ignoring case has to cover accented letters too: Ç matches ç and Ã matches ã.
    EXPECT_EQ(q->fieldByName("SITUAÇÃO").asInteger(), 3);
    EXPECT_EQ(q->findField("nope"), nullptr);
    try {
        // findField() returns null for a missing name, while fieldByName() throws and quotes the
        // name as the caller wrote it.
        q->fieldByName("NOPE");
        FAIL();
    } catch (const db::FieldNotFound& error) {
        EXPECT_STREQ(error.what(), "Field 'NOPE' not found");
    }
}

TEST_F(DbTest, FieldsOutliveAReopenWithTheirSettings)
{
    auto q = query("SELECT CAST(:v AS numeric) AS valor");
    q->paramByName("v").setAsString("1234.5");
    q->open();
    // Held across close() and the second open(): the field must keep its address and display
    // format, read as NULL in between, and then show the new value, 99 as "99,00".
    db::Field& valor = q->fieldByName("valor");
    valor.setDisplayFormat("#,##0.00");
    q->close();
    EXPECT_TRUE(valor.isNull());
    q->paramByName("v").setAsString("99");
    q->open();
    EXPECT_EQ(&q->fieldByName("valor"), &valor);
    EXPECT_EQ(valor.displayText(), "99,00");
}

TEST_F(DbTest, TimestampsWithTimeZoneReadAsTheServersWallTime)
{
    // The session's zone is three hours behind UTC on that date, so 13:20:30+00 reads as 10:20:30.
    sql("SET TimeZone = 'America/Sao_Paulo'");
    auto q = query("SELECT CAST('2024-01-31 13:20:30+00' AS timestamptz) AS instante");
    q->open();
    EXPECT_EQ(q->fieldByName("instante").asString(), "31/01/2024 10:20:30");
}
