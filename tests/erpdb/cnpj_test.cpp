// The CNPJ check the EFD writer's inconsistency report runs on bank agencies.
#include "tests/erpdb/erpdb_fixture.hpp"

namespace erpdbtest {
namespace {

TEST_F(ErpDatabase, CnpjCheckDigitsDecideAndPunctuationAndLeadingZerosDoNot)
{
    struct Caso {
        const char* cnpj;
        const char* esperado;
    };
    for (const Caso& caso : {Caso{"11222333000181", "S"}, Caso{"11.222.333/0001-81", "S"},
                             Caso{"4252011000110", "S"},     // its leading zero left out
                             Caso{"11222333000180", "N"},    // second check digit wrong
                             Caso{"11222333000191", "N"},    // first check digit wrong
                             Caso{"00000000000000", "N"},    // one digit repeated passes the sums
                             Caso{"1122233300018A", "N"}, Caso{"112223330001811", "N"}, Caso{"", "N"}}) {
        EXPECT_EQ(scalar(std::string("select telva_mat.cnpj('") + caso.cnpj + "')"), caso.esperado) << caso.cnpj;
    }
    EXPECT_EQ(scalar("select telva_mat.cnpj(NULL)"), "N");
}

}
}
