#pragma once

// The files of layouts 008 and 009 read back against the field tables of their guide versions.
// Those tables give VL_BC_PIS and VL_BC_COFINS of C170 a size of 2 and no decimals, where the
// guide's own text has two decimals and no size: an amount there is not a fault of the file.

#include "tests/efd/engine/efd_guide_check.hpp"

#include <string>
#include <vector>

namespace efdtest {

inline bool decimaisDaTabela(const std::string& problema)
{
    return problema.find("C170 field VL_BC_PIS: decimals in a field without them") != std::string::npos
           || problema.find("C170 field VL_BC_COFINS: decimals in a field without them") != std::string::npos;
}

inline void expectFileFollowsTheGuide009(const std::string& path, const std::string& blocks)
{
    const std::vector<EfdLine> lines = readEfd(path);
    ASSERT_FALSE(lines.empty()) << path;
    ASSERT_EQ(lines.front().code(), "0000");
    const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, lines.front().field(2));
    for (const std::string& problem : guideProblems(lines, guide))
        if (!decimaisDaTabela(problem))
            ADD_FAILURE() << problem;
    expectValidFrame(lines, blocks);
}

}
