// Runs the EFD engine on a tree of one parent and one child query, as the writers run C100
// and C170: bench_efd_engine CONNINFO OUT_FILE
// The parents stream from a server cursor; the child statement is prepared once and fetched
// ahead: one round trip for each batch of parent rows. The rows are those of bench_efd.pai
// and bench_efd.filho (run-bench makes them). Prints the lines written and the seconds
// taken; run-bench compares it with COPY of the same rows through one joined query.

#include "efd/engine/run.hpp"
#include "platform/db/database.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/test_dialog_service.hpp"

#include <QCoreApplication>

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <exception>

namespace {

using namespace efd::engine;

const Block Blocos[] = {
    {.letter = '0', .opening = Opening::InTree},
    {.letter = 'C', .openingQuery = "Q_RegistroC001", .movementRows = "C100"},
    {.letter = '9', .openingQuery = "Q_Registro9001"},
};

const Node Arvore[] = {
    {.code = "0000", .query = "Q_Registro0000", .columns = 2},
    {.code = "C100", .query = "Q_RegistroC100", .columns = 4},
    {.code = "C170", .query = "Q_RegistroC170", .columns = 6, .parent = "C100", .fromParent = "id_pai=id",
     .fetch = Fetch::Ahead},
};

const int Chaves[] = {2};

const Layout Bench{.code = "018", .blocks = Blocos, .tree = Arvore, .clearKeysAtStart = Chaves};

SqlSource queries()
{
    return SqlSource::texts({
        {"Q_Registro0000", "SELECT '0000' reg, 'BENCH' nome FROM dual"},
        {"Q_RegistroC001", "SELECT 'C001' reg, CASE WHEN :tem_movimento = 1 THEN '0' ELSE '1' END FROM dual"},
        {"Q_RegistroC100", "SELECT 'C100' reg, p.numero, to_char(p.emissao, 'DDMMYYYY') dt_doc, p.nome, p.id"
                           " FROM bench_efd.pai p ORDER BY p.id"},
        {"Q_RegistroC170", "SELECT 'C170' reg, f.item, f.cod_item, f.descricao,"
                           " replace(to_char(f.quantidade, 'FM9999999990.00000'), '.', ',') qtd,"
                           " replace(to_char(f.valor, 'FM9999999990.00'), '.', ',') vl_item"
                           " FROM bench_efd.filho f WHERE f.id_pai = :id_pai ORDER BY f.item"},
    });
}

}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CONNINFO OUT_FILE\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    ui::setDialogs(std::make_unique<ui::TestDialogService>());
    PGconn* conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "cannot connect: %s", PQerrorMessage(conn));
        PQfinish(conn);
        return 1;
    }
    int status = 0;
    try {
        db::Database database("Data_Base");
        database.attach(conn);
        const auto start = std::chrono::steady_clock::now();
        Run run(Bench, {}, database, {}, queries());
        run.execute(argv[2]);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%lld lines in %.3f s\n", static_cast<long long>(run.context().fileLines()), elapsed.count());
        database.detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_efd_engine: %s\n", e.what());
        status = 1;
    }
    PQfinish(conn);
    return status;
}
