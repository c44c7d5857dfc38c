// Every number of the three GIA files that its field or mask can hold one digit too many of:
// the run stops naming the record (or section) and the field, and leaves no file. A field the
// stored data cannot overflow (a column narrower than the field) has no case here.

#include "gia_fixture.hpp"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace giatest {
namespace {

using testing::HasSubstr;

// Declared ahead because the two types need each other: Largo's function takes a Larguras&, and
// Larguras has Largo as its test parameter. A reference in a std::function signature needs no
// complete type.
class Larguras;

// One overflow to provoke. The test body runs `prepara` on the database, opens the window for
// `empresa` and `versao0210`, runs `janela` on it if there is one, and then looks for `mensagem`
// and `texto` in the exception.
struct Largo {
    // Becomes the test's name, so it must stay unique among the cases, also after the generator at
    // the end turns other characters into underscores.
    std::string nome;
    int empresa;
    bool versao0210;
    std::function<void(Larguras&)> prepara;
    // Record or section and field, ending at the field's name: the test appends ": o valor "
    // itself.
    std::string mensagem;
    // The reason expected in the message. The default is the width error; cases that fail on
    // letters or on a sign give their own text, and the Mato Grosso ones may add the number of
    // digits.
    std::string texto = "não cabe no campo de";
    // For values that come from the window's controls and not from the database. Empty in the
    // cases that need none, which is why the test checks it before the call.
    std::function<void(declaracoes::gia::TF_ExportacaoNovaGIA&)> janela = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Largo.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Largo& caso, std::ostream* os)
{
    *os << caso.nome;
}

// The database and window of GiaTest with a Largo as parameter. The cases' lambdas are no members
// of it, so the protected helpers they call are made public here.
class Larguras : public GiaTest, public testing::WithParamInterface<Largo> {
public:
    Larguras()
    {
        // Histories 5 and 6 are the two marked as reversals, one credit and one debit. The
        // EstornoCred and EstornoDeb cases post their entries under them.
        exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, codigo_subitem) VALUES"
             " (5, 'ESTORNO DE CREDITO', 'C', 1, '7'), (6, 'ESTORNO DE DEBITO', 'D', 1, '8')");
    }

    using GiaTest::ajuste;
    using GiaTest::exec;

    // A document with one item as the fixture's; an accounting value beyond what an invoice's
    // total holds goes to the item alone.
    void nota(int id, int empresa, int tipo, int entidade, int documento, const std::string& data, const std::string& cfop,
              double contabil, double base, double icms, double isentas = 0, double outras = 0, double st = 0)
    {
        // Judged on the absolute value, so a large negative amount would take the same way as a
        // positive one.
        const bool grande = std::abs(contabil) >= 1e12;
        // A large accounting value is first replaced by 1, so that the insert succeeds, and the
        // real amount is written by the update below. The other amounts go through unchanged.
        GiaTest::nota(id, empresa, tipo, entidade, documento, data, cfop, grande ? 1 : contabil, base, icms, isentas, outras, st);
        if (grande) {
            char valor[64];
            // Writes plain digits with two decimals, as in 10000000000000.00 for 1e13, so the SQL
            // gets no exponent. The widest amount used, 1e16, takes 19 characters and leaves ample
            // room in the buffer.
            std::snprintf(valor, sizeof valor, "%.2f", contabil);
            // The item of document `id` has the number id * 10, so document 101 owns item 1010.
            // The cases that update an item by hand rely on the same rule.
            exec(std::string("UPDATE telva_nfe.item_nota SET valor_contabil = ") + valor +
                 " WHERE id_item_nota = " + std::to_string(id * 10));
        }
    }

    // An amount one digit wider than the 15 digits of cents of a fixed-width field.
    static constexpr double Largo15 = 1e13;
    // The half of an amount too wide: two of them overflow a sum, one fits.
    static constexpr double Metade15 = 9e12;
    // An amount one digit wider than the 16 integer digits of the Mato Grosso mask, and its half.
    static constexpr double Largo16 = 1e16;
    // 9e15 has 16 integer digits and fits alone, while two of them make 1.8e16 with 17. In cents,
    // 9e12 likewise has 15 digits and its double has 16.
    static constexpr double Metade16 = 9e15;
};

