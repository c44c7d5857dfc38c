// Runs blocks 0 and C of the layout 018 writer on a month of the volume generator
// (erpdb/demo/volume/bloco_c.sql): bench_efd_bloco_c CONNINFO OUT_FILE ID_APURACAO_ICMS
// The tree is the writer's own, less the blocks other than 0 and C and the nodes that need
// the writer's window (their before-open handlers); the run values are those the window
// gives for company 1 and the settlement. Prints the lines written and the seconds taken;
// run-bench compares it with COPY of the same C170 rows through one joined query.

#include "efd/engine/run.hpp"
#include "efd/layout_017_018/layout_018_hooks.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "platform/db/database.hpp"
#include "platform/db/date_time.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "shell/state_registration.hpp"

#include <QCoreApplication>

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace efd::engine;

struct Recorte {
    std::vector<Block> blocks;
    std::vector<Node> tree;
    Layout layout;
};

Recorte recorte()
{
    const Layout& inteiro = efd::layout018::layout();
    Recorte r;
    for (const Block& block : inteiro.blocks)
        if (block.letter == '0' || block.letter == 'C' || block.letter == '9')
            r.blocks.push_back(block);
    // The nodes up to the end of block C (the checks and passes of the start included), less
    // block B and those that need the window.
    // A node left out takes its children with it.
    std::set<std::string, std::less<>> leftOut;
    for (const Node& node : inteiro.tree) {
        if (node.code == "D100")
            break;
        const bool orphan = !node.parent.empty() && leftOut.count(node.parent) > 0;
        if (node.code.front() != 'B' && node.beforeOpen.empty() && node.sql.empty() && !orphan)
            r.tree.push_back(node);
        else
            leftOut.emplace(node.code);
    }
    r.layout = inteiro;
    return r;
}

db::DateTime data(PGconn* conn, const std::string& sql)
{
    PGresult* result = PQexec(conn, sql.c_str());
    const std::string text = PQgetvalue(result, 0, 0);
    PQclear(result);
    return db::DateTime::fromDate(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)));
}

}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s CONNINFO OUT_FILE ID_APURACAO_ICMS\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    ui::setDialogs(std::make_unique<ui::TestDialogService>());
    shell::DefinePastaBibliotecaInscricao(std::filesystem::path(INSCRICAO_DIR));
    PGconn* conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "cannot connect: %s", PQerrorMessage(conn));
        PQfinish(conn);
        return 1;
    }
    const std::string apuracao = argv[3];
    int status = 0;
    try {
        Recorte r = recorte();
        r.layout.blocks = r.blocks;
        r.layout.tree = r.tree;
        const db::DateTime inicio =
            data(conn, "SELECT to_char(data_inicial, 'YYYY-MM-DD') FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + apuracao);
        const db::DateTime fim =
            data(conn, "SELECT to_char(data_final, 'YYYY-MM-DD') FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + apuracao);
        // What the writer's window hands the queries (layout_018_run.cpp), block H off.
        RunValues values;
        values.set("codigo_empresa", db::Variant(1));
        values.set("id_apuracao_icms", db::Variant(std::atoi(apuracao.c_str())));
        values.set("data_inicial", db::Variant(inicio));
        values.set("data_final", db::Variant(fim));
        values.set("codigo_finalidade", db::Variant(0));
        values.set("gera_bloco_h", db::Variant(0));
        values.set("enviar_inventario", db::Variant("N"));
        values.set("data_base", db::Variant(fim));
        values.set("custo", db::Variant(0));
        values.set("sequencial_tabela_preco", db::Variant(0));
        values.set("codigo_conta_contabil", db::Variant::null());
        values.set("situacao", db::Variant("T"));
        values.set("ultimo_processamento", db::Variant("N"));
        values.set("empresa", db::Variant("1"));
        values.set("lista_unidade_medida", db::Variant("S"));
        values.set("ValorTotalInventario", db::Variant(0.0));

        db::Database database("Data_Base");
        database.attach(conn);
        const auto start = std::chrono::steady_clock::now();
        Run run(r.layout, efd::layout018::hooksSemJanela(), database, values,
                SqlSource::resources(efd::layout018::SqlPrefix));
        run.execute(argv[2]);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%lld lines in %.3f s\n", static_cast<long long>(run.context().fileLines()), elapsed.count());
        database.detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_efd_bloco_c: %s\n", e.what());
        status = 1;
    }
    PQfinish(conn);
    return status;
}
