/*
 * Checks the text side of the SQL layer, with no server involved: turning :name markers into $n,
 * picking out a statement's own top-level words, and editing the line list that can hold SQL or
 * name=value settings. The parser cases share one table and compare both results of a parse, the
 * text to send and the parameter names, since the two have to agree on numbering. The word cases
 * cut words out of the source by position. The line list cases apply a series of edits to one
 * object, so each expected index depends on the edits before it.
 */
#include "platform/db/sql_parser.hpp"
#include "platform/db/text_lines.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

struct ParseCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    const char* sql;
    const char* sent;
    // In order of first appearance and in the spelling met first; the entry at index n is the
    // value sent as $(n + 1).
    std::vector<std::string> params;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

class SqlParameters : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SqlParameters, NamesAndSentText)
{
    const auto& c = GetParam();
    const db::ParsedSql parsed = db::parseSql(c.sql);
    EXPECT_EQ(parsed.text, c.sent);
    EXPECT_EQ(parsed.names, c.params);
}

// A repeated name goes back to its first number: the last :a of TenOrMore is $1 again after $10,
// and AÇÃO matches ação, so folding case covers more than ASCII. A doubled colon outside quotes
// sends one colon and starts no parameter; a colon with no name after it stays. Quoted text and
// dollar bodies pass unchanged. Comments are searched for names, yet the lone apostrophe in
// "item's" must not open a literal there, or the :a after it would be lost.
INSTANTIATE_TEST_SUITE_P(
    Table, SqlParameters,
    ::testing::Values(
        ParseCase{"Plain", "SELECT 1 FROM dual", "SELECT 1 FROM dual", {}},
        ParseCase{"Numbered", "SELECT * FROM t WHERE a = :a AND b = :b", "SELECT * FROM t WHERE a = $1 AND b = $2", {"a", "b"}},
        ParseCase{"RepeatedNameIsOneParameter",
                  "WHERE x >= :data AND y <= :Data AND z = :DATA",
                  "WHERE x >= $1 AND y <= $1 AND z = $1", {"data"}},
        ParseCase{"DoubledColonIsALiteral", "SELECT '12' || '::' , a::b", "SELECT '12' || '::' , a:b", {}},
        ParseCase{"DoubledColonBeforeAName", "SELECT ::x, :y", "SELECT :x, $1", {"y"}},
        ParseCase{"QuotedLiteralsAreSkipped", "SELECT ':no', 'it''s :no', :yes", "SELECT ':no', 'it''s :no', $1", {"yes"}},
        ParseCase{"QuotedIdentifiersAreSkipped", "SELECT \":no\" FROM t WHERE a = :yes", "SELECT \":no\" FROM t WHERE a = $1", {"yes"}},
        ParseCase{"EscapeStringsKeepBackslashQuotes", "SELECT E'a\\':no', :yes", "SELECT E'a\\':no', $1", {"yes"}},
        ParseCase{"DollarBodiesAreSkipped", "DO $b$ SELECT :no $b$; SELECT :yes", "DO $b$ SELECT :no $b$; SELECT $1", {"yes"}},
        ParseCase{"BlockCommentsAreNotSkipped", "SELECT 1 /* a = :in_comment */", "SELECT 1 /* a = $1 */", {"in_comment"}},
        ParseCase{"LineCommentsAreNotSkipped", "SELECT 1 -- :x\n, 2", "SELECT 1 -- $1\n, 2", {"x"}},
        ParseCase{"ApostropheInALineComment", "-- the item's code\nSELECT :a, ':no'", "-- the item's code\nSELECT $1, ':no'", {"a"}},
        ParseCase{"ApostropheInABlockComment", "/* the item's code */ SELECT :a", "/* the item's code */ SELECT $1", {"a"}},
        ParseCase{"LiteralInABlockComment", "/* x = ':no' */ SELECT :a", "/* x = ':no' */ SELECT $1", {"a"}},
        ParseCase{"DashesInsideALiteral", "SELECT '--', :a", "SELECT '--', $1", {"a"}},
        ParseCase{"SwitchedOffBlockHasNoParameters",
                  "SELECT 1 /*CRITERIO-A(R) AND a = ::empresa CRITERIO-A(R)*/ WHERE b = :b",
                  "SELECT 1 /*CRITERIO-A(R) AND a = :empresa CRITERIO-A(R)*/ WHERE b = $1", {"b"}},
        ParseCase{"NonAsciiNames", "WHERE a = :situação AND b = :código", "WHERE a = $1 AND b = $2", {"situação", "código"}},
        ParseCase{"NonAsciiNamesIgnoreCase", "WHERE a = :AÇÃO OR b = :ação", "WHERE a = $1 OR b = $1", {"AÇÃO"}},
        ParseCase{"NameStartingWithADigit", "SELECT x FROM t WHERE k = :1", "SELECT x FROM t WHERE k = $1", {"1"}},
        ParseCase{"UnderscoresAndDigits", "VALUES (:old_valor_2, :_x)", "VALUES ($1, $2)", {"old_valor_2", "_x"}},
        ParseCase{"ColonAlone", "SELECT ':' || 'a', 1 : 2 :", "SELECT ':' || 'a', 1 : 2 :", {}},
        ParseCase{"UnterminatedLiteral", "SELECT 'abc :x", "SELECT 'abc :x", {}},
        ParseCase{"TenOrMore",
                  "VALUES (:a,:b,:c,:d,:e,:f,:g,:h,:i,:j,:a)",
                  "VALUES ($1,$2,$3,$4,$5,$6,$7,$8,$9,$10,$1)",
                  {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The words of the statement itself: none from literals, quoted names, dollar bodies, nested
// comments or parentheses.
TEST(SqlWords, OnlyTheStatementsOwnWords)
{
    struct Caso {
        const char* sql;
        const char* words;
    };
    for (const Caso& c : {
             Caso{"SELECT a FROM t WHERE b = 1 ORDER BY a", "SELECT a FROM t WHERE b 1 ORDER BY a"},
             Caso{"SELECT 'x ORDER BY', \"ORDER\" FROM t", "SELECT FROM t"},
             Caso{"SELECT E'it\\'s WHERE' w, 'a''b WHERE' v", "SELECT E w v"},
             Caso{"SELECT f(x ORDER BY y) OVER (ORDER BY z) AS r FROM (SELECT 1) s", "SELECT f OVER AS r FROM s"},
             Caso{"SELECT 1 -- WHERE\n/* a /* WHERE */ ORDER */ FROM t", "SELECT 1 FROM t"},
             Caso{"SELECT $b$ WHERE $b$, $$ ORDER $$, $1 FROM t", "SELECT $1 FROM t"},
         }) {
        std::string words;
        // A word is a position and a size in the text it was found in. Joining the cut pieces with
        // blanks lets one comparison check their order and their extent.
        for (const db::SqlWord& w : db::topLevelWords(c.sql))
            words += (words.empty() ? "" : " ") + std::string(c.sql).substr(w.at, w.size);
        EXPECT_EQ(words, c.words) << c.sql;
    }
    const std::string sql = "select x Order by y";
    const auto words = db::topLevelWords(sql);
    // Asserted first because the indexes below depend on it: the words are select, x, Order, by
    // and y, so 2 is Order, which matches in another case, and 1 is x.
    ASSERT_EQ(words.size(), 5u);
    EXPECT_TRUE(db::isKeyword(sql, words[2], "order"));
    EXPECT_FALSE(db::isKeyword(sql, words[1], "order"));
}

TEST(TextLines, EditsAndFindsLines)
{
    int changes = 0;
    db::TextLines lines([&] { ++changes; });
    // Both kinds of line ending close a line, and the last one does not open an empty fourth line.
    lines.setText("SELECT a\r\nFROM t\n/* Clausula WHERE */\n");
    EXPECT_EQ(lines.count(), 3);
    EXPECT_EQ(lines[1], "FROM t");
    EXPECT_EQ(lines.indexOf("/* Clausula WHERE */"), 2);
    EXPECT_EQ(lines.indexOf("nothing"), -1);
    // An index equal to the count is allowed and appends.
    lines.insert(3, "WHERE a = :a");
    lines.add("ORDER BY a");
    lines.remove(0);
    lines.insert(0, "SELECT b");
    EXPECT_EQ(lines.text(), "SELECT b\nFROM t\n/* Clausula WHERE */\nWHERE a = :a\nORDER BY a\n");
    // One notification for each of the five edits: setText, insert, add, remove and insert.
    // Setting three lines at once counts as one change.
    EXPECT_EQ(changes, 5);
    EXPECT_THROW(lines.remove(9), std::out_of_range);
    EXPECT_THROW(lines.insert(-1, "x"), std::out_of_range);

    db::TextLines copy = lines;
    copy.setText(lines.text());
    EXPECT_EQ(copy.lines(), lines.lines());  // text() reads back to the same lines
}

TEST(TextLines, NameValueLinesFindTheFirstMatchIgnoringCase)
{
    db::TextLines params;
    // Two lines match LANGUAGE, and the upper one wins. EMPTY= has a value, the empty text, while
    // NOVALUE has no equals sign and so gives no value, like a name that is missing.
    params.setText("SERVER NAME=erp\nLANGUAGE=2\nlanguage=3\nEMPTY=\nNOVALUE");
    EXPECT_EQ(params.value("language"), "2");
    EXPECT_EQ(params.value("Server Name"), "erp");
    EXPECT_EQ(params.value("EMPTY"), "");
    EXPECT_FALSE(params.value("NOVALUE").has_value());
    EXPECT_FALSE(params.value("missing").has_value());
    // Replaces the line that value() would find and leaves the later duplicate alone; a name not
    // yet present is added at the end.
    params.setValue("LANGUAGE", "1");
    EXPECT_EQ(params[1], "LANGUAGE=1");
    EXPECT_EQ(params[2], "language=3");
    params.setValue("USER NAME", "telva");
    EXPECT_EQ(params[params.count() - 1], "USER NAME=telva");
}