// A Sao Paulo exit to RJ (record 14 of exits) of the amounts given, with an exit of the same
// CFOP to MG (GIA code 11, in record 10 only) that takes 1 off the overflowing amount there
// (its other amounts keep it from adding up to zero, which would leave it out).
std::function<void(Larguras&)> so14(std::vector<double> rj, std::vector<double> mg)
{
    // The vectors are captured by value because the lambda runs long after so14 has returned. With
    // 1e13 to RJ and -1 to MG, the CFOP adds up to 9999999999999.00, which is 15 digits of cents
    // and passes record 10, while RJ alone still has 16 digits in record 14.
    return [rj, mg](Larguras& t) {
        t.nota(101, 1, 1, 20, 1001, "2024-01-05", "6101", rj[0], rj[1], rj[2], rj[3], rj[4], rj[5]);
        t.nota(102, 1, 1, 22, 1002, "2024-01-05", "6101", mg[0], mg[1], mg[2], mg[3], mg[4], mg[5]);
    };
}

// Two entries of the Mato Grosso do Sul settlement under the history, each of half an amount
// too wide.
std::function<void(Larguras&)> doisAjustes(int historico)
{
    // Settlement 30 is company 3's. Each entry of 9e12 fits by itself, so it is their sum of
    // 1.8e13 that stops the run, which shows that entries of one history group are added before
    // the width is checked.
    return [historico](Larguras& t) {
        t.ajuste(31, 30, historico, Larguras::Metade15);
        t.ajuste(32, 30, historico, Larguras::Metade15);
    };
}

// What overflows is the number of rows, 10000 with its five digits; the amounts are 1 each and
// stay small. The rows refer to settlement entry 1, which the case adds before it runs this.
const std::string Q25Ressarcimentos = "INSERT INTO telva_fis.ressarcimento (id_ressarcimento, id_apuracao_icms_item,"
                                      " tipo_tabela, ie, nota_fiscal, valor) SELECT g, 1, 'Q25', '1', 1, 1"
                                      " FROM generate_series(1, 10000) g";

