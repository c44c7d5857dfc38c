/*
 * Gives the engine tests a small database, the query texts of a small tree and a way to run a
 * layout over them. The constructor fills two tables through the test's connection and then
 * attaches Database1 to that same connection. A run takes its texts from fixtureQueries, its
 * parameters from values() unless the test passes others, and writes to path(), where the test
 * reads the lines back. storedCounts then looks at the counts left under key 2.
 */
#include "tests/efd/engine/engine_fixture.hpp"

#include "platform/ui/exception_hook.hpp"

namespace enginetest {

const Block SmallBlocks[4] = {
    {.letter = '0', .opening = Opening::InTree},
    {.letter = 'C', .openingQuery = "Q_C001", .movementRows = "C100"},
    {.letter = 'D', .openingQuery = "Q_D001", .movementRows = "D100", .body = Body::WithMovement},
    {.letter = '9', .openingQuery = "Q_Registro9001"},
};

EngineTest::EngineTest()
{
    exec("CREATE TABLE telva.teste_nota (id integer PRIMARY KEY, numero varchar(20), descricao varchar(100))");
    exec("CREATE TABLE telva.teste_item (id_nota integer, item integer, valor numeric(15,2))");
    // Note 2 holds a bar, which is also the file's field separator, and note 3 a line break and a
    // trailing blank, so a run meets texts that could split a field or a line.
    exec("INSERT INTO telva.teste_nota VALUES (1, 'N1', 'Nota um'), (2, 'N2', 'Ação|com barra'),"
         " (3, 'N3', E'linha\\r\\nquebrada ')");
    // Note 1 has two items, note 2 one and note 3 none, so Q_C170 returns no row for note 3 while
    // Q_C190 still returns one, with a count of 0.
    exec("INSERT INTO telva.teste_item VALUES (1, 1, 10), (1, 2, 20.5), (2, 1, 5)");
    Database1.attach(host);
}

RunValues EngineTest::values()
{
    RunValues values;
    values.set("codigo_empresa", db::Variant(7));
    values.set("nome", db::Variant("EMPRESA"));
    return values;
}

void EngineTest::run(const Layout& layout, Hooks hooks, std::map<std::string, std::string, std::less<>> extra,
                     RunValues runValues, RunObserver* observer)
{
    auto texts = fixtureQueries();
    // Assignment replaces a fixture text of the same name, so a test can change one query and keep
    // the others.
    for (auto& [name, text] : extra)
        texts[name] = text;
    efd::engine::Run run(layout, std::move(hooks), Database1, std::move(runValues), SqlSource::texts(std::move(texts)), observer);
    run.execute(path());
}

std::string EngineTest::storedCounts()
{
    // The "C" collation orders by bytes, so the expected text does not depend on the locale of the
    // database.
    return scalar("SELECT string_agg(caracter || '=' || CAST(numero AS integer), ' ' ORDER BY caracter COLLATE \"C\")"
                  " FROM telva.clausula_in WHERE chave = 2");
}

std::map<std::string, std::string, std::less<>> fixtureQueries()
{
    // The engine binds the parameters by name. Amounts leave the query as text with a decimal
    // comma: 20.5 becomes 20,50.
    return {
        {"Q_0000", "SELECT '0000' reg, :codigo_empresa cod, CAST(:nome AS varchar) nome, 1 gera_c190 FROM dual"},
        {"Q_0001", "SELECT '0001' reg, '0' ind_mov FROM dual"},
        {"Q_C001", "SELECT 'C001' reg, CASE WHEN :tem_movimento = 1 THEN '0' ELSE '1' END ind_mov FROM dual"},
        {"Q_C100", "SELECT 'C100' reg, numero, descricao, id FROM telva.teste_nota ORDER BY id"},
        {"Q_C170", "SELECT 'C170' reg, item, replace(to_char(valor, 'FM9990.00'), '.', ',') vl_item"
                   " FROM telva.teste_item WHERE id_nota = :id_nota ORDER BY item"},
        {"Q_C190", "SELECT 'C190' reg, count(*) itens FROM telva.teste_item WHERE id_nota = :id_nota"},
        {"Q_D001", "SELECT 'D001' reg, CASE WHEN :tem_movimento = 1 THEN '0' ELSE '1' END ind_mov FROM dual"},
        {"Q_D100", "SELECT 'D100' reg, 'x' campo FROM dual WHERE false"},
    };
}

}
