#pragma once

// What the tests of blocks D and E share: the lines of one block as the file has them.

#include "tests/efd/layout_010_013/bloco0_fixture.hpp"

#include <QString>

namespace efdtest {

// The lines of the block, in file order, each as "|" and every field followed by "|"; the
// Windows-1252 text read back as UTF-8 so that expectations can spell their accents.
inline Strings linhasDoBloco(const std::vector<EfdLine>& linhas, char letra)
{
    Strings out;
    for (const EfdLine& line : linhas) {
        if (line.fields.empty() || line.fields[0].empty() || line.fields[0][0] != letra)
            continue;
        std::string text;
        for (const std::string& field : line.fields)
            text += "|" + QString::fromLatin1(field.data(), qsizetype(field.size())).toStdString();
        out.push_back(text + "|");
    }
    return out;
}

}