// Builds the list in two ways: cases written out one by one, then loops for the Mato Grosso
// sections whose fields differ only in a name and a position. Nothing touches a database here; the
// lambdas do so when their test runs.
std::vector<Largo> casos()
{
    // Short local copies, which the lambdas capture by value because they outlive this function.
    const double L = Larguras::Largo15, M = Larguras::Metade15, L16 = Larguras::Largo16, M16 = Larguras::Metade16;
    std::vector<Largo> c = {
        // Sao Paulo
        {"SP01_VERSAOFRONTEND", 1, false,
         [](Larguras& t) { t.exec("UPDATE telva_fis.empresa SET versao_front_end = '1.0.0.0.0' WHERE codigo_empresa = 1"); },
         "Registro 01, campo VERSAOFRONTEND"},
        {"SP01_VERSAOPREF", 1, false,
         [](Larguras& t) { t.exec("UPDATE telva_fis.empresa SET versao_pref = '10200' WHERE codigo_empresa = 1"); },
         "Registro 01, campo VERSAOPREF"},
        {"SP05_CGC", 1, false,
         [](Larguras& t) { t.exec("UPDATE telva_fis.empresa SET cnpj = '112223330001810' WHERE codigo_empresa = 1"); },
         "Registro 05, campo CGC"},
        {"SP05_SALDOCREDPERIODOANT_0210", 1, true,
         [](Larguras& t) {
             // Each balance of 9e12 fits the field alone. Only the two settlements of the company
             // for the same month added together, 1.8e13, are too wide, so both statements are
             // needed.
             t.exec("UPDATE telva_fis.apuracao_icms SET saldo_credor_periodo_anterior = 9000000000000 WHERE id_apuracao_icms = 10");
             t.exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
                    " saldo_credor_periodo_anterior) VALUES (11, 1, 'S', '2024-01-01', '2024-01-31', 9000000000000)");
         },
         "Registro 05, campo SALDOCREDPERIODOANT"},
        {"SP05_Q20", 1, false,
         [](Larguras& t) {
             // Q20 is a count: 10000 entries give five digits, while their amounts of 1 add up to
             // just 10000 and cannot overflow an amount field first.
             t.exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)"
                    " SELECT g, 10, 4, 1 FROM generate_series(1, 10000) g");
         },
         "Registro 05, campo Q20"},
        {"SP10_VALOR_CONTABIL", 1, false, [L](Larguras& t) { t.nota(101, 1, 1, 23, 1001, "2024-01-05", "5101", L, 0, 0); },
         "Registro 10, campo VALOR_CONTABIL"},
        {"SP10_BASE_CALCULO", 1, false, [L](Larguras& t) { t.nota(101, 1, 1, 23, 1001, "2024-01-05", "5101", 1, L, 0); },
         "Registro 10, campo BASE_CALCULO"},
        {"SP10_IMPOSTO", 1, false, [L](Larguras& t) { t.nota(101, 1, 1, 23, 1001, "2024-01-05", "5101", 1, 0, L); },
         "Registro 10, campo IMPOSTO"},
        {"SP10_ISENTA", 1, false, [L](Larguras& t) { t.nota(101, 1, 1, 23, 1001, "2024-01-05", "5101", 1, 0, 0, L); },
         "Registro 10, campo ISENTA"},
        {"SP10_OUTRAS", 1, false, [L](Larguras& t) { t.nota(101, 1, 1, 23, 1001, "2024-01-05", "5101", 1, 0, 0, 0, L); },
         "Registro 10, campo OUTRAS"},
        {"SP10_IMP_RET_SUBSTITUTO_ST", 1, false,
         [L](Larguras& t) { t.nota(101, 1, 1, 23, 1001, "2024-01-05", "5101", 1, 0, 0, 0, 0, L); },
         "Registro 10, campo IMP_RET_SUBSTITUTO_ST"},
        {"SP10_IMP_RET_SUBSTITUIDO_0210", 1, true,
         [](Larguras& t) {
             t.nota(101, 1, 0, 23, 1001, "2024-01-05", "1101", 1, 0, 0);
             // `nota` has no argument for this amount, so it is written to the item afterwards.
             // The document is an entry, unlike those of the neighbouring cases.
             t.exec("UPDATE telva_nfe.item_nota SET valor_icms_st_substituido = 10000000000000 WHERE id_item_nota = 1010");
         },
         "Registro 10, campo IMP_RET_SUBSTITUIDO"},
        {"SP10_OUTROS_IMPOSTOS_0210", 1, true,
         [](Larguras& t) {
             t.nota(101, 1, 1, 23, 1001, "2024-01-05", "5101", 1, 0, 0);
             // The IPI is set on the item by hand for the same reason, after `nota` has created
             // the row.
             t.exec("UPDATE telva_nfe.item_nota SET valor_ipi = 10000000000000 WHERE id_item_nota = 1010");
         },
         "Registro 10, campo OUTROS_IMPOSTOS"},
        {"SP14_VALOR_CONTABIL_1", 1, false, so14({L, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0}), "Registro 14, campo VALOR_CONTABIL_1"},
        {"SP14_BASE_CALCULO_1", 1, false, so14({1, L, 0, 0, 0, 0}, {5, -1, 0, 0, 0, 0}), "Registro 14, campo BASE_CALCULO_1"},
        {"SP14_IMPOSTOS", 1, false, so14({1, 0, L, 0, 0, 0}, {5, 0, -1, 0, 0, 0}), "Registro 14, campo IMPOSTOS"},
        {"SP14_OUTRAS", 1, false, so14({1, 0, 0, 0, L, 0}, {5, 0, 0, 0, -1, 0}), "Registro 14, campo OUTRAS"},
        {"SP14_ICMS_COBRADO_ST", 1, false, so14({1, 0, 0, 0, 0, L}, {5, 0, 0, 0, 0, -1}), "Registro 14, campo ICMS_COBRADO_ST"},
        {"SP14_OUTROS_PRODUTOS", 1, false,
         [L](Larguras& t) { t.nota(101, 1, 0, 20, 1001, "2024-01-05", "2101", 1, 0, 0, 0, 0, L); },
         "Registro 14, campo OUTROS_PRODUTOS"},
        {"SP18_NF", 1, false,
         [](Larguras& t) { t.nota(102, 1, 1, 21, 1234567, "2024-01-06", "6109", 500, 0, 0, 500); }, "Registro 18, campo NF"},
        {"SP18_CNPJ_DEST", 1, false,
         [](Larguras& t) {
             // A document to the Manaus entity is what brings record 18 into the file; the CNPJ is
             // then stretched to 15 digits, one more than a CNPJ has.
             t.nota(102, 1, 1, 21, 1002, "2024-01-06", "6109", 500, 0, 0, 500);
             t.exec("UPDATE telva_ven.entidade SET cpf_cnpj = '556667770001800' WHERE id_entidade = 21");
         },
         "Registro 18, campo CNPJ_DEST"},
        {"SP20_CODIGO_SUBITEM_seis_digitos", 1, false,
         [](Larguras& t) {
             // The code belongs to the history, not to the entry. The entry of 100 is still
             // needed, since the record is written for entries of the settlement.
             t.exec("UPDATE telva_fis.historico_icms SET codigo_subitem = '100219' WHERE id_historico_icms = 1");
             t.ajuste(1, 10, 1, 100);
         },
         "Registro 20, campo CODIGO_SUBITEM"},
        {"SP20_CODIGO_SUBITEM_letras", 1, false,
         [](Larguras& t) {
             // Four characters would fit the width, so this case is stopped by the letter and
             // expects the other text.
             t.exec("UPDATE telva_fis.historico_icms SET codigo_subitem = 'A219' WHERE id_historico_icms = 1");
             t.ajuste(1, 10, 1, 100);
         },
         "Registro 20, campo CODIGO_SUBITEM", "não é um código numérico"},
        {"SP20_VALOR_0210", 1, true,
         [M](Larguras& t) {
             // Two entries under the same history, 9e12 each. They overflow only when the run
             // joins them into one VALOR of 1.8e13.
             t.ajuste(1, 10, 1, M);
             t.ajuste(2, 10, 1, M);
         },
         "Registro 20, campo VALOR"},
        {"SP20_Q25", 1, false,
         [](Larguras& t) {
             // Entry 1 comes first because the 10000 rows inserted next name it as their parent.
             t.ajuste(1, 10, 1, 100);
             t.exec(Q25Ressarcimentos);
         },
         "Registro 20, campo Q25"},
        {"SP25_IE", 1, false,
         [](Larguras& t) {
             t.ajuste(1, 10, 1, 100);
             // Without its dots the registration has 13 digits, where a Sao Paulo one has 12.
             t.exec("INSERT INTO telva_fis.ressarcimento (id_ressarcimento, id_apuracao_icms_item, tipo_tabela, ie, nota_fiscal,"
                    " valor) VALUES (1, 1, 'Q25', '1.234.567.890.123', 1, 1)");
         },
         "Registro 25, campo IE"},
        {"SP25_NOTAFISCAL", 1, false,
         [](Larguras& t) {
             t.ajuste(1, 10, 1, 100);
             // The registration and the amount are kept small, so the seven digits of the invoice
             // number are the only thing that can fail.
             t.exec("INSERT INTO telva_fis.ressarcimento (id_ressarcimento, id_apuracao_icms_item, tipo_tabela, ie, nota_fiscal,"
                    " valor) VALUES (1, 1, 'Q25', '1', 1234567, 1)");
         },
         "Registro 25, campo NOTAFISCAL"},
        {"SP30_MUNICIPIO", 1, false,
         [](Larguras& t) {
             // The city's code gets six digits. It reaches the file only through a document
             // counted for that city, hence the entry below.
             t.exec("UPDATE telva_fin.cidade SET codigo_gia = 123456 WHERE id_cidade = 1");
             t.nota(103, 1, 0, 23, 1003, "2024-01-07", "1101", 10, 0, 0);
             // `nota` takes no origin, so it is set once the row exists.
             t.exec("UPDATE telva_nfe.nota_fiscal SET origem = 'FE' WHERE id_nota_fiscal = 103");
         },
         "Registro 30, campo MUNICIPIO"},
        {"SP30_VALOR", 1, false,
         [](Larguras& t) {
             t.nota(103, 1, 0, 23, 1003, "2024-01-07", "1101", 10, 0, 0);
             t.nota(104, 1, 0, 23, 1004, "2024-01-07", "1101", 10, 0, 0);
             // Only the invoices' totals are raised. Their items keep 10, so record 10 passes, and
             // the two totals overflow when added for their municipality: 1.8e13.
             t.exec("UPDATE telva_nfe.nota_fiscal SET origem = 'FE', valor_total = 9000000000000"
                    " WHERE id_nota_fiscal IN (103, 104)");
         },
         "Registro 30, campo VALOR"},
        {"SP31_RE", 1, false,
         [](Larguras& t) {
             // Record 31 needs a chain of rows: index, sales order, invoice for company 1,
             // container with the export number, and an exit note of January.
             t.exec("INSERT INTO telva_fin.indice (id_indice, descricao) VALUES (1, 'DOLAR')");
             t.exec("INSERT INTO telva_ven.ordem_venda (id_ordem_venda, id_indice) VALUES (1, 1)");
             t.exec("INSERT INTO telva_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa_faturamento) VALUES (1, 1, 1)");
             t.exec("INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido, situacao, numero_re)"
                    " VALUES (1, 1, 1, 'A', '1234567890123456')");
             // The note meets the container through sequencial_pedido 1, and its date puts it in
             // the period of the settlement.
             t.exec("INSERT INTO telva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, situacao,"
                    " data_emissao) VALUES (1, 1, 1, 'A', '2024-01-10')");
         },
         "Registro 31, campo RE"},

        // Mato Grosso do Sul
        {"MS00_Gia_AnoSubstituida", 3, false, [](Larguras&) {}, "Registro 00, campo Gia_AnoSubstituida", "não cabe no campo de",
         [](declaracoes::gia::TF_ExportacaoNovaGIA& j) {
             j.show();
             // The substituted period belongs to the Retificadora type, so the type is chosen
             // before the year is filled in.
             j.ComboBox_tipo->setCurrentIndex(1);
             // setText does not go through aceitaTecla, which would refuse a fifth character typed
             // at the keyboard.
             j.edtAnoSubstituida->setText("20245");
         }},
        {"MS00_Gia_MesFSubstituida", 3, false, [](Larguras&) {}, "Registro 00, campo Gia_MesFSubstituida",
         "não cabe no campo de",
         [](declaracoes::gia::TF_ExportacaoNovaGIA& j) {
             j.show();
             j.ComboBox_tipo->setCurrentIndex(1);
             // The first month is valid, so the run gets past it and stops at the final one.
             j.cxSEMesISubstituida->setText("01");
             j.cxSEMesFSubstituida->setText("123");
         }},
        {"MS01_CARGATRIBLIQUIDA", 3, false,
         [](Larguras& t) {
             t.nota(301, 3, 1, 20, 3001, "2024-01-05", "6101", 1, 0, 0);
             // The width is judged after rounding to two decimals: 999.996 becomes 1000.00 and
             // needs a digit more than 999.99.
             t.exec("UPDATE telva_nfe.item_nota SET aliquota_icms = 999.996 WHERE id_item_nota = 3010");
         },
         "Registro 01, campo CARGATRIBLIQUIDA"},
        {"MS01_CARGATRIBLIQUIDA_negativa", 3, false,
         [](Larguras& t) {
             t.nota(301, 3, 1, 20, 3001, "2024-01-05", "6101", 1, 0, 0);
             // 12 is narrow enough, so only the minus sign can stop this one.
             t.exec("UPDATE telva_nfe.item_nota SET aliquota_icms = -12 WHERE id_item_nota = 3010");
         },
         "Registro 01, campo CARGATRIBLIQUIDA", "é negativo e o campo não tem sinal"},
        {"MS01_VALORCONTABIL", 3, false, [L](Larguras& t) { t.nota(301, 3, 1, 20, 3001, "2024-01-05", "6101", L, 0, 0); },
         "Registro 01, campo VALORCONTABIL"},
        {"MS01_BASECALCINTEGRAL", 3, false, [L](Larguras& t) { t.nota(301, 3, 1, 20, 3001, "2024-01-05", "6101", 1, L, 0); },
         "Registro 01, campo BASECALCINTEGRAL"},
        {"MS01_IMPOSTO", 3, false, [L](Larguras& t) { t.nota(301, 3, 1, 20, 3001, "2024-01-05", "6101", 1, 0, L); },
         "Registro 01, campo IMPOSTO"},
        {"MS01_ISENTANAOTRIBUTADA", 3, false,
         [L](Larguras& t) { t.nota(301, 3, 1, 20, 3001, "2024-01-05", "6101", 1, 0, 0, L); },
         "Registro 01, campo ISENTANAOTRIBUTADA"},
        {"MS01_OUTRAS", 3, false, [L](Larguras& t) { t.nota(301, 3, 1, 20, 3001, "2024-01-05", "6101", 1, 0, 0, 0, L); },
         "Registro 01, campo OUTRAS"},
        {"MS01_BASECALCSUBSTTRIB", 3, false,
         [](Larguras& t) {
             t.nota(301, 3, 1, 20, 3001, "2024-01-05", "6101", 1, 0, 0);
             // The ST base is no argument of `nota` and is set on item 3010, the item of document
             // 301.
             t.exec("UPDATE telva_nfe.item_nota SET base_calculo_icms_st = 10000000000000 WHERE id_item_nota = 3010");
         },
         "Registro 01, campo BASECALCSUBSTTRIB"},
        {"MS01_IMPOSTORETIDOSUBSTTRIB", 3, false,
         [L](Larguras& t) { t.nota(301, 3, 1, 20, 3001, "2024-01-05", "6101", 1, 0, 0, 0, 0, L); },
         "Registro 01, campo IMPOSTORETIDOSUBSTTRIB"},
        {"MS02_OutrosDeb", 3, false, doisAjustes(4), "Registro 02, campo OutrosDeb"},
        {"MS02_EstornoCred", 3, false, doisAjustes(5), "Registro 02, campo EstornoCred"},
        {"MS02_TotalDeb", 3, false,
         [M](Larguras& t) {
             // Exits of 9e12 and other debits of 9e12 each fit their own field; only the total of
             // 1.8e13 does not. That keeps the error from naming an earlier field.
             t.exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 9000000000000 WHERE id_apuracao_icms = 30");
             t.ajuste(31, 30, 4, M);
         },
         "Registro 02, campo TotalDeb"},
        {"MS02_OutrosCred", 3, false, doisAjustes(3), "Registro 02, campo OutrosCred"},
        {"MS02_EstornoDeb", 3, false, doisAjustes(6), "Registro 02, campo EstornoDeb"},
        {"MS02_TotalCred", 3, false,
         [M](Larguras& t) {
             // The same on the credit side, with entries and history 3.
             t.exec("UPDATE telva_fis.apuracao_icms SET valor_entrada = 9000000000000 WHERE id_apuracao_icms = 30");
             t.ajuste(31, 30, 3, M);
         },
         "Registro 02, campo TotalCred"},
        {"MS02_SaldoCredorTransportar", 3, false,
         [](Larguras& t) {
             // The credits come to 9000000000001 and still fit TotalCred. The deduction adds
             // another 9e12 to the balance carried forward, and that sum is the first to be too
             // wide.
             t.exec("UPDATE telva_fis.apuracao_icms SET valor_entrada = 9000000000000, deducao = 9000000000000"
                    " WHERE id_apuracao_icms = 30");
             t.ajuste(31, 30, 3, 1);
         },
         "Registro 02, campo SaldoCredorTransportar"},
        {"MS51_Credito_Codigo_letras", 3, false,
         [](Larguras& t) {
             t.exec("UPDATE telva_fis.historico_icms SET codigo_subitem = 'AB' WHERE id_historico_icms = 3");
             t.ajuste(31, 30, 3, 30);
         },
         "Registro 51, campo Credito_Codigo", "não é um código numérico"},

        // Mato Grosso
        {"MT_OUTRASINFORMACOES_caixaInicio", 4, false, [](Larguras&) {}, "Seção OUTRASINFORMACOES, campo caixaInicio",
         "não cabe no campo de 16 dígitos inteiros",
         [](declaracoes::gia::TF_ExportacaoNovaGIA& j) {
             j.show();
             // 17 digits, the smallest whole amount that 16 integer digits cannot hold.
             j.CurrencyEdit_CaixaInicio->setText("10000000000000000");
         }},
        {"MT_OUTRASINFORMACOES_caixaFinal", 4, false, [](Larguras&) {}, "Seção OUTRASINFORMACOES, campo caixaFinal",
         "não cabe no campo de 16 dígitos inteiros",
         [](declaracoes::gia::TF_ExportacaoNovaGIA& j) {
             j.show();
             // Has 16 integer digits as typed, but rounding to cents carries it to
             // 10000000000000000.00. It has to be text: a double of this size steps by 2 and
             // cannot hold the thousandths.
             j.CurrencyEdit_CaixaFinal->setText("9999999999999999.995");
         }},
        {"MT_APURACAO_valrOutrosDebitos", 4, false,
         [](Larguras& t) {
             // 1001 is the smallest count that overflows: 1000 rows make 9999999999999990.00 with
             // 16 integer digits, 1001 make 10009999999999989.99 with 17.
             t.exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)"
                    " SELECT g, 40, 4, 9999999999999.99 FROM generate_series(1, 1001) g");
         },
         "Seção APURACAO, campo valrOutrosDebitos"},
        {"MT_APURACAO_valrOutrosCreditos", 4, false,
         [](Larguras& t) {
             t.exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)"
                    " SELECT g, 40, 1, 9999999999999.99 FROM generate_series(1, 1001) g");
         },
         "Seção APURACAO, campo valrOutrosCreditos"},
        {"MT_ANEXOVI_codgEspecfOutrosCreditos", 4, false,
         [](Larguras& t) {
             // Six digits in the code, with an entry of 30 so that the amount beside it cannot
             // fail.
             t.exec("UPDATE telva_fis.historico_icms SET codigo_subitem = '123456' WHERE id_historico_icms = 1");
             t.ajuste(41, 40, 1, 30);
         },
         "Registro ANEXOVI, campo codgEspecfOutrosCreditos"},
        {"MT_ANEXOVI_valrEspecfOutrosCreditos", 4, false, [](Larguras& t) { t.ajuste(41, 40, 1, 1e12); },
         "Seção ANEXOVI, campo valrEspecfOutrosCreditos", "não cabe no campo de 12 dígitos inteiros"},
    };

    // The entries and exits section per CFOP.
    const char* entradasSaidas[] = {"valrContabil", "valrBaseCalculo", "valrImposto", "valrIsentasNaoTributadas", "valrOutras"};
    // The names stand in the order of the first five amounts of `nota`, so `i` picks both the
    // field to expect and the argument to widen.
    for (int i = 0; i < 5; ++i) {
        c.push_back({std::string("MT_ENTRADASSAIDAS_") + entradasSaidas[i], 4, false,
                     [i, L16](Larguras& t) {
                         double v[5] = {1, 0, 0, 0, 0};
                         // For i = 0 this replaces the 1; for the others the accounting value
                         // stays 1, so the document is not all zeros apart from the wide amount.
                         v[i] = L16;
                         t.nota(401, 4, 1, 20, 4001, "2024-01-05", "5101", v[0], v[1], v[2], v[3], v[4]);
                     },
                     std::string("Seção ENTRADASSAIDAS, campo ") + entradasSaidas[i]});
    }
    c.push_back({"MT_ENTRADASSAIDAS_valrIpi", 4, false,
                 [](Larguras& t) {
                     t.nota(401, 4, 1, 20, 4001, "2024-01-05", "5101", 1, 0, 0);
                     t.exec("UPDATE telva_nfe.item_nota SET base_calculo_ipi = 1e16 WHERE id_item_nota = 4010");
                 },
                 "Seção ENTRADASSAIDAS, campo valrIpi"});

    // Annex III: two CFOPs of one state, each fitting its entries and exits line, overflow the
    // state's sum. Amounts in order: accounting value, ICMS base, exempt, other.
    struct Anexo {
        // Subsection and field in one text. It is used as it stands in the expected message and
        // reshaped for the case's name.
        const char* campo;
        int tipo;
        const char* cfop1;
        const char* cfop2;
        // Index into the four amounts of the order above: 2 is the exempt value and 3 the other
        // value.
        int valor;
    };
    // Every document goes to or comes from entity 20, so between the taxpayer and non-taxpayer
    // fields only the CFOP differs: 6101 and 6102 against 6107 and 6108.
    const Anexo anexos[] = {
        {"ENTRADAS, campo valrContabil", 0, "2101", "2102", 0},
        {"ENTRADAS, campo valrBaseCalculo", 0, "2101", "2102", 1},
        {"ENTRADAS, campo valrOutras", 0, "2101", "2102", 3},
        {"ENTRADAS, campo valrDemaisValores", 0, "2101", "2102", 2},
        {"SAIDAS, campo valrContabilNaoContribuinte", 1, "6107", "6108", 0},
        {"SAIDAS, campo valrContabilContribuinte", 1, "6101", "6102", 0},
        {"SAIDAS, campo valrBaseCalculoNaoContribuinte", 1, "6107", "6108", 1},
        {"SAIDAS, campo valrBaseCalculoContribuinte", 1, "6101", "6102", 1},
        {"SAIDAS, campo valrOutras", 1, "6101", "6102", 3},
        {"SAIDAS, campo valrDemaisValores", 1, "6101", "6102", 2},
    };
    for (const Anexo& a : anexos) {
        std::string nome = std::string("MT_ANEXOIII_") + a.campo;
        // The 8 characters of ", campo " give way to one underscore: "ENTRADAS, campo valrOutras"
        // becomes MT_ANEXOIII_ENTRADAS_valrOutras.
        nome.replace(nome.find(", campo "), 8, "_");
        c.push_back({nome, 4, false,
                     [a, M16](Larguras& t) {
                         double v[4] = {1, 0, 0, 0};
                         v[a.valor] = M16;
                         // Documents 401 and 402 carry 9e15 each, 16 digits on their own CFOP
                         // lines. Under a single CFOP the entries and exits section would already
                         // get 1.8e16 and the error could name that section.
                         for (int n = 0; n < 2; ++n)
                             t.nota(401 + n, 4, a.tipo, 20, 4001 + n, "2024-01-05", n == 0 ? a.cfop1 : a.cfop2, v[0], v[1], 0,
                                    v[2], v[3]);
                     },
                     std::string("Seção ANEXOIII/") + a.campo});
    }

    // Stock: an entry of a material of each class, before the period (opening stock) or in it
    // (closing stock). Amounts: taxed is the ICMS base, exempt the exempt value, other the other.
    struct Classe {
        const char* tipo;
        const char* elemento;
    };
    const Classe classes[] = {{"PR", "MateriaPrima"}, {"ME", "Mercadoria"}, {"PA", "ProdutosAcabados"},
                              {"PE", "ProdutosElaboracao"}, {"MC", "MaterialConsumo"}, {"BA", "BensAtivo"}};
    const char* valores[] = {"Tributada", "Isenta", "Outras"};
    for (const Classe& classe : classes) {
        // For these two classes only the "Outras" field is tested. The loop makes 4 classes x 3
        // values x 2 moments plus 2 x 1 x 2, 28 cases in all.
        const bool soOutras = std::string(classe.tipo) == "MC" || std::string(classe.tipo) == "BA";
        for (int v = soOutras ? 2 : 0; v < 3; ++v) {
            for (const bool final : {false, true}) {
                // For class PR and v = 0 this gives valrMateriaPrimaTributada.
                const std::string elemento = std::string("valr") + classe.elemento + valores[v];
                const std::string secao = final ? "ESTOQUE/FINAL" : "ESTOQUE/INICIAL";
                c.push_back({"MT_" + std::string(final ? "ESTOQUE_FINAL_" : "ESTOQUE_INICIAL_") + elemento, 4, false,
                             [classe, v, final, L16](Larguras& t) {
                                 t.exec("INSERT INTO telva_mat.material (codigo_material, nome, id_familia) VALUES (1, 'M', 7)");
                                 // The class is given to the family, not the material, so the
                                 // amount finds its field along item, material 1, family 7 and
                                 // class.
                                 t.exec(std::string("INSERT INTO telva_fis.classificacao_material_gia (id_classificacao_material_gia,"
                                                    " id_familia, tipo) VALUES (1, 7, '") + classe.tipo + "')");
                                 double a[3] = {0, 0, 0};
                                 a[v] = L16;
                                 // The date alone chooses the stock: December 2023 lies before the
                                 // period, January 2024 in it. In January the same wide amount
                                 // also stands under CFOP 1101, so the expected message relies on
                                 // the stock being checked before the entries and exits lines.
                                 t.nota(402, 4, 0, 20, 4002, final ? "2024-01-06" : "2023-12-06", "1101", 1, a[0], 0, a[1], a[2]);
                                 // Links item 4020 to the material. Until then the document has no
                                 // class and adds nothing to these stock fields.
                                 t.exec("UPDATE telva_nfe.item_nota SET codigo_material = 1 WHERE id_item_nota = 4020");
                             },
                             "Seção " + secao + ", campo " + elemento});
            }
        }
    }
    return c;
}

