// Runs a layout's writer tree on a month of the volume generator (erpdb/demo/volume/bloco_c.sql,
// and blocos_h_k.sql for the stock and production of the whole file):
//   bench_efd_run CONNINFO OUT_FILE ID_APURACAO_ICMS LAYOUT SCOPE
// LAYOUT is 018, 016, 013, 009 or 004; SCOPE "0C" for blocks 0 and C (with 9) or "all" for every
// block. The tree is the writer's own, less the nodes whose handlers need the writer's window
// (and their children) and, for blocks 0 and C, the nodes after block C; the run values are
// those the window gives for company 1 and the settlement, with block H in the whole file only.
// Prints the lines written, the seconds taken and the program's peak resident memory.

#include "efd/engine/run.hpp"
#include "efd/layout_002_004/layout_002_004_run.hpp"
#include "efd/layout_002_004/layout_002_004_tree.hpp"
#include "efd/layout_005_009/layout_009_run.hpp"
#include "efd/layout_005_009/layout_009_tree.hpp"
#include "efd/layout_010_013/layout_010_013_hooks.hpp"
#include "efd/layout_010_013/layout_010_013_tree.hpp"
#include "efd/layout_014_016/layout_014_016_hooks.hpp"
#include "efd/layout_014_016/layout_014_016_tree.hpp"
#include "efd/layout_017_018/layout_018_hooks.hpp"
#include "efd/layout_017_018/layout_018_hooks_e_g.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "platform/db/database.hpp"
#include "platform/db/date_time.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "shell/clausula_in.hpp"
#include "shell/data_base.hpp"
#include "shell/state_registration.hpp"

#include <QCoreApplication>

#include <libpq-fe.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace efd::engine;

// What one layout's writer hands the engine.
struct Writer {
    const Layout* layout;
    Hooks hooks;
    std::optional<SqlSource> sql;
};

Writer writerOf(const std::string& code)
{
    if (code == "018")
        return {&efd::layout018::layout(), efd::layout018::hooksSemJanela(), SqlSource::resources(efd::layout018::SqlPrefix)};
    if (code == "016")
        return {&efd::layout014_016::layout(code), efd::layout014_016::hooksSemJanela(), efd::layout014_016::consultas()};
    if (code == "013")
        return {&efd::layout010_013::layout(code), efd::layout010_013::hooksSemJanela(), efd::layout010_013::consultas()};
    if (code == "009")
        return {&efd::layout009::layout(), efd::layout009::hooks(), efd::layout009::consultas()};
    if (code == "004")
        return {&efd::layout002_004::layout(code), efd::layout002_004::hooks(), efd::layout002_004::consultas(code)};
    throw std::invalid_argument("unknown layout " + code);
}

bool hasHandler(const Hooks& hooks, const Node& node)
{
    return (node.beforeOpen.empty() || hooks.params.count(node.beforeOpen) > 0)
        && (node.sql.empty() || hooks.sql.count(node.sql) > 0);
}

// The first register of a block after C (passes and checks belong to the block before them).
bool afterBlockC(const Node& node)
{
    return node.output == Output::Lines && std::string_view("0BC").find(node.code.front()) == std::string_view::npos;
}

struct Recorte {
    std::vector<Block> blocks;
    std::vector<Node> tree;
};

// A node left out takes its children with it.
Recorte recorte(const Layout& whole, const Hooks& hooks, bool blocksZeroAndC)
{
    Recorte r;
    for (const Block& block : whole.blocks)
        if (!blocksZeroAndC || block.letter == '0' || block.letter == 'C' || block.letter == '9')
            r.blocks.push_back(block);
    std::set<std::string, std::less<>> leftOut;
    for (const Node& node : whole.tree) {
        if (blocksZeroAndC && afterBlockC(node))
            break;
        const bool orphan = !node.parent.empty() && leftOut.count(node.parent) > 0;
        const bool blockB = blocksZeroAndC && node.code.front() == 'B';
        if (!orphan && !blockB && hasHandler(hooks, node))
            r.tree.push_back(node);
        else
            leftOut.emplace(node.code);
    }
    return r;
}

db::DateTime data(PGconn* conn, const std::string& sql)
{
    PGresult* result = PQexec(conn, sql.c_str());
    const std::string text = PQgetvalue(result, 0, 0);
    PQclear(result);
    return db::DateTime::fromDate(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)));
}

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s CONNINFO OUT_FILE ID_APURACAO_ICMS LAYOUT 0C|all\n", argv[0]);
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
    const std::string leiaute = argv[4];
    const std::string scope = argv[5];
    int status = 0;
    try {
        Writer writer = writerOf(leiaute);
        const Recorte r = recorte(*writer.layout, writer.hooks, scope != "all");
        Layout layout = *writer.layout;
        layout.blocks = r.blocks;
        layout.tree = r.tree;
        const db::DateTime inicio =
            data(conn, "SELECT to_char(data_inicial, 'YYYY-MM-DD') FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + apuracao);
        const db::DateTime fim =
            data(conn, "SELECT to_char(data_final, 'YYYY-MM-DD') FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + apuracao);
        // What the writer's window hands the queries (layout_018_run.cpp); block H, from the
        // system's stock at the end of the month valued at the product cost, in the whole file
        // only.
        const bool blocoH = scope == "all";
        RunValues values;
        values.set("codigo_empresa", db::Variant(1));
        values.set("id_apuracao_icms", db::Variant(std::atoi(apuracao.c_str())));
        values.set("data_inicial", db::Variant(inicio));
        values.set("data_final", db::Variant(fim));
        values.set("codigo_finalidade", db::Variant(0));
        values.set("gera_bloco_h", db::Variant(blocoH ? 1 : 0));
        values.set("enviar_inventario", db::Variant(blocoH ? "S" : "N"));
        values.set("data_base", db::Variant(fim));
        values.set("custo", db::Variant(0));
        values.set("sequencial_tabela_preco", db::Variant(0));
        values.set("codigo_conta_contabil", db::Variant::null());
        values.set("situacao", db::Variant("T"));
        values.set("ultimo_processamento", db::Variant("N"));
        values.set("empresa", db::Variant("1"));
        values.set("ValorTotalInventario", db::Variant(0.0));
        values.set("leiaute", db::Variant(leiaute));
        efd::layout018::iniciaAjustesDocumentos(values);

        db::Database database("Data_Base");
        database.attach(conn);
        // Layouts 002 to 004 read the informant companies from scratch-list key 1, which their
        // window fills before the run, and the streams from the array the window makes of it.
        if (leiaute == "004") {
            shell::LimpaClausulaIn(1);
            shell::GravaClausulaIn(1, db::Variant(1));
            shell::ConsultaDataBase empresas(writer.sql->text("Q_EmpresasDoArquivo"));
            empresas.open();
            values.set("empresas", db::Variant(empresas.fieldByName("empresas").asString()));
        }
        const auto start = std::chrono::steady_clock::now();
        Run run(layout, std::move(writer.hooks), database, values, std::move(*writer.sql));
        run.execute(argv[2]);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%lld lines in %.3f s, peak resident memory %ld kB\n",
                    static_cast<long long>(run.context().fileLines()), elapsed.count(), peakResidentKilobytes());
        database.detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_efd_run: %s\n", e.what());
        status = 1;
    }
    PQfinish(conn);
    return status;
}
