// The field forms of the fixed-width declarations: a value is written at its field's width
// or the file stops with a message naming the record, the field and the value; none cuts a
// value or writes the server's "#" mask.
#include "tests/erpdb/erpdb_fixture.hpp"

namespace erpdbtest {
namespace {

class CamposDeclaracao : public ErpDatabase {
protected:
    // The text of an expression, or "!" followed by the server's message when it fails.
    std::string valor(const std::string& expressao)
    {
        // Only the first column of the first row is read, so the expression must yield a single
        // value.
        PGresult* res = PQexec(conn(), ("select " + expressao).c_str());
        std::string texto;
        if (PQresultStatus(res) == PGRES_TUPLES_OK)
            texto = PQgetisnull(res, 0, 0) ? "<null>" : PQgetvalue(res, 0, 0);
        else
            texto = std::string("!") + PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY);
        // PQgetvalue points into the result, so the text has to be copied into `texto` before this
        // releases it.
        PQclear(res);
        return texto;
    }
};

TEST_F(CamposDeclaracao, ValueFitsItsFieldOrStopsTheFileNamingRecordFieldAndValue)
{
    // An `esperado` starting with "!" is a refusal, in the form that valor() gives to server
    // messages.
    struct Caso {
        const char* expressao;
        const char* esperado;
    };
    // Amounts are rounded to cents before the width is checked: 1234.565 becomes 1234.57 and then
    // 123457 padded to 15 digits, while 10000000000000 needs 16 digits and is refused. A minus
    // takes one position. In sintegra_implicito, -12.5 in 10 + 2 positions gives 1250 with its
    // sign, 5 characters after 7 zeros; valor_declaracao puts the sign first and the zeros after
    // it. Null stays null in campo_digitos but becomes zeros in gia_valor.
    const Caso casos[] = {
        {"telva_fis.campo_digitos(42, 6, '18', 'NF')", "000042"},
        {"telva_fis.campo_digitos(5.00, 3, '54', 'NUMERO_ITEM')", "005"},
        {"telva_fis.campo_digitos(999999, 6, '18', 'NF')", "999999"},
        {"telva_fis.campo_digitos(NULL, 6, '18', 'NF')", "<null>"},
        {"telva_fis.campo_digitos(1234567, 6, '18', 'NF')", "!Registro 18, campo NF: o valor 1234567 não cabe no campo de 6 dígitos."},
        {"telva_fis.campo_digitos(-1, 4, '20', 'Q25')", "!Registro 20, campo Q25: o valor -1 não cabe no campo de 4 dígitos."},
        {"telva_fis.campo_digitos(1.5, 4, '20', 'Q25')", "!Registro 20, campo Q25: o valor 1.5 não cabe no campo de 4 dígitos."},
        // Amounts and rates in cents, fields without sign.
        {"telva_fis.gia_valor(1234.565, '10', 'VALOR')", "000000000123457"},
        {"telva_fis.gia_valor(NULL, '10', 'VALOR')", "000000000000000"},
        {"telva_fis.gia_valor(9999999999999.99, '10', 'VALOR')", "999999999999999"},
        {"telva_fis.gia_valor(10000000000000, '02', 'TotalDeb')",
         "!Registro 02, campo TotalDeb: o valor 10000000000000.00 não cabe no campo de 15 dígitos."},
        {"telva_fis.gia_valor(-0.01, '01', 'Outras')", "!Registro 01, campo Outras: o valor -0.01 é negativo e o campo não tem sinal."},
        {"telva_fis.gia_aliquota(7.5, '01', 'CargaTribLiquida')", "00750"},
        {"telva_fis.gia_aliquota(1000, '04', 'AliquotaX')",
         "!Registro 04, campo AliquotaX: o valor 1000.00 não cabe no campo de 5 dígitos."},
        {"telva_fis.campo_centavos(18, 4, '50', 'ALIQUOTA')", "1800"},
        {"telva_fis.campo_centavos(100, 4, '50', 'ALIQUOTA')", "!Registro 50, campo ALIQUOTA: o valor 100.00 não cabe no campo de 4 dígitos."},
        // Sintegra's signed forms keep their width: the sign after the leading zeros.
        {"telva_fis.sintegra_implicito(-12.5, 10, 2, '54', 'CAMPO11')", "0000000-1250"},
        {"telva_fis.sintegra_implicito(12.5, 10, 2, '54', 'CAMPO11')", "000000001250"},
        {"telva_fis.sintegra_implicito(-1.5, 8, 3, '54', 'CAMPO10')", "000000-1500"},
        {"telva_fis.sintegra_implicito(9999999999.99, 10, 2, '54', 'CAMPO11')", "999999999999"},
        {"telva_fis.sintegra_implicito(-99999999999.99, 10, 2, '54', 'CAMPO11')",
         "!Registro 54, campo CAMPO11: o valor -99999999999.99 não cabe no campo de 12 posições."},
        {"telva_fis.sintegra_valor(-3, 14, '70', 'CAMPO12')", "0000000000-300"},
        {"telva_fis.sintegra_valor(100000000000, 13, '50', 'CAMPO11')",
         "!Registro 50, campo CAMPO11: o valor 100000000000.00 não cabe no campo de 13 posições."},
        {"telva_fis.sintegra_cnpj('11.222.333/0001-81', 'SP', '50', 'CAMPO02')", "11222333000181"},
        {"telva_fis.sintegra_cnpj('123.456.789-09', 'SP', '50', 'CAMPO02')", "00012345678909"},
        {"telva_fis.sintegra_cnpj('112223330001810', 'SP', '54', 'CAMPO02')",
         "!Registro 54, campo CAMPO02: o valor 112223330001810 não cabe no campo de 14 posições."},
        // The other declarations' amounts: the minus sign in the first position.
        {"telva_fis.valor_declaracao(-1.5, 12, '08', 'VALOR_CONTABIL')", "-00000000150"},
        {"telva_fis.valor_declaracao(9999999999.99, 12, '08', 'VALOR_CONTABIL')", "999999999999"},
        {"telva_fis.valor_declaracao(12345678901.23, 12, '14', 'TRIBUTADO_SAIDA')",
         "!Registro 14, campo TRIBUTADO_SAIDA: o valor 12345678901.23 não cabe no campo de 12 posições."},
        // Numbers kept as text: padded on either side, never cut.
        {"telva_fis.campo_numero_texto('5102', 4, '88-11', 'V_CFOP')", "5102"},
        {"telva_fis.campo_numero_texto('7133334444', 16, '22', 'TELEFONE_CONTABILISTA', ' ', true)", "7133334444      "},
        {"telva_fis.campo_numero_texto('1', 2, '88-10', 'TIPO_DECLARACAO')", "01"},
        {"telva_fis.campo_numero_texto(NULL, 2, '88-10', 'TIPO_DECLARACAO')", "<null>"},
        {"telva_fis.campo_numero_texto('51020', 4, '88C', 'CFOP')",
         "!Registro 88C, campo CFOP: o valor 51020 não cabe no campo de 4 posições."},
    };
    // The expression is added to the failure text because the cases share one assertion.
    for (const Caso& caso : casos)
        EXPECT_EQ(valor(caso.expressao), caso.esperado) << caso.expressao;
}

// The field forms are single expressions the planner inlines into the declaration queries.
// They replaced routines that computed step by step; over values at every edge (null, zero,
// negatives, rounding up to one more digit, the width, a foreign or overlong CNPJ) both give
// the same text or stop with the same message. The values come from a row, not constants,
// so that the inlined expression runs per row as it does in the queries.
TEST_F(CamposDeclaracao, InlinedFormsGiveWhatTheStepwiseRoutinesGave)
{
    // Functions in pg_temp last only for the session that created them, so exec() and valor() must
    // use the same connection, and PostgreSQL finds them only when the schema is written out.
    // `centavos` rounds, rejects a negative and hands the cents to `digitos` for padding; `valor`
    // and `implicito` instead accept a negative and give up one position to its sign. In `cnpj`
    // the test for 'EX' comes before the width test, so a foreign document is never refused for
    // its length.
    exec(R"sql(
CREATE FUNCTION pg_temp.digitos(p_valor numeric, p_largura integer, p_registro varchar, p_campo varchar)
RETURNS varchar LANGUAGE plpgsql AS $$
BEGIN
  IF p_valor IS NULL THEN RETURN NULL; END IF;
  IF p_valor < 0 OR p_valor <> trunc(p_valor) OR length(CAST(trunc(p_valor) AS varchar)) > p_largura THEN
    RAISE EXCEPTION 'Registro %, campo %: o valor % não cabe no campo de % dígitos.', p_registro, p_campo, p_valor, p_largura;
  END IF;
  RETURN lpad(CAST(trunc(p_valor) AS varchar), p_largura, '0');
END $$;
CREATE FUNCTION pg_temp.centavos(p_valor numeric, p_largura integer, p_registro varchar, p_campo varchar)
RETURNS varchar LANGUAGE plpgsql AS $$
DECLARE v numeric := round(COALESCE(p_valor, 0), 2);
BEGIN
  IF v < 0 THEN
    RAISE EXCEPTION 'Registro %, campo %: o valor % é negativo e o campo não tem sinal.', p_registro, p_campo, v;
  END IF;
  IF length(CAST(trunc(v * 100) AS varchar)) > p_largura THEN
    RAISE EXCEPTION 'Registro %, campo %: o valor % não cabe no campo de % dígitos.', p_registro, p_campo, v, p_largura;
  END IF;
  RETURN pg_temp.digitos(trunc(v * 100), p_largura, p_registro, p_campo);
END $$;
CREATE FUNCTION pg_temp.valor(p_valor numeric, p_largura integer, p_registro varchar, p_campo varchar)
RETURNS varchar LANGUAGE plpgsql AS $$
DECLARE v numeric := round(COALESCE(p_valor, 0), 2); digitos text := (abs(v) * 100)::bigint::text;
BEGIN
  IF length(digitos) > (p_largura - (CASE WHEN v < 0 THEN 1 ELSE 0 END)) THEN
    PERFORM telva_fis.recusa_largura(p_registro, p_campo, CAST(v AS text), p_largura);
  END IF;
  RETURN lpad(CASE WHEN v < 0 THEN '-' ELSE '' END || digitos, p_largura, '0');
END $$;
CREATE FUNCTION pg_temp.implicito(p_valor numeric, p_inteiros integer, p_decimais integer, p_registro varchar,
                                  p_campo varchar)
RETURNS varchar LANGUAGE plpgsql AS $$
DECLARE v numeric := round(COALESCE(p_valor, 0) * power(10::numeric, p_decimais));
        digitos text := trunc(abs(v))::text; largura integer := p_inteiros + p_decimais;
BEGIN
  IF length(digitos) > largura - (CASE WHEN v < 0 THEN 1 ELSE 0 END) THEN
    PERFORM telva_fis.recusa_largura(p_registro, p_campo, CAST(p_valor AS text), largura);
  END IF;
  RETURN lpad(CASE WHEN v < 0 THEN '-' ELSE '' END || digitos, largura, '0');
END $$;
CREATE FUNCTION pg_temp.cnpj(p_cpf_cnpj varchar, p_uf varchar, p_registro varchar, p_campo varchar)
RETURNS varchar LANGUAGE plpgsql AS $$
DECLARE digitos text := COALESCE(telva.so_numero(p_cpf_cnpj), '');
BEGIN
  IF p_uf = 'EX' OR digitos = '' THEN RETURN '00000000000000'; END IF;
  IF length(ltrim(digitos, '0')) > 14 THEN
    PERFORM telva_fis.recusa_largura(p_registro, p_campo, CAST(p_cpf_cnpj AS text), 14);
  END IF;
  RETURN lpad(right(digitos, 14), 14, '0');
END $$;
)sql");

    // Each form over a row's value: the inlined one as the queries call it, the stepwise one.
    struct Forma {
        // Both expressions read the column t.v, so the same FROM clause can be appended to either
        // one.
        const char* nova;
        const char* antiga;
    };
    // The widths must match within each pair; gia_valor takes none, so its counterpart is given
    // 15. Narrow widths put the sample numbers on both sides of the limit. With 6 positions, -999
    // gives 99900 plus its sign and just fits, while -9999.99 has 6 digits plus a sign and is
    // refused. The abs() pair covers a wide field without negatives.
    const Forma numericas[] = {
        {"telva_fis.campo_digitos(t.v, 4, '50', 'CFOP')", "pg_temp.digitos(t.v, 4, '50', 'CFOP')"},
        {"telva_fis.campo_centavos(t.v, 4, '50', 'ALIQUOTA')", "pg_temp.centavos(t.v, 4, '50', 'ALIQUOTA')"},
        {"telva_fis.gia_valor(t.v, '10', 'VALOR')", "pg_temp.centavos(t.v, 15, '10', 'VALOR')"},
        {"telva_fis.sintegra_valor(t.v, 6, '50', 'CAMPO11')", "pg_temp.valor(t.v, 6, '50', 'CAMPO11')"},
        {"telva_fis.sintegra_valor(abs(t.v), 13, '50', 'CAMPO11')", "pg_temp.valor(abs(t.v), 13, '50', 'CAMPO11')"},
        {"telva_fis.sintegra_implicito(t.v, 4, 2, '54', 'CAMPO11')", "pg_temp.implicito(t.v, 4, 2, '54', 'CAMPO11')"},
        {"telva_fis.sintegra_implicito(t.v, 2, 3, '54', 'CAMPO10')", "pg_temp.implicito(t.v, 2, 3, '54', 'CAMPO10')"},
    };
    // Several values sit where rounding decides the outcome. In a field of 4 digits, 99.994 rounds
    // to 99.99 and fits as 9999, while 99.995 rounds to 100.00 and needs 5 digits. Likewise -0.004
    // rounds to zero and is accepted by a field without sign, while -0.005 rounds to -0.01 and is
    // refused. The largest, 1e15, is 1e17 in cents, which still fits the bigint cast in
    // pg_temp.valor.
    const char* numeros[] = {"NULL",    "0",        "-0.004",   "0.005",     "-0.005",  "1",        "-1",
                             "1.5",     "12.345",   "-12.345",  "99.994",    "99.995",  "-99.995",  "9999",
                             "10000",   "-999",     "9999.99",  "9999.995",  "-9999.99", "999999",  "1000000",
                             "-99999",  "-100000",  "0.0001",   "123456.78", "1e15"};
    for (const Forma& forma : numericas)
        for (const char* numero : numeros) {
            // OFFSET 0 keeps the planner from merging the subquery into the outer query, which
            // would turn t.v back into a constant. The cast gives NULL a numeric type too.
            const std::string linha = std::string(" from (select CAST(") + numero + " AS numeric) as v offset 0) t";
            // Refusals are compared as well: valor() returns them as text after "!", so a
            // different message fails just like a different number.
            EXPECT_EQ(valor(forma.nova + linha), valor(forma.antiga + linha)) << forma.nova << " with " << numero;
        }

    // Leading zeros don't count towards the width: '000112223330001810' still has 15 significant
    // digits and is refused, while '0' has none and comes out as 14 zeros. The 15-digit number is
    // refused for SP but gives zeros for EX. A null state makes the comparison with 'EX' null, so
    // the document is treated like a domestic one.
    const char* documentos[][2] = {
        {"NULL", "'SP'"},
        {"''", "'SP'"},
        {"'abc'", "'SP'"},
        {"'11.222.333/0001-81'", "'SP'"},
        {"'11.222.333/0001-81'", "'EX'"},
        {"'11.222.333/0001-81'", "NULL"},
        {"'123.456.789-09'", "'MS'"},
        {"'000112223330001810'", "'SP'"},
        {"'112223330001810'", "'SP'"},
        {"'112223330001810'", "'EX'"},
        {"'0'", "'SP'"},
    };
    for (const auto& documento : documentos) {
        // The state comes from the row like the document, so both arguments are columns when the
        // expression is inlined; the casts give the NULL entries a type.
        const std::string linha = std::string(" from (select CAST(") + documento[0] + " AS varchar) as d, CAST(" +
                                  documento[1] + " AS varchar) as uf offset 0) t";
        EXPECT_EQ(valor("telva_fis.sintegra_cnpj(t.d, t.uf, '54', 'CAMPO02')" + linha),
                  valor("pg_temp.cnpj(t.d, t.uf, '54', 'CAMPO02')" + linha))
            << documento[0] << " " << documento[1];
    }
}

}
}