// Drives each case through the window's own button handler and checks both the error and what is
// left on disk.
TEST_P(Larguras, NumberOneDigitWiderThanItsFieldStopsTheRunNamingRecordAndField)
{
    const Largo& caso = GetParam();
    // The rows go in before the window is opened, and the controls are filled after, so the window
    // opens on the data of the case.
    caso.prepara(*this);
    auto& escritor = janela(caso.empresa, caso.versao0210);
    if (caso.janela)
        caso.janela(escritor);
    try {
        escritor.B_VisualizaClick(nullptr);
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below does not catch it and the checks on the files are skipped.
        FAIL() << "the run went through";
    } catch (const std::exception& erro) {
        // Since ": o valor " must follow at once, the field has to match in full: IMPOSTO does not
        // pass for IMPOSTORETIDOSUBSTTRIB.
        EXPECT_THAT(erro.what(), HasSubstr(caso.mensagem + ": o valor "));
        EXPECT_THAT(erro.what(), HasSubstr(caso.texto));
    }
    EXPECT_FALSE(escritor.arquivoGerado);
    EXPECT_FALSE(existe());
    // The partial file is checked beside the final one, because a run stopped halfway must leave
    // neither.
    EXPECT_FALSE(QFile::exists(arquivo + ".parcial"));
}

INSTANTIATE_TEST_SUITE_P(Campos, Larguras, testing::ValuesIn(casos()),
                         [](const testing::TestParamInfo<Largo>& info) {
                             std::string nome = info.param.nome;
                             // GoogleTest names must not hold spaces or punctuation. The cast
                             // matters because isalnum is undefined for negative char values,
                             // which bytes of accented letters can be.
                             for (char& ch : nome)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return nome;
                         });

}
}
