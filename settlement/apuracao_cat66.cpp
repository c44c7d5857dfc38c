/*
 * Compares the period's notes with the CAT 66 values and gives access to the adjustments behind
 * each line. The comparison is opened first; its current line then supplies the keys for the
 * adjustment query, so that query must be reopened whenever the line changes. When the comparison
 * shows no stored adjustments, the database routine can compute them, after which both queries
 * need opening again to show the result.
 */
#include "settlement/apuracao_cat66.hpp"

#include "platform/db/field.hpp"
#include "platform/db/query.hpp"
#include "platform/db/transaction.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

#include <string>

namespace settlement::apuracao {

namespace {

void formataValores(db::Query& q, std::initializer_list<const char*> naoValores)
{
    for (int i = 0; i < q.fieldCount(); ++i) {
        db::Field& campo = q.fields(i);
        // A column counts as a value when it is numeric or floating and not on the exception list,
        // so aliquota_icms keeps its own format even if it is numeric.
        bool valor = campo.dataType() == db::FieldType::Numeric || campo.dataType() == db::FieldType::Float;
        for (const char* nome : naoValores)
            valor = valor && campo.fieldName() != nome;
        if (valor)
            campo.setDisplayFormat("#,0.00");
    }
}

}

void abreComparacaoCat66(db::Query& comparacao, NotasCat66 notas, int codigoEmpresa, const db::DateTime& dataInicial,
                         const db::DateTime& dataFinal)
{
    comparacao.close();
    // The statement is chosen only while the query has no text. A later call with the other kind
    // of notes would keep the first statement, so each query object must serve a single kind.
    if (comparacao.sql().text().empty())
        comparacao.setSql(sql::texto(notas == NotasCat66::Saidas ? "Qr_DebitoPortariaCAT" : "Qr_CreditoPortariaCAT"));
    comparacao.paramByName("CODIGO_EMPRESA").setAsInteger(codigoEmpresa);
    comparacao.paramByName("DATA_INICIAL").setAsDateTime(dataInicial);
    comparacao.paramByName("DATA_FINAL").setAsDateTime(dataFinal);
    comparacao.open();
    formataValores(comparacao, {"codigo_empresa", "id_nota_fiscal", "documento", "aliquota_icms", "portaria_cat",
                                "exite_c197_d197"});
}

void abreAjustesCat66(db::Query& ajustes, NotasCat66 notas, db::Query& comparacao, int idApuracao)
{
    // Closing first means a comparison without a usable line leaves the list closed instead of
    // showing the previous line's adjustments.
    ajustes.close();
    // Only a comparison line names a note (the window may hold another statement there).
    if (!comparacao.active() || comparacao.isEmpty() || !comparacao.findField("id_nota_fiscal"))
        return;
    if (ajustes.sql().text().empty())
        ajustes.setSql(sql::texto(notas == NotasCat66::Saidas ? "Qr_DebitoPortariaC197D197" : "Qr_CreditoPortariaC197D197"));
    ajustes.paramByName("id_apuracao_icms").setAsInteger(idApuracao);
    ajustes.paramByName("id_nota_fiscal").setAsLargeInt(comparacao.fieldByName("id_nota_fiscal").asLargeInt());
    ajustes.paramByName("cst").setAsString(comparacao.fieldByName("cst_icms").asString());
    // CFOP codes are texts of four digits in the ERP's documents; they are compared as such.
    ajustes.paramByName("cfop").setAsString(comparacao.fieldByName("cfop").asString());
    ajustes.open();
    for (const char* coluna : {"base_calculo_icms", "valor_icms", "outros_valores"})
        ajustes.fieldByName(coluna).setDisplayFormat("#,0.00");
}

bool precisaAtualizarCat66(db::Query& comparacao)
{
    // Reads the value from the comparison's current line and does not move through the others.
    return comparacao.active() && !comparacao.isEmpty() && comparacao.fieldByName("exite_c197_d197").asLargeInt() == 0;
}

int atualizaPortariaCat66(db::Database& base, int codigoEmpresa, int idApuracao, const db::DateTime& dataInicial,
                          const db::DateTime& dataFinal, NotasCat66 notas)
{
    db::Transaction transacao(base);
    db::Query bloco(base);
    bloco.setSql(sql::texto("AtualizarPortariaCAT66"));
    bloco.paramByName("P_CODIGO_EMPRESA").setAsInteger(codigoEmpresa);
    bloco.paramByName("P_ID_APURACAO_ICMS").setAsInteger(idApuracao);
    bloco.paramByName("P_DATA_INICIAL").setAsDateTime(dataInicial);
    bloco.paramByName("P_DATA_FINAL").setAsDateTime(dataFinal);
    bloco.paramByName("P_CONSOLIDAR_EMPRESA_CNPJ").setAsInteger(1);
    bloco.paramByName("P_TIPO_NOTA").setAsString(notas == NotasCat66::Saidas ? "S" : "E");
    bloco.open();
    // The routine returns its count in the first column, which has to be read before the query is
    // closed.
    const int gravados = bloco.fields(0).asInteger();
    bloco.close();
    transacao.commit();
    return gravados;
}

}
