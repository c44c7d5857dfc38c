#pragma once

// A document of one item as the EFD writers' block 0 fixtures add it (their documento()): the
// fields a test names, the others at the usual values. Each family's fixture reads the fields
// its layouts write (the state of the NF-e from layout 010 on, the route of the view where a
// test moves it, the company where a test names a branch).

#include <string>

namespace testsupport {

struct DocumentoComItem {
    int id;
    int tipo;              // 0 entry, 1 exit
    int entidade;
    std::string material;  // "NULL" for an item without material
    std::string produto;
    std::string unidade;
    int empresa = 1;
    std::string ncm = "NULL";
    double aliquotaSt = 0;
    std::string situacaoNfe = "A";
    std::string modelo = "55";
    std::string observacoes = "NULL";
    std::string cnpjCpf = "NULL";   // what the NF-e carries of the other party
    std::string registro = "C100";  // where the view routes the document
    int dia = 10;
};

}
