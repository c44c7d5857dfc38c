#pragma once

// The guide check of a file of layouts 010 to 013 (efd_guide_check.hpp), less the cells that the
// guide's tables read wrongly for these versions: a few amounts printed "N - 02" read as two
// digits without decimals (the PIS and COFINS bases of C170 in guides 2.0.19 to 2.0.22, the COFINS
// of C120 in every version). Every other problem fails the test.

#include "tests/efd/engine/efd_guide_check.hpp"

#include <string>

namespace efdtest {

inline bool leituraErradaDaTabela(const std::string& problema)
{
    for (const char* campo : {" C170 field VL_BC_PIS: ", " C170 field VL_BC_COFINS: ", " C120 field COFINS_IMP: "})
        if (problema.find(campo) != std::string::npos && problema.find(": decimals in a field without them") != std::string::npos)
            return true;
    return false;
}

inline void esperaArquivoSegueGuia(const std::string& path, const std::string& blocks)
{
    const std::vector<EfdLine> lines = readEfd(path);
    ASSERT_FALSE(lines.empty()) << path;
    ASSERT_EQ(lines.front().code(), "0000");
    const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, lines.front().field(2));
    for (const std::string& problema : guideProblems(lines, guide))
        if (!leituraErradaDaTabela(problema))
            ADD_FAILURE() << problema;
    expectValidFrame(lines, blocks);
}

}
